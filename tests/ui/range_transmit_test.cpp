// The transmit range dialog: the range each kind proposes (the user programs for "Send Bank",
// whatever the bank), the checks of Start, and whole sends to the simulated instrument, which Start
// begins at once: one object per acknowledgement, Stop and a new Start, Cancel, and a dialog that
// goes while the spool still sends.

#include <string>
#include <vector>

#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"
#include "support/write_seam.h"
#include "ui/range/range_transmit.h"
#include "ui/range_dialog_fixture.h"

namespace range_dialog_test {
namespace {

// Operation codes as asked() compares them with byte 5 of a received message. A prepare begins the
// sending of an object and a save ends it, so the prepares show what was begun and the saves what
// was carried through.
constexpr int kPrepare = 0x06;
constexpr int kSave = 0x21;
constexpr int kChain = 156;

// The put helpers fill the local store that the dialog sends from, so whatever the instrument
// holds after a send can be checked as the result of that send.
class RangeTransmitTest : public RangeDialogTest {
protected:
    void putSong(int id, const std::string& name) {
        store->Song.write(test_seam::key, id).PUT(pattern(150, id), test_support::bytes(padded(name)));  // a song sends above 100 bytes
    }
    void putProgram(int id) {
        // The instrument serves as encoder here: it turns the sample into a stored body, and a
        // name padded to 20 characters joined with that body makes the image CopyFrom reads.
        instrument().store.putProgram(id, sim::ProgramMemory(sim::sampleProgram(id % 100, 1)));
        store->Program.write(test_seam::key, id).CopyFrom(instrument().store.object(kProgram, id) != nullptr
                                        ? test_support::join({test_support::bytes(padded("P")),
                                                              instrument().store.object(kProgram, id)->body})
                                        : platform::ByteBuffer{});
        // The instrument must not keep its copy. A program found there later would otherwise prove
        // no send, and the check that 1024 is absent would fail.
        instrument().store.objects.erase({kProgram, id});
    }
    // Types both ends and starts, as a user would. ShowMe comes first, since it sets the kind and
    // proposes a range of its own; a second start on the same dialog needs no new ShowMe.
    void startWith(RangeTransmit::Dialog& dialog, const std::string& from, const std::string& to) {
        dialog.FromChanged(from);
        dialog.ToChanged(to);
        dialog.StartSending();
    }
    void putChain(int id) {
        std::string bytes = padded("Chain " + std::to_string(id));
        // The name takes the first 20 bytes and the rest is filled with id % 100, so chain 40 is
        // filled with 40 and chain 7000 with 0.
        bytes.resize(ObjFXChainClass::kLeastLength, static_cast<char>(id % 100));
        store->FXXChain.write(test_seam::key, id).CopyFrom(platform::ByteBuffer::fromString(bytes));
    }
};

TEST_F(RangeTransmitTest, EachKindProposesItsRange) {
    struct Case {
        int kind, bank;
        std::string from, to, title;
    };
    const std::vector<Case> cases{
        // Kinds 1 and 3 propose the user programs, whatever bank the caller names.
        {1, 5, "1024", "2047", "Transmit USER Programs:"},
        {1, 0, "1024", "2047", "Transmit USER Programs:"},
        {1, 8, "1024", "2047", "Transmit USER Programs:"},
        {1, 15, "1024", "2047", "Transmit USER Programs:"},
        {3, 5, "1024", "2047", "Transmit Programs:"},
        {8, 0, "1024", "2047", "Transmit Multi"},
        {13, 0, "1", "7000", "Transmit FX Chains:"},
        {200, 0, "1", "2560", "Transmit Algs:"},
        {405, 0, "1", "2560", "Transmit Songs:"},
        {481, 0, "1", "5120", "Transmit Sample Setting Data:"},
    };
    for (const Case& c : cases) {
        // A new view and dialog for each case, so that no range or title left by the case before
        // can satisfy the checks.
        RecordingRangeView shown;
        RangeTransmit::Dialog dialog(shown);
        dialog.ShowMe(c.kind, c.bank);
        EXPECT_EQ(shown.from + "-" + shown.to, c.from + "-" + c.to) << c.kind << " " << c.bank;
        EXPECT_EQ(shown.title, c.title);
    }
}

// Start sends at once: nothing is asked first.
TEST_F(RangeTransmitTest, TheUserProgramsGoOneObjectPerAcknowledgement) {
    // 1024 lies just below the range typed below, and 2048 just above the proposed end of 2047:
    // the proposal does not limit what may be typed. The ids in between hold nothing and are
    // passed over without a message.
    for (int id : {1024, 1025, 2048}) putProgram(id);
    instrument().faults.set(sim::MessageKind::ObjectPrepare, {sim::FaultAction::Delay});
    RangeTransmit::Dialog dialog(view);
    dialog.ShowMe(3, 0);
    startWith(dialog, "1025", "2048");
    deliver();
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{});
    EXPECT_EQ(asked(kPrepare), std::vector<std::string>{"138 1025"}) << "the next waits for the acknowledgement";
    // This answer lets 1025 finish and the prepare of 2048 go out. That one is held back too, so a
    // second release follows.
    instrument().releaseDelayed();
    deliver();
    EXPECT_EQ(asked(kPrepare), (std::vector<std::string>{"138 1025", "138 2048"}));
    instrument().releaseDelayed();
    run();
    EXPECT_EQ(asked(kSave), (std::vector<std::string>{"138 1025", "138 2048"}));
    EXPECT_TRUE(instrument().store.program(1025).has_value());
    EXPECT_FALSE(instrument().store.program(1024).has_value()) << "outside the range";
    ASSERT_FALSE(view.values.empty() || view.maximums.empty());
    EXPECT_EQ(view.values.back(), view.maximums.back());
    // run() advances the clock by only 1 ms, so a finished transmit closes without the delay a
    // receive has.
    EXPECT_EQ(view.closed, 1);
}

TEST_F(RangeTransmitTest, SongsFromTenToFiveAreAWrongRange) {
    // Song 7 lies between 5 and 10, so a Start that swapped the two ends would find something to
    // send and fail the test.
    putSong(7, "Mine");
    RangeTransmit::Dialog dialog(view);
    dialog.ShowMe(405, 0);
    startWith(dialog, "10", "5");
    run();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Wrong Range!"});
    EXPECT_TRUE(asked(kPrepare).empty());
    EXPECT_EQ(view.closed, 0);
}

TEST_F(RangeTransmitTest, ALastIdAboveTheKindIsCutButTheFieldKeepsIt) {
    for (int id : {1, 40, 7000}) putChain(id);
    RangeTransmit::Dialog dialog(view);
    dialog.ShowMe(13, 0);
    // The end is cut to 7000, the highest id of kind 13, without a message. The field still reads
    // 9000, whereas the receive dialog rewrites a range above its limit.
    startWith(dialog, "1", "9000");
    run();
    EXPECT_EQ(asked(kSave), (std::vector<std::string>{"156 1", "156 40", "156 7000"}));
    for (int id : {1, 40, 7000}) EXPECT_NE(instrument().store.object(kChain, id), nullptr) << id;
    EXPECT_EQ(dialog.To(), "9000");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view.closed, 1);
}

