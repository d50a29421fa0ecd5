// The receive range dialog: the range each kind proposes, the checks of Start, the typed-field
// correction, and whole receives from the simulated instrument: progress, closing actions, silence,
// and a dialog that goes while the engine still works.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "editing/core/instrument_link.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transfer/sections/clock_win.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "support/fakes/bank_grids.h"
#include "support/write_seam.h"
#include "ui/range/range_fields.h"
#include "ui/range/range_receive.h"
#include "ui/range_dialog_fixture.h"

namespace range_dialog_test {
namespace {


TEST(RangeFields, ReadAndCorrection) {
    struct Case {
        std::string text;
        int whole;
        std::string corrected;  // "" when the text stays
    };
    const std::vector<Case> cases{
        {"12", 12, ""},     {"12abc", 12, ""}, {"7.9", 7, ""},  {"1.5", 1, ""},   {"0.5", 0, "1"},
        {"0", 0, "1"},      {"-3", -3, "1"},   {"abc", 0, "1"}, {"", 0, ""},      {"4500", 4500, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RangeFields::ReadWholeNumber(c.text), c.whole) << c.text;
        EXPECT_EQ(RangeFields::Corrected(c.text).value_or(""), c.corrected) << c.text;
    }
}

// The instrument is connected and on line unless a test says otherwise.
class RangeReceiveTest : public RangeDialogTest {
protected:
    void SetUp() override {
        RangeDialogTest::SetUp();
        MIDI_Module::Set_OnOffLine(true);
    }
    IOClass& io() { return transport().I_O_I; }

    // The one id of a kind received, each offer to ask again declined, until the dialog has
    // ended.
    void receiveOneDeclining(RangeReceive::Dialog& dialog, int kind, int id) {
        dialog.ShowMe(kind, 0);
        dialog.FromChanged(std::to_string(id));
        dialog.ToChanged(std::to_string(id));
        dialog.Start();
        for (int i = 0; i < 4; ++i) {
            run(ClockWin::kTimerRRPeriodMs);
            dialogs.answerStanding(1);  // do not ask once more
        }
        clock.advance(RangeReceive::kCloseDelayMs);
    }

