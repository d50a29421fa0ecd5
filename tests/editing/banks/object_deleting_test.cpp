// Deleting stored objects: the bytes of both delete messages, the question, and the store entry
// that changes only when the instrument agrees (a refusal or silence leaves it and is told).

#include "editing/banks/object_deleting.h"

#include <memory>
#include <string>
#include <vector>

#include "files/records/record_readers.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/send_spool_fixture.h"
#include "model/objects/store/object_store.h"
#include "platform/notices/notices.h"
#include "support/fakes/bank_grids.h"
#include "support/fakes/recording_transfer_windows.h"
#include "support/write_seam.h"

namespace spool_test {
namespace {

// The main window's hold of its next activation, as it hears it.
struct RecordingDeleteViews {
    int noDump = 0;
    Subscription hold;
    // The callback captures this, so the struct has to stay in place while hold is alive. The
    // fixture keeps it as a member and resets hold in TearDown.
    void listen() { hold = changeHub().subscribe({Subject::MainWindowNoDump}, [this](const Change&) { ++noDump; }); }
};

// Every test starts on line with program 130 named Piano and key map 7 in a fresh store, and with
// the grid, notices, main window hold and transfer windows all being recorded.
class ObjectDeletingTest : public SpoolTest {
protected:
    void SetUp() override {
        SpoolTest::SetUp();
        store = std::make_unique<ZR5Class>();
        // The edit state gets a plain pointer while the fixture keeps ownership, so TearDown has
        // to clear it before the store is destroyed.
        editState().ZR5OBJ = store.get();
        MIDI_Module::Set_OnOffLine(true);
        platform::setNotices(&notices);
        grid.open();
        views.listen();
        changeHub().attach<TransferWindows::View>(&windows);
        store->Program.write(test_seam::key, 130).CopyFrom(ByteBuffer::fromString(std::string("Piano") + std::string(300, '\0')));
        store->KeyMap.write(test_seam::key, 7).CopyFrom(ByteBuffer(30));
        // Drops whatever the two seeding writes painted. The off-line test expects exactly one
        // paint and relies on counting from zero.
        grid.forget();  // the store as the user finds it
    }
    // The recorders and the store are members of the fixture, while the hub, the notices setting
    // and the edit state are shared, so each link is undone here before the members go.
    void TearDown() override {
        changeHub().detach<TransferWindows::View>(&windows);
        views.hold.reset();
        grid.close();
        platform::setNotices(nullptr);
        editState().ZR5OBJ = nullptr;
        SpoolTest::TearDown();
    }
    void receive(const ByteBuffer& message) { ZR5_MIDI_Module::RouteInbound(message); }
    std::vector<std::string> noticesShown() const {
        std::vector<std::string> out;
        for (const auto& notice : notices.log.notices()) out.push_back(notice.text);
        return out;
    }

    std::unique_ptr<ZR5Class> store;
    platform::RecordingNotices notices;
    test_support::CountingGrid grid{ObjectKinds::kKindProgram};
    RecordingDeleteViews views;
    test_support::RecordingTransferWindows windows;
};

// An object-message answer: a data acknowledge of kind and id, or a refusal with its reason.
ByteBuffer objectDeleteAck(const ByteBuffer& sent) {
    // Bytes 7 to 10 of the sent delete hold kind and id, which the answer echoes: for kind 133, id
    // 7 they are 05 01 07 00.
    return join({bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x02, 0x00}), sent.mid(7, 4), ByteBuffer(6), bytes({0xF7})});
}
// Carries a reason but neither kind nor id, so the id in the resulting notice has to come from the
// delete that is waiting.
ByteBuffer refusal(int reason) { return bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x03, 0x00, reason, 0xF7}); }

