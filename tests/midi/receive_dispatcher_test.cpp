// The receive dispatcher: every kind of reply reaches its receiver, foreign SysEx is ignored, and
// replies naming channels, layers, zones or boxes outside the editor's ranges are dropped with a
// notice (never a message box per reply).

#include "midi/transport.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "receive_fixture.h"
#include "support/write_seam.h"

namespace {

using namespace receive_test;

// Builds a 15-byte universal SysEx identity reply with the maker's number at index 5. The "too
// short" route keeps its first 13 bytes and adds F7, which makes 14 bytes, one less than a whole
// reply.
ByteBuffer identityReply(int maker) {
    return bytes({0xF0, 0x7E, 0x10, 0x06, 0x02, maker, 0x00, 0x00, 0x00, 0x40, 0x31, 0x30, 0x32, 0x00, 0xF7});
}

// A reply of the given total length: header, filler bytes, F7.
ByteBuffer replyOfLength(int domain, int mode, int segment, int instance, std::size_t length) {
    // The frame header takes 11 bytes and F7 one, so the filler is length - 12: a length of 40
    // gives 11 + 28 + 1. A length below 12 would wrap around, as the type is unsigned. Filler 0x01
    // stays below 0x80, as SysEx data bytes must.
    return reply(domain, 0, mode, segment, instance, 1, join({repeated(length - 12, 0x01), bytes({0xF7})}));
}

// The smallest payload used here that counts as a section; without a payload, reply() sends F7
// alone. It must stay above kRoutes, whose initializer copies it when the program starts.
const ByteBuffer kData = bytes({0x01, 0x02, 0xF7});

struct RouteCase {
    const char* name;
    ByteBuffer message;
    // Copied into the FIFO's FON flag; it decides whether a stored object goes to ReceiveROM or to
    // ReceiveROMCur.
    bool transactionRunning;
    // The complete hook log in call order; an empty list means that no recorded receiver was
    // reached.
    std::vector<std::string> calls;
    std::string notice;  // the problem posted to the notice channel, if any
};

// Several rows sit on both sides of a limit. Chain boxes start at segment 16: segment 16 is box 0,
// 31 is box 15, and 32 would be box 16, which is dropped with a notice, while 33 is ignored
// without one. In the same way a layer algorithm passes at 40 bytes and is refused at 41.
const std::vector<RouteCase> kRoutes = {
    {"identity reply of the instrument's maker", identityReply(0x07), false, {"DeviceInq"}, ""},
    {"identity reply of another maker", identityReply(0x41), false, {}, ""},
    {"identity-shaped message too short", join({identityReply(0x07).mid(0, 13), bytes({0xF7})}), false, {}, ""},
    {"object message 5A", bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00, 0xF7}), false, {"ObjectMessage"}, ""},
    {"object message 5B with a status-like byte 10", reply(0x5B, 0, 0, 0, 0, 0), false, {"ObjectMessage"}, ""},
    {"another maker's SysEx", bytes({0xF0, 0x41, 0x18, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0xF7}), false, {}, ""},
    {"another model's SysEx", bytes({0xF0, 0x07, 0x19, 0x00, 0x5A, 0x02, 0x00, 0xF7}), false, {}, ""},
    {"stored object with no transaction", reply(2, 300, 32, 0, 0, 1, kData), false, {"ReceiveROMCur 300 2 0 0 1"}, ""},
    {"stored object in a transaction", reply(2, 300, 32, 0, 0, 1, kData), true, {"ReceiveROM 300 2 0 0 1"}, ""},
    {"stored effect preset", reply(12, 5, 32, 2, 0, 1, kData), false, {"ReceiveROMCur 5 12 2 0 1"}, ""},
    {"edit buffer of domain 3", reply(3, 0, 0, 0, 0, 1, kData), false, {}, ""},
    {"edit buffer of domain 12", reply(12, 0, 0, 2, 0, 1, kData), false, {}, ""},
    {"layer algorithm of 40 bytes", replyOfLength(5, 3, 1, 7, 40), false, {"Receive_Edit_Alg 3 7"}, ""},
    {"layer algorithm of 41 bytes", replyOfLength(5, 3, 1, 7, 41), false, {}, "Expected size : 40 Received: 41"},
    {"layer algorithm for channel 16", replyOfLength(5, 16, 1, 0, 40), false, {},
     "Reply of the instrument out of range: channel 16"},
    {"layer algorithm for layer 32", replyOfLength(5, 0, 1, 32, 40), false, {},
     "Reply of the instrument out of range: layer 32"},
    {"chain base in edit", replyOfLength(13, 2, 0, 4, 300), false, {"Receive_Edit_FX_Chain 4"}, ""},
    {"chain base in edit of 299 bytes", replyOfLength(13, 2, 0, 4, 299), false, {}, kDamagedChainText},
    {"chain box 0", reply(13, 0, 2, 16, 4, 1, kData), false, {"Receive_Edit_FX_ChainBox 0"}, ""},
    {"chain box 15", reply(13, 0, 2, 31, 4, 1, kData), false, {"Receive_Edit_FX_ChainBox 15"}, ""},
    {"chain box 16 does not exist", reply(13, 0, 2, 32, 4, 1, kData), false, {},
     "Reply of the instrument out of range: effect box 16"},
    {"chain segment 33", reply(13, 0, 2, 33, 4, 1, kData), false, {}, ""},
    {"layer summary of channel 9", reply(2, 0, 9, 3, 0, 1, kData), false, {"Receive_Edit_LayerSumary 9"}, ""},
    {"program reply for channel 16", reply(2, 0, 16, 3, 0, 1, kData), false, {},
     "Reply of the instrument out of range: channel 16"},
    {"zone summary", reply(11, 0, 0, 3, 0, 1, kData), false, {"Receive_Edit_SetupSumary"}, ""},
    {"zone 16 does not exist", reply(11, 0, 0, 2, 16, 1, kData), false, {},
     "Reply of the instrument out of range: zone 16"},
    {"data reply without a section", reply(2, 0, 0, 0, 0, 1), false, {}, ""},
    {"channel report of another channel", reply(0x33, 0, 0, 0, 0, 3), false, {"Select_ProgramChannel 3"}, ""},
    {"channel report of the current channel", reply(0x33, 0, 0, 0, 0, 0), false, {}, ""},
    {"instrument message too short for a frame", bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x00, 0xF7}), false, {},
     "Reply of the instrument too short: 7 bytes"},
};

