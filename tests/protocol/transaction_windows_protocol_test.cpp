// The progress window and the wait window against the simulated instrument: a completion step runs
// only after its transaction succeeded; after a failure or Escape it never runs and nothing more is
// written to the instrument; a window never drops a transaction that is still running.

#include <memory>
#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/core/views/deferred_step_targets.h"
#include "editing/program/commands/progress_transaction.h"
#include "editing/program/commands/wait_transaction.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/core/change_hub.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "protocol_fixture.h"
#include "support/fakes/recording_window_view.h"
#include "support/fakes/spool_progress.h"
#include "support/write_seam.h"

namespace protocol_test {
namespace {

using sim::Fault;
using sim::FaultAction;
using sim::MessageKind;
using TransactionWindows::State;

// Opens a progress or wait window on a recording view, which asks the instrument for a program or
// setup and, once that has arrived, runs the step chosen by the code passed in. The tests use
// settle() to move messages and the clock, then look at the window's state and status, the
// editor's model, the instrument's buffers and the notices. The shared copy buffer and the notices
// log carry over between the cases of one test, so loops that depend on them clear them.
constexpr int kWindowsChannel = 4;

using RecordingWindow = test_support::RecordingWindowView;

// Takes the place of the program library and accepts what it is given. Bytes and category are
// appended together, so the same index in both lists belongs to one program.
struct RecordingLibrary : DeferredSteps::ProgramLibrary {
    platform::Outcome Add_Program_To_Lib(const ObjProgramClass& program, int category) override {
        added.push_back(program.DATA);
        categories.push_back(category);
        return {};
    }
    std::vector<platform::ByteBuffer> added;
    std::vector<int> categories;
};

class TransactionWindowsTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        instrument().store.editPrograms[kWindowsChannel] = sim::ProgramMemory(sim::sampleProgram(31, 3));
        editState().ZR5OBJ = store.get();
        editState().offline = true;  // on line: steps send to the instrument
        progress = std::make_unique<ProgressTransaction::Window>(view);  // its timer on the test's clock
    }
    void TearDown() override {
        // The windows go first, while the store and the test's clock they work with are still
        // there.
        progress.reset();
        wait.reset();
        editState().ZR5OBJ = nullptr;
        ProtocolTest::TearDown();
    }
    // Lets the instrument answer, then lets every timer that is due fire.
    void settle(int ms = RequestTransaction::kAnswerTimeoutMs) {
        // The first delivery answers what is already waiting; a timer that then fires may send
        // more, which the last delivery carries.
        deliver();
        clock.advance(ms);
        deliver();
    }
    // Compared between two moments: an unchanged number proves that nothing went out in between.
    std::size_t sentToInstrument() { return instrument().received.size(); }

    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingWindow view;
    std::unique_ptr<ProgressTransaction::Window> progress;
    std::unique_ptr<WaitTransaction::Window> wait;
};

TEST_F(TransactionWindowsTest, RemovingALayerDeletesItOnlyAfterTheProgramArrived) {
    test_support::RecordingSpoolProgress spoolWindow;  // the program goes out through the spool
    // The step sends through the spool, which reports to its own progress window; attaching one
    // here lets the test follow that second transfer apart from the read.
    ScopedView<SpoolProgress> shown(&spoolWindow);
    ASSERT_TRUE(progress->ShowRecR(340, 205, kWindowsChannel, 1, 0));
    EXPECT_EQ(view.texts.front(), "Removing Layer...");
    // One millisecond is enough for the read to be answered; the count has to be taken before the
    // step adds its own messages to it.
    settle(1);
    const std::size_t asked = sentToInstrument();  // the read: common, info pages, three layers
    settle(20);
    settle();
    EXPECT_TRUE(progress->StepOutcome()) << progress->StepOutcome().text();
    EXPECT_GT(sentToInstrument(), asked) << "the program is sent without the layer";
    ASSERT_FALSE(spoolWindow.calls.empty());
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the call begins with open 1.
    EXPECT_EQ(spoolWindow.calls.front().rfind("open 1 ", 0), 0u) << "in the small progress window";
    EXPECT_EQ(view.closed, 1);
    // A spool moves on with each acknowledgement, so one settle() may not finish it; ten rounds
    // leave room for the whole program.
    for (int round = 0; round < 10; ++round) settle(100);  // one section per acknowledgement
    EXPECT_EQ(spoolWindow.ended(), "close") << spoolWindow.lastStatus();
    EXPECT_EQ(editProgram(kWindowsChannel).ProgramLayerNo, 2);
    EXPECT_EQ(instrument().store.editPrograms[kWindowsChannel].layerCount(), 2);
}

