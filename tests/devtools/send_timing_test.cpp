// The parameter send timing test: the sweep of "Out Gain" and "Out Pan" over the 16 channels through
// the program-common descriptors, what goes out, the count and the time, the question before a run
// and the values put back at Stop, and the window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "devtools/developer_windows.h"
#include "devtools/send_timing_model.h"
#include "devtools/send_timing_window.h"
#include "editing/program/display/program_common_dispatch.h"
#include "midi/ports/port_state.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/dialogs/dialogs.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/window_clicks.h"
#include "support/write_seam.h"

namespace {

using SendTiming::SendTimingModel;
using test_support::SentNrpn;

// Drives the timing model by a manual clock and scripted dialog answers, so a run needs no real
// time and no user. Start asks its question, keeps the present gain (parameter 55) and pan (58) of
// the 16 channels and starts a timer; each tick then writes both parameters on every channel and
// counts 32 messages. Stop ends the timer and puts the kept values back. Tests read the results in
// three places: the stored program values, the captured MIDI messages and the model's label texts.
// Clock and dialogs are installed globally, so they must be in place before the model is made and
// taken out again afterwards.
class SendTimingTest : public ::testing::Test {
protected:
    SendTimingTest() {
        platform::setTimerFactory(&clock);
        platform::setDialogs(&dialogs);
        editState().offline = true;  // its name is old: true is on line
        Program_Banks_Module::MakeEditPrograms();
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::InstallProgramCommonDispatch();
        for (int c = 0; c < 16; ++c) {
            // Gives every channel its own pair, for example -13 and 3 on channel 3, so a value put
            // back on the wrong channel is noticed.
            setHeld(c, 55, -10 - c);
            setHeld(c, 58, c);
        }
        made = std::make_unique<SendTimingModel>([this] { return clock.now(); });
    }
    // The model goes first, while the clock behind its timer still exists. Then the global
    // pointers are cleared, because they point at members of this fixture that are about to be
    // destroyed.
    ~SendTimingTest() override {
        made.reset();
        platform::setDialogs(nullptr);
        platform::setTimerFactory(nullptr);
    }

    static int held(int channel, int parameter) {
        return parameterState().PRG_COM[static_cast<std::size_t>(channel)][static_cast<std::size_t>(parameter)];
    }
    static void setHeld(int channel, int parameter, int value) {
        New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, channel, parameter, value);
    }
    // The answer has to be queued before the action, which asks its question during the call. A
    // start during a run asks nothing and would leave the answer unused, so that case calls the
    // action directly.
    bool start(SendTimingModel& model) {
        dialogs.questionAnswers.push_back(SendTiming::kAskStart);
        return model.PushButton1_Action();
    }
    // With a period of 1 ms, n ticks also move the model's time on by n ms.
    void ticks(int n) { clock.advance(SendTiming::kTickPeriodMs * n); }

    platform::ManualClock clock;
    platform::ScriptedDialogs dialogs;
    test_support::SentMidi sent;
    // Made once the manual clock is installed, so that its timer is the clock's.
    std::unique_ptr<SendTimingModel> made;
    SendTimingModel& model() { return *made; }
};

TEST_F(SendTimingTest, StartAsksFirstAndADeclinedStartChangesNothing) {
    EXPECT_FALSE(model().PushButton1_Action());  // the first button, "Cancel", is the default
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_FALSE(model().running());
    // Passing time shows that the declined start left no timer running.
    ticks(3);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(held(0, 55), -10);
    EXPECT_EQ(model().NumS, "");
}

TEST_F(SendTimingTest, EachTickSetsGainAndPanOnEveryChannelThroughTheDescriptors) {
    ASSERT_TRUE(start(model()));
    EXPECT_EQ(SendTiming::kTickPeriodMs, 1);
    ticks(1);
    // 16 channels times two parameters make 32.
    EXPECT_EQ(model().NumS, "32");
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(held(c, 55), 1);
        EXPECT_EQ(held(c, 58), 1);
    }
    const std::vector<SentNrpn> got = test_support::readNrpn(sent.messages);
    ASSERT_EQ(got.size(), 32u);
    for (int c = 0; c < 16; ++c) {
        // Gain and pan alternate, so channel c owns entries 2c and 2c + 1. The last two numbers
        // carry the value as (high - 64) * 128 + low: 64 and 1 give 1.
        EXPECT_EQ(got[2 * c], (SentNrpn{c, 1, 0, 1, 0, 20, 64, 1}));
        EXPECT_EQ(got[2 * c + 1], (SentNrpn{c, 1, 0, 1, 0, 22, 64, 1}));
    }
    sent.messages.clear();
    // 160 messages over 16 channels are ten each: three for the pan and seven for the fully
    // addressed gain.
    ticks(1);  // every gain carries its full address, every pan only 114, 118 and 119
    EXPECT_EQ(sent.messages.size(), 160u);
    EXPECT_EQ(model().NumS, "64");
}