class ReceiveDispatcherRoutes : public ReceiveTest {};

TEST_F(ReceiveDispatcherRoutes, EveryKindOfReplyReachesItsReceiver) {
    for (const auto& c : kRoutes) {
        SCOPED_TRACE(c.name);
        // The reset comes before FON is set, so that the row's own flag is what the dispatcher
        // sees and no transaction state of the previous row remains.
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        fifo().FON = c.transactionRunning;
        hooks.calls.clear();
        notices.log.clear();
        receive(c.message);
        EXPECT_EQ(hooks.calls, c.calls);
        // Rows without a notice expect an empty list, so a reply that is ignored must also be
        // silent.
        EXPECT_EQ(noticeTexts(), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(ReceiveDispatcherRoutes, ProgramSectionsOfTheWrongSizeAreNotApplied) {
    const struct {
        int domain, segment;
        // Whole frame lengths, not block sizes. For domain 2, segment 1 takes 11 header bytes, 364
        // packed bytes and F7, which is 376; segment 2 takes 11 + 106 + 1 = 118.
        std::size_t required;
    } cases[] = {{2, 0, 184}, {2, 1, 376}, {2, 2, 118}, {11, 0, 63}, {11, 1, 377}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.required);
        notices.log.clear();
        hooks.calls.clear();
        // One byte short is enough for a refusal: the first case sends 183 bytes and expects
        // "Expected size : 184 Received: 183".
        receive(replyOfLength(c.domain, 0, c.segment, 0, c.required - 1));
        EXPECT_EQ(noticeTexts(), std::vector<std::string>{"Expected size : " + std::to_string(c.required) +
                                                          " Received: " + std::to_string(c.required - 1)});
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_TRUE(hooks.calls.empty());
    }
    // Checked once after the loop, since both blocks start empty and none of the refused sections
    // may fill them.
    EXPECT_TRUE(editState().ZR5EDIT[0]->DAT_C.empty());
    EXPECT_TRUE(editState().ZR5SET.DAT_B.empty());
}

class ReceiveDispatcherAcknowledgements : public ReceiveTest {};

TEST_F(ReceiveDispatcherAcknowledgements, DataRepliesClearOnlyLowContinuationCodes) {
    transport().ACK_OPCODE = 1301;
    receive(reply(2, 0, 0, 0, 0, 1));  // without a section: nothing changes
    EXPECT_EQ(transport().ACK_OPCODE, 1301);
    // The same kind of reply with a section clears 1301, yet below it leaves 3002 alone. A code
    // such as 3002 waits for an acknowledgement, which the next test delivers.
    receive(reply(2, 0, 9, 3, 0, 1, kData));
    EXPECT_EQ(transport().ACK_OPCODE, 0);

    transport().ACK_OPCODE = 3002;
    receive(reply(2, 0, 9, 3, 0, 1, kData));
    EXPECT_EQ(transport().ACK_OPCODE, 3002);
}

TEST_F(ReceiveDispatcherAcknowledgements, ArmedContinuationTakesTheAcknowledgementAlone) {
    // The spool is on as well, so the first acknowledgement has two possible takers and the test
    // shows which one wins.
    hooks.acknowledgements.spoolOn = true;
    transport().ACK_OPCODE = 3002;
    receive(reply(2, 0, 0, 0, 0, 0));
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"ACK_ACTION 0 2 0 0 0 0"});
    // The code is back at 0 after one use. That is why the second, identical acknowledgement goes
    // to the spool, Receive_ACK and the effect transfer, in that order.
    EXPECT_EQ(transport().ACK_OPCODE, 0);

    hooks.calls.clear();
    receive(reply(2, 0, 0, 0, 0, 0));
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"SpoolAcknowledged", "Receive_ACK", "EffectTransferAck"}));
}