TEST_F(ObjectDeletingTest, DeleteMessagesAreByteExact) {
    struct Case {
        // Selects both the delete method to call and the form of acknowledge that answers it.
        bool objectFamily;
        int code;
        int id;
        ByteBuffer expected;
    };
    // The two messages split numbers into seven-bit halves in opposite orders. The short one sends
    // the id high half first: 1025 is 8 * 128 + 1, so 08 01. The object message sends kind and id
    // low half first: 155 is 128 + 27, so 1B 01, and 1030 is 8 * 128 + 6, so 06 08.
    const std::vector<Case> cases{
        {false, 2, 130, bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x01, 0x02, 0x20, 0x00, 0x00, 0x12, 0xF7})},
        {false, 2, 1024, bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x00, 0x20, 0x00, 0x00, 0x12, 0xF7})},
        {false, 2, 1025, bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x01, 0x20, 0x00, 0x00, 0x12, 0xF7})},
        {false, 11, 2047, bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0x0F, 0x7F, 0x20, 0x00, 0x00, 0x12, 0xF7})},
        {false, 11, 2048, bytes({0xF0, 0x07, 0x18, 0x00, 0x0B, 0x10, 0x00, 0x20, 0x00, 0x00, 0x12, 0xF7})},
        {false, 16, 5120, bytes({0xF0, 0x07, 0x18, 0x00, 0x10, 0x28, 0x00, 0x20, 0x00, 0x00, 0x12, 0xF7})},
        {true, 155, 1030, bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x07, 0x00, 0x1B, 0x01, 0x06, 0x08, 0xF7})},
        {true, 103, 127, bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x07, 0x00, 0x67, 0x00, 0x7F, 0x00, 0xF7})},
        {true, 156, 129, bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x07, 0x00, 0x1C, 0x01, 0x01, 0x01, 0xF7})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.id));
        sent.messages.clear();
        // Answer 1 agrees to the delete. Program 130 needs it because it is a factory object, and
        // the object messages ask every time.
        dialogs.questionAnswers.push_back(1);
        const platform::Outcome outcome =
            c.objectFamily ? Master_Module::COM_Delete_OBJ(c.code, c.id) : Master_Module::COM_Delete(c.code, c.id);
        ASSERT_EQ(outcome.text(), "");
        EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{c.expected});
        // The answer must arrive within the round, since a delete still waiting would make the
        // next one refused as busy.
        receive(c.objectFamily ? objectDeleteAck(c.expected) : ackOf(c.expected));
        EXPECT_FALSE(transport().pendingDelete.has_value());
        // Not every case asks a question, so an unused answer is dropped here instead of reaching
        // a later case.
        dialogs.questionAnswers.clear();
    }
}