// An output that still holds what it was handed, as a JACK port does between its cycles.
class HoldingPort : public platform::MidiOutputPort {
public:
    // Keeps a reference to the test's flag, so the test can switch the state after handing the
    // port over. The flag must outlive the port.
    explicit HoldingPort(bool& holds) : holds_(holds) {}
    bool connect(const platform::MidiEndpoint&) override { return true; }
    void disconnect() override {}
    bool connected() const override { return true; }
    // Drops the message, since the test counts what goes out through the capture in sent.
    void send(const platform::MidiMessage&) override {}
    bool holding() const override { return holds_; }

private:
    bool& holds_;
};

TEST_F(SendTimingTest, ATickWaitsWhileThePortStillHoldsTheTicksBefore) {
    bool holds = false;
    portState().outport = std::make_unique<HoldingPort>(holds);
    ASSERT_TRUE(start(model()));
    ticks(1);
    EXPECT_EQ(model().NumS, "32");
    holds = true;
    sent.messages.clear();
    // The 50 ticks are skipped, not saved up: neither the count nor the stored values move, and
    // the first tick after the hold sends one ordinary round, going from 1 to 2.
    ticks(50);
    EXPECT_TRUE(sent.messages.empty()) << "nothing piles up in front of the port";
    EXPECT_EQ(model().NumS, "32");
    EXPECT_EQ(held(0, 55), 1);
    holds = false;
    ticks(1);
    EXPECT_EQ(model().NumS, "64");
    EXPECT_EQ(held(0, 55), 2);
    model().PushButton2_Action();
    // The port refers to the local flag, so it has to go before the test returns, and after Stop,
    // which still sends.
    portState().outport.reset();
}

TEST_F(SendTimingTest, TheSweepsWrapAtTheirEnds) {
    ASSERT_TRUE(start(model()));
    // Gain climbs by one per tick from 1, so the 25th tick would reach 25; it wraps to -96
    // instead. In the message that is (63 - 64) * 128 + 32 = -96.
    ticks(25);
    EXPECT_EQ(model().ValueQ, -96);
    const std::vector<SentNrpn> all = test_support::readNrpn(sent.messages);
    ASSERT_EQ(all.size(), 25u * 32u);
    EXPECT_EQ(all[all.size() - 2], (SentNrpn{15, 1, 0, 1, 0, 20, 63, 32}));  // the 25th tick's last gain
    sent.messages.clear();
    // 25 and 39 make 64 ticks. Pan would now be 64 and has wrapped to -63, sent as 63 and 65.
    ticks(39);
    EXPECT_EQ(model().valueP, -63);
    EXPECT_EQ(test_support::readNrpn(sent.messages).back(), (SentNrpn{15, 1, 0, 1, 0, 22, 63, 65}));
    EXPECT_EQ(held(7, 58), -63);
}

TEST_F(SendTimingTest, StopPutsTheKeptValuesBackAndTheNextRunCountsAfresh) {
    ASSERT_TRUE(start(model()));
    ticks(3);
    sent.messages.clear();
    model().PushButton2_Action();
    // The values from the fixture's constructor are back, and the messages checked below show that
    // they are also sent, not just stored.
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(held(c, 55), -10 - c);
        EXPECT_EQ(held(c, 58), c);
    }
    const std::vector<SentNrpn> back = test_support::readNrpn(sent.messages);
    ASSERT_EQ(back.size(), 32u);
    EXPECT_EQ(back[2].value(), -11);  // channel 1's gain
    sent.messages.clear();
    ticks(5);
    EXPECT_TRUE(sent.messages.empty());  // no tick after Stop
    EXPECT_EQ(model().NumS, "96");         // the labels keep their texts

    ASSERT_TRUE(start(model()));
    EXPECT_EQ(dialogs.questions.size(), 2u);  // asked again: the values are kept afresh
    ticks(1);
    EXPECT_EQ(model().NumS, "32");
    // Three ticks before Stop and one after it: the count began again at 32, but the sweep kept
    // its position.
    EXPECT_EQ(model().ValueQ, 4);  // the sweep goes on
    EXPECT_TRUE(model().PushButton1_Action());  // while running: no question, the count restarts
    EXPECT_EQ(dialogs.questions.size(), 2u);
    // A count that had not restarted would read 64 here.
    ticks(1);
    EXPECT_EQ(model().NumS, "32");
}

