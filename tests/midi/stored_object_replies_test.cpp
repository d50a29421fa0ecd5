// Replies that carry a section of a stored object: to the transaction's handlers while one runs,
// otherwise to the windows that asked, with the follow-up requests of the info-page window and of a
// stored effect chain's boxes.

#include "model/objects/store/object_store.h"
#include "receive_fixture.h"
#include "support/write_seam.h"

namespace {

using namespace receive_test;

// The reply receivers with the receive object's own routing of stored objects: what it hands on
// is recorded.
struct StoredRouting : test_support::RecordingReplyReceivers {
    using RecordingReplyReceivers::RecordingReplyReceivers;
    // The qualified call skips the recorder's own override and runs the base routing, whose calls
    // to the other virtual receivers still land in the recorder.
    void ReceiveROM(const ByteBuffer& text, int id, int domain, int segment, int instance, int status) override {
        ReplyReceivers::ReceiveROM(text, id, domain, segment, instance, status);
    }
    void ReceiveROMCur(const ByteBuffer& text, int id, int domain, int segment, int instance, int status) override {
        ReplyReceivers::ReceiveROMCur(text, id, domain, segment, instance, status);
    }
};

class StoredObjectReplies : public ReceiveTest {
protected:
    // The 32 in the channel place marks a stored object, as 0x20 does in the request frames below.
    // The payload is 30 filler bytes and the closing F7, 31 in all.
    ByteBuffer stored(int domain, int id, int segment) const {
        return reply(domain, id, 32, segment, 0, 1, join({filledBlock(30, 1), bytes({0xF7})}));
    }
    void SetUp() override {
        ReceiveTest::SetUp();
        ReceiveHooks::installReplyReceivers(&routing);
    }
    StoredRouting routing{hooks.calls};
};

TEST_F(StoredObjectReplies, DuringATransactionEachKindGoesToItsHandler) {
    struct Case {
        const char* what;
        int domain, id, segment;
        std::vector<std::string> calls;
        bool marked;
    };
    // Each recorded call reads id, domain, segment, instance, status: "ReceiveROM_FXChainBox 40 13
    // 18 0 1" keeps the raw segment 18, which is box 2 because boxes start at segment 16. A row
    // without calls is a reply that a running transaction swallows: neither a handler nor a window
    // hears of it.
    const std::vector<Case> cases = {
        {"stored algorithm", 5, 37, 0, {"ReceiveROM_Alg 37 5 0 0 1"}, true},
        {"effect preset", 12, 5, 0, {"ReceiveROM_FXBox 5 12 0 0 1"}, false},
        {"chain base", 13, 40, 0, {"ReceiveROM_FXChain 40 13 0 0 1"}, true},
        {"chain box 2", 13, 40, 18, {"ReceiveROM_FXChainBox 40 13 18 0 1"}, false},
        {"chain, other segment", 13, 40, 5, {}, false},
        {"program common", 2, 300, 0, {}, false},
        {"setup base", 11, 9, 0, {}, false},
        {"chain beyond the scan's marks", 13, 5000, 0, {"ReceiveROM_FXChain 5000 13 0 0 1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hooks.calls.clear();
        // Chain 40 is marked by its base row and must be unmarked in the rows after it, so old
        // marks are wiped before each reply.
        fifo().Data_ON.fill(false);
        fifo().FON = true;
        receive(stored(c.domain, c.id, c.segment));
        EXPECT_EQ(hooks.calls, c.calls);
        if (c.id < static_cast<int>(fifo().Data_ON.size())) {
            EXPECT_EQ(fifo().Data_ON[static_cast<std::size_t>(c.id)], c.marked);
        }
    }
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(noticeTexts().empty());
}

// Segment 32 is box 32 - 16 = 16, one past the last box, 15. It is sent once inside a transaction
// and once outside; the two replies together leave one notice and reach no receiver.
TEST_F(StoredObjectReplies, ABoxPastTheLastIsRefusedAndTold) {
    fifo().FON = true;
    receive(stored(13, 40, 32));  // box 16
    fifo().FON = false;
    receive(stored(13, 40, 32));
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{"Reply of the instrument out of range: effect box 16"});
}

TEST_F(StoredObjectReplies, ProgramCommonAsksForInfoPagesOnlyWhileTheirWindowIsOpen) {
    receive(stored(2, 300, 0));
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"Receive_ROM_Prog_Comm_Cur 300"});
    EXPECT_EQ(hooks.display.bytesOf("Receive_ROM_Prog_Comm_Cur").at(0), join({filledBlock(30, 1), bytes({0xF7})}));
    receive(stored(2, 300, 4));  // info pages with the window closed: nothing
    EXPECT_TRUE(sent.messages.empty());