// The store entry goes only when the instrument acknowledges; a refusal or silence keeps it.
TEST_F(ObjectDeletingTest, TheStoreFollowsTheInstrumentsAnswer) {
    // 1100 is 8 * 128 + 76, hence 08 4C as the id bytes.
    const ByteBuffer command = bytes({0xF0, 0x07, 0x18, 0x00, 0x02, 0x08, 0x4C, 0x20, 0x00, 0x00, 0x12, 0xF7});
    const ByteBuffer piano = store->Program(130).DATA;
    struct Case {
        const char* answer;
        bool deleted;
        std::string notice;
    };
    const std::vector<Case> cases{
        {"acknowledge", true, ""},
        {"error", false, "Object ID# 1100 was not deleted: Error  ID#1100 D: 2 M: 32 S: 0 I: 0 F: 2"},
        {"silence", false, "Object ID# 1100 was not deleted: No answer from the instrument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Written anew each round because the acknowledged case removes it. The grid is forgotten
        // only afterwards, so this write is not counted as a paint.
        store->Program.write(test_seam::key, 1100).CopyFrom(piano);
        notices.log.clear();
        windows.calls.clear();
        grid.forget();
        // No answer is queued and the default is Cancel, so a message that goes out also shows
        // that id 1100 raises no question.
        ASSERT_EQ(Master_Module::COM_Delete(2, 1100).text(), "");
        EXPECT_TRUE(store->Program(1100).OK()) << "nothing changes before the answer";
        // Set while an answer is awaited; the tests where nothing is sent expect 0 here.
        EXPECT_EQ(transport().ACK_OPCODE, 3002);
        if (std::string(c.answer) == "acknowledge") receive(ackOf(command));
        if (std::string(c.answer) == "error") receive(errorOf(command, 2));
        // One millisecond past the limit on the fixture's clock, so the timeout runs without real
        // waiting.
        if (std::string(c.answer) == "silence") clock.advance(RequestTransaction::kAnswerTimeoutMs + 1);
        EXPECT_EQ(!store->Program(1100).OK(), c.deleted);
        EXPECT_EQ(grid.paints(), c.deleted ? 1 : 0);
        EXPECT_EQ(noticesShown(), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
        // An acknowledged delete reads back what the instrument now holds under the id.
        EXPECT_EQ(windows.calls.size(), c.deleted ? 1u : 0u);
        // Holds for all three endings, error and silence included; otherwise the next delete would
        // find one still waiting.
        EXPECT_FALSE(transport().pendingDelete.has_value());
    }
}

TEST_F(ObjectDeletingTest, ObjectMessageDeleteAsksAndFollowsTheAnswer) {
    struct Case {
        ByteBuffer answer;
        bool deleted;
        std::string notice;
    };
    // Kind 133 is 128 + 5, so 05 01, and id 7 is 07 00.
    const ByteBuffer command = bytes({0xF0, 0x07, 0x18, 0x00, 0x5A, 0x07, 0x00, 0x05, 0x01, 0x07, 0x00, 0xF7});
    const std::vector<Case> cases{
        {objectDeleteAck(command), true, ""},
        {refusal(4), true, ""},  // the instrument does not hold it either
        {refusal(9), false, "Object ID# 7 was not deleted: the object is being edited on the instrument"},
    };
    for (const Case& c : cases) {
        store->KeyMap.write(test_seam::key, 7).CopyFrom(ByteBuffer(30));
        notices.log.clear();
        sent.messages.clear();
        dialogs.questionAnswers.push_back(1);
        // The empty outcome only says that the message went out. A later refusal by the instrument
        // shows up as a notice instead.
        ASSERT_EQ(Master_Module::COM_Delete_OBJ(133, 7).text(), "");
        EXPECT_EQ(sent.messages, std::vector<ByteBuffer>{command});
        EXPECT_TRUE(store->KeyMap(7).OK());
        receive(c.answer);
        EXPECT_EQ(!store->KeyMap(7).OK(), c.deleted) << c.answer;
        EXPECT_EQ(noticesShown(), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    }
}

TEST_F(ObjectDeletingTest, QuestionsAndTheirAnswers) {
    store->Alg.write(test_seam::key, 1030).DATA = ByteBuffer(24);
    // The blanks around the name are deliberate: the question keeps the two leading ones after its
    // own three-space gap and drops the trailing ones.
    store->Patt_Vel.write(test_seam::key, 3).CopyFrom(ByteBuffer::fromString(std::string("  Soft  ") + std::string(20, '\0')));
    // Cancel (the default) sends and deletes nothing, and still spares the main window its steps.
    ASSERT_EQ(Master_Module::COM_Delete_OBJ(138, 130).text(), "");
    ASSERT_EQ(Master_Module::COM_Delete_OBJ(149, 1030).text(), "");
    ASSERT_EQ(Master_Module::COM_Delete_OBJ(133, 7).text(), "");
    ASSERT_EQ(Master_Module::COM_Delete_OBJ(164, 3).text(), "");
    // Ids are padded to four digits. Key map 7 shows no name, and the gap before the name goes
    // with it.
    EXPECT_EQ(dialogs.questions, (std::vector<std::string>{"Delete Program: 0130   Piano?", "Delete Alg ID: 1030  Alg?",
                                                           "Delete KeyMap: 0007?",
                                                           "Delete Velocity Pattern: 0003     Soft?"}));
    EXPECT_EQ(views.noDump, 4);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(store->Program(130).OK());

    // A factory program, setup or algorithm is deleted only when the user says so.
    dialogs.questions.clear();
    ASSERT_EQ(Master_Module::COM_Delete(2, 130).text(), "");
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{"ID# 0130 is a factory object. Delete it?"});
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(transport().ACK_OPCODE, 0);
    ASSERT_EQ(Master_Module::COM_Delete(5, 1030).text(), "");  // a user algorithm: no question
    // Still the one question from program 130, as the list was not cleared in between.
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(sent.messages.size(), 1u);
}

TEST_F(ObjectDeletingTest, WhatCannotBeDeletedIsRefusedUnsent) {
    const ByteBuffer piano = store->Program(130).DATA;
    // An id below 1 ends quietly with an empty outcome, while a type, kind or id that cannot be
    // deleted is named in the text. The highest id is 5120, so 5121 is the first one refused.
    EXPECT_EQ(Master_Module::COM_Delete(2, 0).text(), "");
    EXPECT_EQ(Master_Module::COM_Delete_OBJ(138, -3).text(), "");
    EXPECT_EQ(Master_Module::COM_Delete(12, 5).text(), "Cannot delete objects of type 12!");
    EXPECT_EQ(Master_Module::COM_Delete_OBJ(151, 5).text(), "Cannot delete objects of kind 151!");
    EXPECT_EQ(Master_Module::COM_Delete(2, 5121).text(), "Cannot delete object ID# 5121!");
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(transport().ACK_OPCODE, 0);

    // One delete waits at a time.
    ASSERT_EQ(Master_Module::COM_Delete(16, 7).text(), "");
    EXPECT_EQ(Master_Module::COM_Delete(5, 2000).text(), Write_Module::kSpoolBusyText);
    EXPECT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(store->Program(130).DATA, piano);
}

TEST_F(ObjectDeletingTest, OffLineTheEntryGoesAtOnceAndNothingIsSent) {
    MIDI_Module::Set_OnOffLine(false);
    // Only one answer is queued: the program delete uses it up and the key map delete falls back
    // to Cancel.
    dialogs.questionAnswers.push_back(1);
    ASSERT_EQ(Master_Module::COM_Delete(2, 130).text(), "");
    ASSERT_EQ(Master_Module::COM_Delete_OBJ(133, 7).text(), "");  // the default answer: Cancel
    EXPECT_FALSE(store->Program(130).OK());
    EXPECT_TRUE(store->KeyMap(7).OK());
    // The single paint belongs to the program entry, which goes without waiting for an answer.
    EXPECT_EQ(grid.paints(), 1);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(transport().ACK_OPCODE, 0);
}

}  // namespace
}  // namespace spool_test