// An empty range says so in the status line.
TEST_F(RangeTransmitTest, AnEmptyRangeSendsNothingAndStaysOpen) {
    RangeTransmit::Dialog dialog(view);
    dialog.ShowMe(405, 0);
    startWith(dialog, "1", "50");
    run();
    // The streamed front() is evaluated only when the check fails, that is when the list has an
    // entry.
    EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front();
    EXPECT_TRUE(asked(kPrepare).empty());
    EXPECT_EQ(view.closed, 0);
    EXPECT_EQ(view.lastStatus(), "Nothing was sent: there is no data from 1 to 50.");
    // The same dialog is started again once there is data, which shows that the empty attempt left
    // no spool behind to block it.
    putSong(7, "Late");
    startWith(dialog, "1", "50");
    run();
    EXPECT_EQ(asked(kSave), std::vector<std::string>{"112 7"});
    EXPECT_EQ(view.closed, 1);
}

TEST_F(RangeTransmitTest, StopHaltsAndStartSendsTheWholeRangeAgain) {
    for (int id : {1, 2, 3}) putSong(id, "S" + std::to_string(id));
    instrument().faults.set(sim::MessageKind::ObjectPrepare, {sim::FaultAction::Delay});
    RangeTransmit::Dialog dialog(view);
    dialog.ShowMe(405, 0);
    startWith(dialog, "1", "3");
    deliver();
    dialog.Stop();
    // The answer to song 1 arrives after the stop and must not set off the prepare of song 2.
    instrument().releaseDelayed();
    run();
    EXPECT_EQ(asked(kPrepare), std::vector<std::string>{"112 1"}) << "nothing after the message in flight";
    EXPECT_EQ(view.closed, 0);
    instrument().faults = {};
    startWith(dialog, "1", "3");
    run();
    // The list still holds the prepare from the stopped attempt, hence song 1 twice: a new Start
    // begins at the first id and not where the stop fell.
    EXPECT_EQ(asked(kPrepare), (std::vector<std::string>{"112 1", "112 1", "112 2", "112 3"}));
    EXPECT_TRUE(dialogs.questions.empty()) << "the running spool gives way without a question";
    EXPECT_EQ(view.closed, 1);
}

TEST_F(RangeTransmitTest, CancelClosesAndEndsASend) {
    {
        // With nothing being sent, Cancel closes at once. The view is shared with the second
        // dialog below, so its count goes on from 1 to 2.
        RangeTransmit::Dialog dialog(view);
        dialog.ShowMe(405, 0);
        dialog.Cancel();
        EXPECT_EQ(view.closed, 1);
    }
    putSong(1, "One");
    putSong(2, "Two");
    instrument().faults.set(sim::MessageKind::ObjectPrepare, {sim::FaultAction::Delay});
    RangeTransmit::Dialog dialog(view);
    dialog.ShowMe(405, 0);
    startWith(dialog, "1", "2");
    deliver();
    dialog.Cancel();
    EXPECT_EQ(view.closed, 2);
    EXPECT_FALSE(transport().SendSpoolON);
    instrument().releaseDelayed();
    run();
    EXPECT_EQ(asked(kPrepare), std::vector<std::string>{"112 1"});
}

TEST_F(RangeTransmitTest, ADialogThatGoesMidwayEndsTheSend) {
    putSong(1, "One");
    putSong(2, "Two");
    instrument().faults.set(sim::MessageKind::ObjectPrepare, {sim::FaultAction::Delay});
    {
        // The dialog is destroyed at the end of this block with its first prepare unanswered and
        // neither Stop nor Cancel called, so its destruction alone has to end the spool. The view
        // belongs to the fixture and outlives it.
        RangeTransmit::Dialog dialog(view);
        dialog.ShowMe(405, 0);
        startWith(dialog, "1", "2");
        deliver();
    }
    EXPECT_FALSE(transport().SendSpoolON);
    instrument().releaseDelayed();
    run(RequestTransaction::kAnswerTimeoutMs);  // late answers and time-outs reach no window
    EXPECT_EQ(asked(kPrepare), std::vector<std::string>{"112 1"});
}

}  // namespace
}  // namespace range_dialog_test