    hooks.calls.clear();
    // With the window open the sections are fetched one after another: the common section (0) asks
    // for 4, 4 asks for 5, and 5 asks for nothing. In the frame 02 2C is the id, 2 * 128 + 44 =
    // 300, 20 says stored, and the next byte is the section.
    hooks.display.infoPagesOpen = true;
    receive(stored(2, 300, 0));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x02, 0x2C, 0x20, 0x04, 0x00, 0x00, 0xF7}));
    receive(stored(2, 300, 4));
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1], bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x02, 0x2C, 0x20, 0x05, 0x00, 0x00, 0xF7}));
    receive(stored(2, 300, 5));
    EXPECT_EQ(sent.messages.size(), 2u) << "the parameter table ends the chain";
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"Receive_ROM_Prog_Comm_Cur 300", "InfoPagesTakeCommon",
                                                     "InfoPagesTakeInfo", "InfoPagesTakeVPT"}));
}

TEST_F(StoredObjectReplies, ProgramInfoAsksForTheOrganSectionOnlyForRecordTypesThreeAndFive) {
    const ByteBuffer organSection = bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x02, 0x2C, 0x20, 0x02, 0x00, 0x00, 0xF7});
    for (const int recType : {3, 5, 205}) {
        SCOPED_TRACE(recType);
        sent.messages.clear();
        fifo().RecType = recType;
        // CheckSize and LrNo start non-zero so that a reset shows. CheckSize is cleared for all
        // three types, LrNo only where the organ section (segment 2) is requested.
        fifo().CheckSize = 1;
        fifo().LrNo = 7;
        fifo().ReceiveROM_ProgInfo(stored(2, 300, 0), 300, 2, 0, 0, 1);
        EXPECT_EQ(fifo().CheckSize, 0);
        if (recType == 205) {
            EXPECT_EQ(fifo().LrNo, 7);
            EXPECT_TRUE(sent.messages.empty());
        } else {
            EXPECT_EQ(fifo().LrNo, 0);
            EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{organSection});
        }
    }
}

TEST_F(StoredObjectReplies, ChainBaseAsksForBoxZeroAndEachBoxForTheNextUpToTheStoresCount) {
    ZR5Class store;
    editState().ZR5OBJ = &store;
    auto boxes = [&store](int count) {
        // The count sits at offset 199, so the buffer must be longer than that before the byte is
        // set.
        store.FXXChain.write(test_seam::key, 40).DATA = ByteBuffer(300);
        store.FXXChain.write(test_seam::key, 40).DATA.setU8(199, static_cast<std::uint8_t>(count));  // the chain's box count
    };
    receive(stored(13, 40, 0));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x00, 0x28, 0x20, 0x10, 0x00, 0x00, 0xF7}));

    // Boxes count from 0, so after box 2 the next is 3: with a count of 3 that is past the end and
    // nothing is asked, with 5 it is requested as segment 16 + 3 = 0x13.
    boxes(3);
    receive(stored(13, 40, 18));
    EXPECT_EQ(sent.messages.size(), 1u) << "box 2 of 3 is the last";
    boxes(5);
    receive(stored(13, 40, 18));
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(sent.messages[1], bytes({0xF0, 0x07, 0x18, 0x00, 0x0D, 0x00, 0x28, 0x20, 0x13, 0x00, 0x00, 0xF7}));
    EXPECT_EQ(fifo().ZoneNo, 2);
    EXPECT_EQ(routing.named("Receive_ROM_FX_ChainBox"),
              (std::vector<std::string>{"Receive_ROM_FX_ChainBox 40 2 0", "Receive_ROM_FX_ChainBox 40 2 0"}));
    editState().ZR5OBJ = nullptr;
}

TEST_F(StoredObjectReplies, OutsideATransactionSetupSectionsButTheSummaryAreDropped) {
    // Segments 0, 1 and 2 are the base, effects and zone sections of a setup; segment 3, the
    // summary, is left out.
    for (int segment : {0, 1, 2}) receive(stored(11, 9, segment));
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(noticeTexts().empty());
}

}  // namespace