TEST_F(TransactionWindowsTest, RemovingALayerWithoutAnAnswerDeletesNothingAndSendsNothing) {
    // The fault skips two requests, the common section and the info pages, so the read has begun
    // well and breaks off in the middle.
    instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::Drop, 2, -1, 2});  // layer 0
    ASSERT_TRUE(progress->ShowRecR(340, 205, kWindowsChannel, 1, 0));
    settle();
    const std::size_t sent = sentToInstrument();
    // A second full timeout gives a step that was wrongly left pending the chance to show itself
    // before the count is compared.
    settle();
    EXPECT_EQ(progress->state(), State::Closed);
    EXPECT_EQ(view.closed, 1) << "the window ends";
    ASSERT_EQ(notices.log.notices().size(), 1u) << "and says why in the Notices window";
    EXPECT_EQ(notices.log.notices()[0].text, RequestTransaction::kNoAnswerText);
    EXPECT_EQ(editProgram(kWindowsChannel).ProgramLayerNo, 3);
    EXPECT_EQ(sentToInstrument(), sent);
    EXPECT_EQ(instrument().store.editPrograms[kWindowsChannel].layerCount(), 3);
}

TEST_F(TransactionWindowsTest, CopyingTheProgramInEditFillsTheBufferOnlyOnSuccess) {
    struct Case {
        const char* name;
        bool refuse;
        bool filled;
        std::string status;
    } const cases[] = {
        {"success", false, true, "Copying Program.."},
        {"error reply", true, false, "Error  ID#0 D: 2 M: 4 S: 0 I: 0 F: 33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        instrument().faults.clear();
        if (c.refuse) instrument().faults.set(MessageKind::SectionRequest, Fault{FaultAction::Refuse, 0x21});
        // The success case leaves a program in the buffer; uncleared, it would make the error case
        // look filled.
        editingState().Copy_Program.clear();
        progress = std::make_unique<ProgressTransaction::Window>(view);
        ASSERT_TRUE(progress->ShowRecR(1201, 205, kWindowsChannel, 0, 0));
        settle(20);
        settle();
        EXPECT_EQ(!editingState().Copy_Program.empty(), c.filled);
        // After a success the status stays at the text of the running copy; after a refusal it
        // becomes the error text, where code 0x21 reads F: 33.
        EXPECT_EQ(progress->Status(), c.status);
    }
}

TEST_F(TransactionWindowsTest, EscapeBeforeTheReplyRunsNoStepAndALateReplyCompletesNothing) {
    // No reply arrives before the Cancel, so the model is given three layers by hand, like the
    // instrument. Had the step run, the count would be 2.
    editProgram(kWindowsChannel).SetLayerCount(test_seam::key, 3);
    ASSERT_TRUE(progress->ShowRecR(340, 205, kWindowsChannel, 1, 0));
    // Cancelled before anything is delivered: the request has been made, and its answer comes only
    // in the settle() below.
    progress->Cancel();
    EXPECT_EQ(view.closed, 1);
    settle(20);
    settle();
    EXPECT_EQ(editProgram(kWindowsChannel).ProgramLayerNo, 3);
    EXPECT_EQ(instrument().store.editPrograms[kWindowsChannel].layerCount(), 3);
    // Still 1 after the late reply: the window must not be closed a second time.
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(fifo().STAT, nullptr) << "a late reply never reaches the closed window";
}

TEST_F(TransactionWindowsTest, ASecondWindowIsRefusedWhileATransactionRunsAndTheFirstStillEnds) {
    ASSERT_TRUE(progress->ShowRecR(1201, 205, kWindowsChannel, 0, 0));
    RecordingWindow otherView;
    // A wait window against a running progress window: the two kinds share one busy rule, so
    // either blocks the other.
    WaitTransaction::Window other(otherView);
    const platform::Outcome refused = other.ShowMe(WaitTransaction::kAddLib, 205, kWindowsChannel, 0, 0);
    EXPECT_EQ(refused.text(), TransactionWindows::kBusyText);
    // A refused window stays Idle, as if never opened, and leaves the running transaction its own
    // window.
    EXPECT_EQ(other.state(), State::Idle);
    settle(20);
    EXPECT_EQ(progress->state(), State::Closed);
    EXPECT_FALSE(editingState().Copy_Program.empty());
}

TEST_F(TransactionWindowsTest, CopyingAStoredProgramAtABankEdgeUsesTheObjectEngine) {
    instrument().store.putProgram(129, sim::ProgramMemory(sim::sampleProgram(9, 2)));
    // For a stored program the id goes last, here 129, and the channel is 0, unlike the calls that
    // read the program in edit.
    ASSERT_TRUE(progress->ShowRecR(2008, -1, 0, 0, 129));
    settle(20);
    ASSERT_EQ(editingState().Copy_Program.size(), 1u);

    // Emptied so that the failed read of 1024 can be seen to add nothing.
    editingState().Copy_Program.clear();
    progress = std::make_unique<ProgressTransaction::Window>(view);
    ASSERT_TRUE(progress->ShowRecR(2008, -1, 0, 0, 1024));  // not on the instrument
    settle(20);
    EXPECT_TRUE(editingState().Copy_Program.empty());
    EXPECT_EQ(progress->Status(), "Object ID# 1024 was not read: the instrument holds no such object");
}

// The read-back after a write the instrument acknowledged: when it fails, the window says that the
// object is stored under its id, why reading it back failed, and to receive it again; a plain read
// of a stored object that fails says only why. A refused read is asked once more (the object's info
// came, so the refusal may be another request's copy): these refusals come every time.
TEST_F(TransactionWindowsTest, AReadBackThatFailsSaysTheObjectIsStoredAndToReceiveItAgain) {
    struct Case {
        const char* name;
        int code;
        int id;
        Fault fault;
        std::string says;
    };
    // The first and the last case meet the same refusal for the same id. The read-back wraps the
    // reason in the sentence that the Multi is stored and should be received again, while the
    // plain read gives the bare reason. The faults end in -1 because the repeated request has to
    // fail as well.
    const Case cases[] = {
        {"Multi refused", TransferWindows::kReadBackSetup, 1025, Fault{FaultAction::Refuse, ObjectMessages::kNackObjectBeingEdited, -1, 0, -1},
         "The Multi is stored on the instrument under ID# 1025, but reading it back failed: Object ID# 1025 was not read: "
         "the object is being edited on the instrument. Receive it again to see it here (MIDI > Receive Data > Setups)."},
        {"Multi unanswered", TransferWindows::kReadBackSetup, 1025, Fault{FaultAction::Drop, 2, -1, 0, -1},
         "The Multi is stored on the instrument under ID# 1025, but reading it back failed: No answer from the instrument. "
         "Receive it again to see it here (MIDI > Receive Data > Setups)."},
        {"program refused", TransferWindows::kReadBackProgram, 128, Fault{FaultAction::Refuse, ObjectMessages::kNackNoMemToProcess, -1, 0, -1},
         "The Program is stored on the instrument under ID# 128, but reading it back failed: Object ID# 128 was not read: "
         "the instrument has no memory free for it. Receive it again to see it here (MIDI > Receive Data > Programs)."},
        {"a plain read", TransferWindows::kReadSetup, 1025, Fault{FaultAction::Refuse, ObjectMessages::kNackObjectBeingEdited, -1, 0, -1},
         "Object ID# 1025 was not read: the object is being edited on the instrument"},
    };
    instrument().store.putSetup(1025, sim::SetupMemory(sim::sampleSetup(12, 2)));  // as the write stored them
    instrument().store.putProgram(128, sim::ProgramMemory(sim::sampleProgram(9, 2)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        instrument().faults.clear();
        instrument().faults.set(MessageKind::ObjectRead, c.fault);
        // Assigned in place, so the view keeps its address for the windows built on it, and its
        // closed count starts again at 0 for this case.
        view = RecordingWindow{};
        progress = std::make_unique<ProgressTransaction::Window>(view);
        ASSERT_TRUE(progress->ShowRecR(c.code, -1, 0, 0, c.id));
        // Each round waits a full timeout and then answers a question that may be standing; left
        // unanswered, it could keep the window from closing. Ten rounds cover the first request,
        // the repeat and the question.
        for (int step = 0; step < 10; ++step) {
            settle();
            (void)dialogs.answerStanding(1);  // asked whether to ask again: no
        }
        EXPECT_EQ(progress->state(), State::Closed);
        EXPECT_EQ(view.closed, 1) << "the window closes; nothing stays on the screen without a window";
        ASSERT_EQ(notices.log.notices().size(), 1u) << "the reason goes to the Notices window, once";
        EXPECT_EQ(notices.log.notices()[0].text, c.says);
        // The log outlives the case, and the next one again expects exactly one notice.
        notices.log.clear();
    }
}

TEST_F(TransactionWindowsTest, AddingTheProgramInEditToTheLibraryHandsOverItsStoredForm) {
    RecordingLibrary library;
    DeferredSteps::installProgramLibrary(&library);  // the run state empties it after the case
    wait = std::make_unique<WaitTransaction::Window>(view);
    ASSERT_TRUE(wait->ShowMe(WaitTransaction::kAddLib, 205, kWindowsChannel, 0, 0));
    settle(200);
    ASSERT_EQ(library.added.size(), 1u);
    // The library gets the object as Render_Obj() builds it from the program in edit, not the
    // sections as they came from the instrument.
    EXPECT_EQ(library.added[0], editProgram(kWindowsChannel).Render_Obj());
    ObjProgramClass added;
    added.CopyFrom(library.added[0]);
    // Compared over the length of the edit program's name alone, so that whatever follows it in
    // the stored name does not matter.
    EXPECT_EQ(added.Name().substr(0, editProgram(kWindowsChannel).ProgramName().size()), editProgram(kWindowsChannel).ProgramName());
    EXPECT_EQ(library.categories[0], added.CatM());
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(view.texts, std::vector<std::string>{"Receiving Program..."})
        << "the wait window's status line says what it waits for, and nothing else writes it";
}

// Once the program has arrived, the layer mixer hears which of its columns show an effect parameter
// of the layer; the other columns are left as they are.
TEST_F(TransactionWindowsTest, TheLayerMixerRebuildsTheColumnsThatShowEffectParameters) {
    // Five columns, of which the test expects 0, 2 and 4 to be rebuilt, with parameters 278, 326
    // and 281. Column 1 with 13 and column 3 with 0 show no effect parameter and must not be
    // reported.
    editState().PARAMLAY = {278, 13, 326, 0, 281};
    std::vector<std::pair<int, int>> rebuilt;
    // The callback writes to the list by reference, so the list is declared first and outlives the
    // subscription. The change carries the column's index in its layer field.
    const Subscription mixer = changeHub().subscribe({Subject::LayerMixerColumn}, [&](const Change& c) {
        EXPECT_EQ(c.channel, kWindowsChannel);
        rebuilt.emplace_back(c.layer, c.parameter);
    });
    wait = std::make_unique<WaitTransaction::Window>(view);
    ASSERT_TRUE(wait->ShowMe(WaitTransaction::kLayerMixer, 205, kWindowsChannel, 0, 0));
    EXPECT_TRUE(rebuilt.empty()) << "nothing before the program has arrived";
    settle(200);
    EXPECT_EQ(rebuilt, (std::vector<std::pair<int, int>>{{0, 278}, {2, 326}, {4, 281}}));
    EXPECT_EQ(view.closed, 1);
}

TEST_F(TransactionWindowsTest, WithoutTheLibraryTheStepSaysItIsNotThereYet) {
    wait = std::make_unique<WaitTransaction::Window>(view);
    // Opening succeeds even without a library: its absence comes out only when the step runs,
    // after the program has been received, and is then reported as the step's outcome.
    ASSERT_TRUE(wait->ShowMe(WaitTransaction::kAddLib, 205, kWindowsChannel, 0, 0));
    settle(200);
    EXPECT_EQ(wait->StepOutcome().text(), "The program library is not there yet.");
}

}  // namespace
}  // namespace protocol_test