    // Song 5 asked for with every open lost and the offer to ask again declined, until the dialog
    // has said why nothing came.
    void receiveSongFiveUnanswered(RangeReceive::Dialog& dialog) {
        instrument().faults.set(sim::MessageKind::ObjectOpen, {sim::FaultAction::Drop, 2, -1, 0, -1});
        receiveOneDeclining(dialog, 405, 5);
    }
};

TEST_F(RangeReceiveTest, EachKindProposesItsRange) {
    struct Case {
        int kind, bank;
        std::string from, to, title;
        int objectKind, requestLength;
    };
    const std::vector<Case> cases{
        {1, 0, "1", "128", "Receive Programs:", kProgram, 0},
        {1, 1, "129", "256", "Receive Programs:", kProgram, 0},
        {1, 7, "897", "1024", "Receive Programs:", kProgram, 0},
        {1, 8, "1025", "1152", "Receive Programs:", kProgram, 0},
        {1, 15, "1921", "2048", "Receive Programs:", kProgram, 0},
        {1, 32, "4096", "4223", "Receive Programs:", kProgram, 0},
        {3, 5, "1", "2560", "Receive Programs:", kProgram, 0},
        {8, 0, "1", "2560", "Receive Setups:", 155, 0},
        {405, 0, "1", "2560", "Receive Songs:", kSong, 20},
        {1313, 0, "1", "2560", "Receive FX Presets:", 151, 0},
    };
    for (const Case& c : cases) {
        RecordingRangeView shown;
        RangeReceive::Dialog dialog(shown);
        dialog.ShowMe(c.kind, c.bank);
        EXPECT_EQ(shown.from + "-" + shown.to, c.from + "-" + c.to) << c.kind << " " << c.bank;
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(dialog.IO_Type(), c.objectKind);
        EXPECT_EQ(dialog.IO_RegLen(), c.requestLength);
    }
}

TEST_F(RangeReceiveTest, StartChecksTheRange) {
    struct Case {
        std::string from, to;
        bool refused;
        std::string shownFrom, shownTo;
    };
    const std::vector<Case> cases{
        {"3000", "2000", true, "3000", "2000"},
        {"4500", "100", true, "4500", "100"},
        {"4500", "4600", false, "4096", "4223"},
        {"0", "0", false, "1", "1"},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        instrument().received.clear();
        RecordingRangeView shown;
        {
            RangeReceive::Dialog dialog(shown);
            dialog.ShowMe(405, 0);
            dialog.FromChanged(c.from);
            dialog.ToChanged(c.to);
            dialog.Start();
            deliver();
            EXPECT_EQ(dialog.From() + "-" + dialog.To(), c.shownFrom + "-" + c.shownTo) << c.from << " " << c.to;
            EXPECT_EQ(dialogs.messages, c.refused ? std::vector<std::string>{"Wrong Range!"} : std::vector<std::string>{});
            EXPECT_EQ(dialog.ReceiveStarted(), !c.refused);
            EXPECT_EQ(shown.startEnabled, c.refused);
            const std::vector<std::string> opened = asked(0x20);
            if (c.refused) {
                EXPECT_TRUE(opened.empty());
            } else {
                EXPECT_EQ(opened.front(), std::to_string(kSong) + " " + c.shownFrom);
                EXPECT_EQ(opened.back(), std::to_string(kSong) + " " + c.shownTo);
            }
        }
    }
}

TEST_F(RangeReceiveTest, TypedFieldsBelowOneTurnIntoOne) {
    RangeReceive::Dialog dialog(view);
    dialog.ShowMe(405, 0);
    dialog.FromChanged("0");
    EXPECT_EQ(view.from, "1");
    dialog.FromChanged("");
    EXPECT_EQ(dialog.From(), "");
    dialog.ToChanged("-2");
    EXPECT_EQ(view.to, "1");
}

TEST_F(RangeReceiveTest, ABankOfProgramsFillsTheStoreWithProgress) {
    instrument().store.putProgram(1025, sim::ProgramMemory(sim::sampleProgram(60, 1)));
    instrument().store.putProgram(1152, sim::ProgramMemory(sim::sampleProgram(61, 2)));
    store->Program.write(test_seam::key, 1024).PUT(test_support::bytes("keep"), test_support::bytes(padded("Before")));
    const platform::ByteBuffer before = store->Program(1024).DATA;
    RangeReceive::Dialog dialog(view);
    dialog.ShowMe(1, 8);
    dialog.Start();
    run();
    EXPECT_FALSE(store->Program(1025).DATA.empty());
    EXPECT_FALSE(store->Program(1152).DATA.empty());
    EXPECT_EQ(store->Program(1024).DATA, before) << "outside the bank";
    EXPECT_EQ(view.maximums, std::vector<int>{127});
    EXPECT_EQ(view.values.back(), 127);
    EXPECT_EQ(view.lastStatus().rfind("Receiving... 1152  ", 0), 0u) << view.lastStatus();
    EXPECT_EQ(view.closed, 0) << "the close timer runs 200 ms after the end";
    clock.advance(RangeReceive::kCloseDelayMs);
    EXPECT_EQ(view.closed, 1);
}

// A receive of one id ends by saying what it took, in the notices, and its bar has one step: a bar
// from 0 to 0 would stand full while nothing arrived (here the instrument answers for the next id).
TEST_F(RangeReceiveTest, AReceiveOfOneIdSaysWhatItTookAndItsBarStaysEmptyWhenNothingCame) {
    const struct {
        const char* name;
        bool held;
        std::optional<sim::Fault> fault;
        const char* says;
    } cases[] = {
        {"an empty slot", false, std::nullopt, "Object ID# 1035 is empty on the instrument."},
        {"a stored program", true, std::nullopt, "Received 1 program: 1035."},
        {"another id answering", true, sim::Fault{.action = sim::FaultAction::OtherId, .times = -1},
         "No programs were received."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices.log.clear();
        instrument().store.objects.clear();
        instrument().faults.clear();
        if (c.held) instrument().store.putProgram(1035, sim::ProgramMemory(sim::sampleProgram(62, 1)));
        if (c.fault) instrument().faults.set(sim::MessageKind::ObjectOpen, *c.fault);
        RecordingRangeView shown;
        RangeReceive::Dialog dialog(shown);
        receiveOneDeclining(dialog, 3, 1035);
        EXPECT_EQ(shown.maximums, std::vector<int>{1});
        if (!c.held || c.fault) {
            EXPECT_TRUE(shown.values.empty() || shown.values.back() < 1) << "the bar stands full though nothing came";
        }
        EXPECT_EQ(notices.log.countOf(c.says), 1u) << "not told: " << c.says;
    }
}

// The windows that show a kind hear of each object a receive stored, once, from the store itself
// (the dialog wires no repaint): a range of setups, a range of programs and a bank's receive of
// programs, also one cancelled while the instrument held back its first answer.
TEST_F(RangeReceiveTest, TheStoreAnnouncesEachObjectAReceiveStoredOnce) {
    struct Case {
        int kind;
        bool cancelled;  // Cancel while the instrument holds back its first answer
    };
    const std::vector<Case> cases{{8, false}, {3, false}, {1, false}, {1, true}};
    instrument().store.putSetup(1, sim::SetupMemory(sim::sampleSetup(40, 3)));
    instrument().store.putSetup(3, sim::SetupMemory(sim::sampleSetup(41, 2)));
    instrument().store.putProgram(1, sim::ProgramMemory(sim::sampleProgram(60, 1)));
    instrument().store.putProgram(3, sim::ProgramMemory(sim::sampleProgram(61, 2)));
    for (const Case& c : cases) {
        store->Program.clearAll(test_seam::key);
        store->Setup.clearAll(test_seam::key);
        test_support::settleStore();
        test_support::AnnouncedObjects programs(ObjectKinds::kKindProgram);
        test_support::AnnouncedObjects setups(ObjectKinds::kKindSetup);
        RecordingRangeView shown;
        RangeReceive::Dialog dialog(shown);
        dialog.ShowMe(c.kind, 0);
        dialog.FromChanged("1");
        dialog.ToChanged("3");
        if (c.cancelled) instrument().faults.set(sim::MessageKind::ObjectOpen, {sim::FaultAction::Delay});
        dialog.Start();
        if (c.cancelled) {
            deliver();
            dialog.Cancel();
            instrument().releaseDelayed();
            instrument().faults.clear();
        }
        run();
        clock.advance(RangeReceive::kCloseDelayMs);
        std::vector<int> heldPrograms, heldSetups;
        for (int id = 1; id <= 3; ++id) {
            if (store->Program[id].OK()) heldPrograms.push_back(id);
            if (store->Setup[id].OK()) heldSetups.push_back(id);
        }
        EXPECT_EQ(programs.ids(), heldPrograms) << c.kind;
        EXPECT_EQ(setups.ids(), heldSetups) << c.kind;
        if (!c.cancelled) {
            EXPECT_EQ(heldPrograms.size() + heldSetups.size(), 2U) << c.kind << ": both objects came";
        }
        EXPECT_EQ(shown.closed, 1) << c.kind;
    }
}

TEST_F(RangeReceiveTest, CancelBeforeStartSavesTheSongFileAndCloses) {
    store->Song.write(test_seam::key, 3).PUT(test_support::bytes("x"), test_support::bytes(padded("Mine")));
    RangeReceive::Dialog dialog(view);
    dialog.ShowMe(405, 0);
    dialog.Cancel();
    clock.advance(RangeReceive::kCloseDelayMs - 1);
    EXPECT_EQ(view.closed, 0);
    EXPECT_FALSE(std::filesystem::exists(ZR5_File_Module::DataFolder() / "Song Data.dat"));
    clock.advance(1);
    EXPECT_EQ(view.closed, 1);
    EXPECT_TRUE(std::filesystem::exists(ZR5_File_Module::DataFolder() / "Song Data.dat"));
    EXPECT_TRUE(asked(0x20).empty());
}

TEST_F(RangeReceiveTest, CancelDuringAReceiveStopsItAndCloses) {
    keep(kSong, 1, "One", pattern(30, 1));
    keep(kSong, 2, "Two", pattern(30, 2));
    instrument().faults.set(sim::MessageKind::ObjectOpen, {sim::FaultAction::Delay});
    RangeReceive::Dialog dialog(view);
    dialog.ShowMe(405, 0);
    dialog.FromChanged("1");
    dialog.ToChanged("2");
    dialog.Start();
    deliver();
    dialog.Cancel();
    EXPECT_FALSE(io().Receive_ON);
    instrument().releaseDelayed();
    run(RangeReceive::kCloseDelayMs);
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(asked(0x20).size(), 1u);
}

TEST_F(RangeReceiveTest, ASilentInstrumentLeavesTheStoreAndKeepsTheTextOnScreen) {
    keep(kSong, 5, "Live", pattern(30, 9));
    store->Song.write(test_seam::key, 5).PUT(test_support::bytes("old"), test_support::bytes(padded("Mine")));
    const platform::ByteBuffer before = store->Song(5).DATA;
    RangeReceive::Dialog dialog(view);
    receiveSongFiveUnanswered(dialog);
    EXPECT_EQ(view.lastStatus(), "No answer from the instrument");
    EXPECT_EQ(store->Song(5).DATA, before);
    EXPECT_EQ(view.closed, 0) << "the text stays until the user closes";
    dialog.Cancel();
    EXPECT_EQ(view.closed, 1);
}

// A receive left unanswered leaves Start usable: the retry, with the instrument answering again,
// fills the store and closes the dialog as a receive does.
TEST_F(RangeReceiveTest, StartRetriesAReceiveLeftUnanswered) {
    keep(kSong, 5, "Live", pattern(30, 9));
    RangeReceive::Dialog dialog(view);
    receiveSongFiveUnanswered(dialog);
    ASSERT_EQ(view.lastStatus(), "No answer from the instrument");
    EXPECT_TRUE(view.startEnabled);
    EXPECT_FALSE(dialog.ReceiveStarted());

    instrument().faults.clear();
    instrument().received.clear();
    dialog.Start();
    EXPECT_FALSE(view.startEnabled);
    run(RangeReceive::kCloseDelayMs);
    EXPECT_EQ(asked(0x20), std::vector<std::string>{std::to_string(kSong) + " 5"});
    EXPECT_FALSE(store->Song(5).DATA.empty());
    EXPECT_EQ(view.closed, 1);
}

// Off line Start says at once that nothing can be received, and neither sends a request nor asks
// whether to request again, however long the dialog then stays; on line again, Start receives.
TEST_F(RangeReceiveTest, OffLineStartSaysAtOnceThatNothingCanBeReceived) {
    keep(kSong, 5, "Live", pattern(30, 9));
    RangeReceive::Dialog dialog(view);
    dialog.ShowMe(405, 0);
    dialog.FromChanged("5");
    dialog.ToChanged("5");
    MIDI_Module::Set_OnOffLine(false);
    dialog.Start();
    EXPECT_EQ(view.lastStatus(), InstrumentLink::OffLineText());
    for (int i = 0; i < 4; ++i) run(ClockWin::kTimerRRPeriodMs);
    EXPECT_TRUE(dialogs.questions.empty()) << dialogs.questions.front();
    EXPECT_TRUE(asked(0x20).empty());
    EXPECT_FALSE(dialog.ReceiveStarted());
    EXPECT_EQ(view.closed, 0);

    MIDI_Module::Set_OnOffLine(true);
    dialog.Start();
    run(RangeReceive::kCloseDelayMs);
    EXPECT_EQ(asked(0x20), std::vector<std::string>{std::to_string(kSong) + " 5"});
    EXPECT_EQ(view.closed, 1);
}

TEST_F(RangeReceiveTest, ADialogThatGoesMidwayIsNeverWrittenTo) {
    keep(kSong, 1, "One", pattern(30, 1));
    keep(kSong, 2, "Two", pattern(30, 2));
    {
        auto dialog = std::make_unique<RangeReceive::Dialog>(view);
        dialog->ShowMe(405, 0);
        dialog->FromChanged("1");
        dialog->ToChanged("2");
        dialog->Start();
    }
    EXPECT_EQ(io().PBar, nullptr);
    EXPECT_EQ(io().StatLab, nullptr);
    EXPECT_EQ(io().TimerTM, nullptr);
    EXPECT_FALSE(io().Receive_ON);
    run(RangeReceive::kCloseDelayMs);  // late answers reach an engine that writes nowhere
    EXPECT_EQ(view.closed, 0);
}

}  // namespace
}  // namespace range_dialog_test