TEST_F(SendTimingTest, TheTimeCountsClockTicksSinceStart) {
    std::int64_t now = 1000;
    // Set before the start, so that the start time is taken from this clock. The manual clock
    // stands still, and the tick is called by hand.
    model().setClock([&now] { return now; });
    ASSERT_TRUE(start(model()));
    // At 60 clock ticks a second, 1500 ms are 90 ticks, and 90 / 60 gives 1.50.
    now += 1500;  // 90 clock ticks
    model().Timer1_Action();
    EXPECT_EQ(model().TimeS, "1.50 sec.");
    struct Case {
        double seconds;
        const char* text;
    };
    // One clock tick is 0.0167 seconds and rounds to 0.02; whole minutes are not split off, so
    // 125.25 stays in seconds.
    for (const Case& c : std::vector<Case>{{0, "0.00 sec."}, {1.0 / 60, "0.02 sec."}, {125.25, "125.25 sec."}})
        EXPECT_EQ(SendTiming::ElapsedText(c.seconds), c.text);
}

TEST_F(SendTimingTest, OffLineTheProgramsChangeAndNothingIsSent) {
    editState().offline = false;
    ASSERT_TRUE(start(model()));
    ticks(2);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(held(3, 55), 2);
    model().PushButton2_Action();
    // Stop restores the stored value off line too: -10 - 3 = -13.
    EXPECT_EQ(held(3, 55), -13);
}

TEST_F(SendTimingTest, TheWindowShowsItsLabelsAndClosingItEndsTheTest) {
    auto* w = qobject_cast<SendTiming::SendTimingWindow*>(Devtools::developerWindow("TestQPN"));
    ASSERT_NE(w, nullptr);
    Devtools::showDeveloperWindow("TestQPN");
    EXPECT_EQ(w->windowTitle(), "Test I/O QPN");
    EXPECT_EQ(w->size(), QSize(462, 126));
    EXPECT_EQ(w->findChild<QLabel*>("StaticText1")->text(), "Number of qpn messages sent: ");
    EXPECT_EQ(w->findChild<QLabel*>("StaticText2")->text(), "Time duration: ");
    EXPECT_EQ(w->NumS()->size(), QSize(192, 18));
    EXPECT_EQ(w->NumS()->text(), "");
    EXPECT_EQ(w->PushButton1()->text(), "Start");
    EXPECT_EQ(w->PushButton2()->text(), "Stop");
    EXPECT_GT(w->PushButton1()->x(), w->NumS()->geometry().right());  // Start right of NumS
    EXPECT_GT(w->PushButton2()->x(), w->TimeS()->geometry().right());
    EXPECT_GT(w->TimeS()->y(), w->NumS()->y());

    // The window brings its own model, so its time must be tied to the manual clock here to match
    // the ticks.
    w->model().setClock([this] { return clock.now(); });
    dialogs.questionAnswers.push_back(SendTiming::kAskStart);
    window_clicks::click(*w->PushButton1());
    // 300 ticks of 32 messages make 9600, and 300 ms are 18 clock ticks, or 0.30 seconds.
    ticks(300);
    EXPECT_EQ(w->NumS()->text(), "9600");
    EXPECT_EQ(w->TimeS()->text(), "0.30 sec.");
    EXPECT_TRUE(w->grab().save(window_clicks::shotPath("TestQPN.png")));

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Stop was never clicked, so closing alone has put back channel 5's gain, -10 - 5.
    EXPECT_EQ(held(5, 55), -15);
    // Discards what closing may have sent, so that a message found below could come only from a
    // timer still running.
    sent.messages.clear();
    ticks(3);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