TEST_F(ReceiveDispatcherAcknowledgements, ErrorCodesGoToTheRunningSpoolOnly) {
    hooks.acknowledgements.spoolOn = true;
    receive(reply(11, 7, 0, 2, 4, 9));
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"SpoolError"});

    hooks.calls.clear();
    // With the spool off, an error reply must end without a hook call and without a dialog, so a
    // late error does not interrupt the user.
    hooks.acknowledgements.spoolOn = false;
    receive(reply(11, 7, 0, 2, 4, 0x21));
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

namespace {

// An info-page or parameter-table section from the instrument whose header states a length its
// block does not have is refused once, and the program keeps the block it had; a whole one is taken.
TEST_F(ReceiveDispatcherRoutes, DamagedInfoAndTableSectionsAreRefusedOnce) {
    ZR5ProgClass& program = *editState().ZR5EDIT[3];
    const ByteBuffer kept{0, 1, 0, 0};
    const ByteBuffer info = bytes({0, 1, 0, 1, 9, 9, 9, 9, 9, 9, 0, 2, 'h', 'i'});  // one page "hi"
    const ByteBuffer table = bytes({0, 1, 0, 1, 1, 2, 3, 4});                     // one entry
    // Puts a four-byte header before the block, packs both together and closes with F7. The stated
    // length goes into the last header byte alone, so it must stay below 256; the largest used
    // here is 15.
    auto section = [](const ByteBuffer& block, std::size_t stated) {
        const ByteBuffer header{0, 0, 0, static_cast<std::uint8_t>(stated)};
        return join({packed(join({header, block})), bytes({0xF7})});
    };
    for (int segment : {4, 5}) {
        SCOPED_TRACE(segment);
        const ByteBuffer& block = segment == 4 ? info : table;
        // The old content is put in place first, so that a refusal can be told from a section that
        // was cleared or partly written.
        if (segment == 4) {
            program.CopyFrom_Info(test_seam::key, kept);
        } else {
            program.DAT_VPS.write(test_seam::key) = kept;
        }
        // A reference, not a copy: the same name must show the kept block after the refusal and
        // the new block after the whole section.
        const ByteBuffer& target = segment == 4 ? program.DAT_I : program.DAT_VPS;
        notices.log.clear();
        hooks.calls.clear();
        // States one byte more than the block has: 15 for the 14-byte info block, 9 for the 8-byte
        // table.
        receive(reply(2, 0, 3, segment, 0, 1, section(block, block.size() + 1)));
        EXPECT_EQ(noticeTexts().size(), 1u);
        EXPECT_EQ(target, kept);
        EXPECT_TRUE(hooks.calls.empty()) << "nothing is shown of a refused section";
        EXPECT_TRUE(dialogs.messages.empty());

        notices.log.clear();
        // The same block with its true length goes through, which shows that the stated length
        // alone caused the refusal.
        receive(reply(2, 0, 3, segment, 0, 1, section(block, block.size())));
        EXPECT_TRUE(noticeTexts().empty());
        EXPECT_EQ(target, block);
    }
}

}  // namespace
