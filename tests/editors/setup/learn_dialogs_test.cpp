// The two learn dialogs' logic: how played keys and velocities make a range, what OK writes by tag
// (through the targets' controls, stored and sent; off line only stored), a key a control refuses
// dropped while the other is written, the target bar reached only while its page is open, and the
// close on leaving called off by coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/core/views/learn_dialog_views.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/setup_nrpn.h"
#include "editors/setup/learn/key_range_learn_model.h"
#include "editors/setup/learn/velocity_learn_model.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"

namespace learn_dialogs_test {
namespace {

using namespace LearnDialogs;

// Runs the models of both dialogs against recorders in place of widgets. ShowMe gives a tag, a
// channel, a zone or layer and a starting range, SetValue folds each played key or velocity into
// that range, and CloseMe writes it to the controls the tag stands for, returning false for a tag
// it does not take. What came of it is read from the window's records, the stored values, the
// messages sent and the range bar. The manual clock drives the delayed close, so no test waits in
// real time.
struct FakeWindow : VelocityWindow {
    std::vector<std::pair<int, int>> ranges;
    std::vector<std::string> played;
    std::vector<bool> hints;
    int closes = 0;
    void ShowRange(int low, int high) override { ranges.emplace_back(low, high); }
    void ShowUse(bool shown) override { hints.push_back(shown); }
    void ShowPlayed(const std::string& text) override { played.push_back(text); }
    void CloseWindow() override { ++closes; }
};

// Keeps every range it is given, so a test can tell one update from several as well as check the
// numbers.
struct Bar : LearnedRangeBar {
    std::vector<std::pair<int, int>> shown;
    void Set_Zone(int low, int high) override { shown.emplace_back(low, high); }
};

class LearnDialogsTest : public ::testing::Test {
protected:
    LearnDialogsTest() {
        // The clock has to be in place before a dialog is made, so that the delayed close runs on
        // it.
        platform::setTimerFactory(&clock);
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        // The tests write to zones 0, 1 and 2, so three blocks are needed.
        setup_in_edit_fixture::fill(editState().ZR5SET, "Learn", {setup_in_edit_fixture::zone(1),
                                                                   setup_in_edit_fixture::zone(2),
                                                                   setup_in_edit_fixture::zone(3)});
        editState().offline = true;  // on line
    }
    // The factory is a plain pointer to the clock member. It is cleared here, while the clock
    // still exists, because members are destroyed after this body.
    ~LearnDialogsTest() override { platform::setTimerFactory(nullptr); }
    // Taking the messages empties the record, so each call sees what was sent since the one
    // before.
    std::vector<test_support::SentNrpn> takeNrpn() { return test_support::takeNrpn(sent.messages); }
    static int stored(int zone, int n) { return New_SetupModule::SetupValue(zone, n); }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    FakeWindow window;
};

struct PairCase {
    const char* tag;
    std::vector<int> keys;
    // The range and the number of keys still waiting for a partner once all the keys are played.
    int low, high, count;
};

TEST_F(LearnDialogsTest, PlayedKeysMakeARangeInPairs) {
    const PairCase cases[] = {
        {"Szone", {72, 60}, 60, 72, 0},
        {"Szone", {60, 72}, 60, 72, 0},
        {"Szone", {64, 64}, 64, 64, 0},
        {"Szone", {60, 72, 50}, 60, 72, 1},  // 50 waits for its partner
        {"Szone", {50}, 10, 20, 1},           // one key leaves the range given
        {"S463", {50}, 50, 50, 0},            // the root note takes every key
        {"s463", {50, 70}, 70, 70, 0},
    };
    for (const PairCase& c : cases) {
        KeyRangeLearn learn(window);
        // The starting range 10 to 20 is in none of the played keys, so a result of 10 to 20 shows
        // that the range was left alone.
        learn.ShowMe(c.tag, 0, 1, 10, 20);
        // With 60, 72, 50 the second key completes 60 to 72 and sets Count back to 0; 50 then
        // raises it to 1 and leaves the range as it was.
        for (int key : c.keys) learn.SetValue(key);
        EXPECT_EQ(std::make_pair(learn.ValueL, learn.ValueH), std::make_pair(c.low, c.high)) << c.tag << " " << c.keys.size();
        EXPECT_EQ(learn.Count, c.count) << c.tag;
        // The window is shared by all the cases and its records pile up, so the last entry is the
        // one that belongs to this case.
        EXPECT_EQ(window.ranges.back(), std::make_pair(c.low, c.high)) << c.tag;
    }
}

TEST_F(LearnDialogsTest, TheHintShowsForEveryTagButTheZonePages) {
    KeyRangeLearn learn(window);
    // The zone page's tag counts in either case of its first letter, which is why the first two
    // hints are both false.
    for (const char* tag : {"Szone", "szone", "Lzone", "S432", "S466", "S468", "S463"}) learn.ShowMe(tag, 0, 0, 0, 0);
    EXPECT_EQ(window.hints, (std::vector<bool>{false, false, true, true, true, true, true}));
}

struct WriteCase {
    const char* tag;
    int low, high;  // controls written
    bool hasHigh;
    RangeBar bar;
};

TEST_F(LearnDialogsTest, OkWritesTheSetupTargetsThroughTheirControlsAndSetsTheOpenBar) {
    const WriteCase cases[] = {
        {"Szone", 17, 18, true, RangeBar::ZoneKeys},       {"S432", 1032, 1033, true, RangeBar::ArpeggiatorKeys},
        {"S466", 266, 267, true, RangeBar::RiffTrigger},   {"S468", 268, 269, true, RangeBar::RiffRelease},
        {"S463", 265, 0, false, RangeBar::RiffRoot},
    };
    for (const WriteCase& c : cases) {
        Bar bar;
        // The bar is registered under the case's own RangeBar number, and the registration ends
        // with the loop pass, so no earlier bar is still open in the next case.
        ScopedView<LearnedRangeBar> open(bar, static_cast<int>(c.bar));
        KeyRangeLearn learn(window);
        learn.ShowMe(c.tag, 0, 2, 30, 40);
        // The keys 62 and 48 sort to 48 to 62. The root note has no pair: 48 replaces 62 and
        // becomes both ends, so the low value is 48 for every tag.
        learn.SetValue(62);
        learn.SetValue(48);
        ASSERT_TRUE(learn.CloseMe()) << c.tag;
        const int low = 48;  // the root note takes the last key played
        EXPECT_EQ(stored(2, c.low), low) << c.tag;
        if (c.hasHigh) {
            EXPECT_EQ(stored(2, c.high), 62) << c.tag;
        }
        const auto messages = takeNrpn();
        EXPECT_EQ(messages.size(), c.hasHigh ? 2U : 1U) << c.tag;
        // Two controls may be written, but the bar is set once, with the finished range. For the
        // root note that is 48 to 48.
        EXPECT_EQ(bar.shown, (std::vector<std::pair<int, int>>{{learn.ValueL, learn.ValueH}})) << c.tag;
    }
}

TEST_F(LearnDialogsTest, OkWithoutAKeyWritesTheRangeGivenAndAnUnknownTagWritesNothing) {
    KeyRangeLearn learn(window);
    // No key follows, so the range to be written is the 36 to 96 given here.
    learn.ShowMe("Szone", 0, 1, 36, 96);
    ASSERT_TRUE(learn.CloseMe());
    EXPECT_EQ(stored(1, 17), 36);
    EXPECT_EQ(stored(1, 18), 96);
    EXPECT_EQ(takeNrpn().size(), 2U);

    // The same dialog is shown again with a new tag. The messages of the first close were taken
    // above, so an empty list here speaks for this close alone.
    learn.ShowMe("S999", 0, 1, 10, 20);
    EXPECT_FALSE(learn.CloseMe());
    EXPECT_TRUE(takeNrpn().empty());
    EXPECT_EQ(stored(1, 17), 36);
}

TEST_F(LearnDialogsTest, OffLineTheRangeIsStoredAndNothingSent) {
    editState().offline = false;
    KeyRangeLearn learn(window);
    learn.ShowMe("Szone", 0, 0, 0, 127);
    learn.SetValue(40);
    learn.SetValue(80);
    // Success means that the values were stored; being off line does not make the close fail.
    ASSERT_TRUE(learn.CloseMe());
    EXPECT_EQ(stored(0, 17), 40);
    EXPECT_EQ(stored(0, 18), 80);
    EXPECT_TRUE(sent.messages.empty());
}

// Stands in for the open layer page and notes which parameters it was told to redraw, in order.
struct LayerPage : New_ProgramModule::LayerPageControls {
    std::vector<int> redrawn;
    void Par_SetValueL(int parameter) override { redrawn.push_back(parameter); }
};

// "Lzone" is the layer row: keys 0..120 through the layer's controls on the given channel and
// layer. A learnt key above 120 is dropped while the other key is still written, and the open
// layer page redraws the key range the layer holds.
TEST_F(LearnDialogsTest, TheLayerTagWritesEachKeyTheLayerTakes) {
    Program_Banks_Module::MakeEditPrograms();  // the layer values are the program in edit's
    New_ProgramModule::Initialize_STSLAY();
    New_ProgramModule::InstallLayerValueHandlers();
    // This has to match the layer given to ShowMe below for the page to be showing the layer that
    // is written.
    editState().CUR_LAYER = 1;  // the layer the page shows
    LayerPage page;
    ScopedView<New_ProgramModule::LayerPageControls> open(&page);
    // A reference into the live table, channel 3 and layer 1, so the checks after each close see
    // the values as they then stand.
    const auto& keys = tablesState().PRG_LAY[3][1];
    KeyRangeLearn learn(window);
    learn.ShowMe("Lzone", 3, 1, 0, 120);
    learn.SetValue(70);
    learn.SetValue(30);
    ASSERT_TRUE(learn.CloseMe());
    EXPECT_EQ(keys[106], 30);
    EXPECT_EQ(keys[107], 70);
    EXPECT_EQ(takeNrpn().size(), 2U);
    // The low key, 106, is written and redrawn before the high key, 107, although 70 was played
    // first.
    EXPECT_EQ(page.redrawn, (std::vector<int>{106, 107}));

    page.redrawn.clear();
    // Closing leaves the dialog usable with its tag and target, so a new pair can start without
    // another ShowMe. The pair is 20 to 125, and each end is offered to its control separately.
    learn.SetValue(20);
    learn.SetValue(125);
    ASSERT_TRUE(learn.CloseMe());
    EXPECT_EQ(keys[106], 20);
    EXPECT_EQ(keys[107], 70) << "the key above 120 is dropped";
    const auto messages = takeNrpn();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].value(), 20);
    EXPECT_EQ(page.redrawn, (std::vector<int>{106}));
}

TEST_F(LearnDialogsTest, ADraggedWidgetRangeReplacesThePlayedOne) {
    KeyRangeLearn learn(window);
    learn.ShowMe("Szone", 0, 0, 0, 127);
    learn.SetValue(60);
    learn.SetValue(72);
    // The drag comes after a complete pair, so 24 to 100 has to replace 60 to 72 rather than widen
    // it.
    learn.KeyZone_ValueChanged(24, 100);
    ASSERT_TRUE(learn.CloseMe());
    EXPECT_EQ(stored(0, 17), 24);
    EXPECT_EQ(stored(0, 18), 100);
}

TEST_F(LearnDialogsTest, TheRouterReachesADialogOnlyWhileItIsActive) {
    KeyRangeLearn learn(window);
    learn.ShowMe("S463", 0, 0, 0, 0);
    // Showing the dialog does not subscribe it; that waits for the activation.
    EXPECT_FALSE(changeHub().isSubscribed(Subject::LearnNote));
    learn.Event_Activate();
    ASSERT_TRUE(changeHub().isSubscribed(Subject::LearnNote));
    // The last number is the played key. The root note tag takes a single key, so one notification
    // is enough to change the range.
    changeHub().notify({Subject::LearnNote, kAny, kAny, kAny, 55});
    EXPECT_EQ(learn.ValueL, 55);
    learn.Event_Close();
    EXPECT_FALSE(changeHub().isSubscribed(Subject::LearnNote));
}

TEST_F(LearnDialogsTest, LeavingClosesAfter200MsUnlessTheDialogIsActiveAgain) {
    KeyRangeLearn learn(window);
    learn.Event_Activate();
    learn.Event_Deactivate();
    clock.advance(100);
    // The close was due at 200 ms and this comes at 100. Advancing to 400 then shows that the
    // pending close was dropped and not merely delayed.
    learn.Event_Activate();  // back within the delay: the close is called off
    clock.advance(300);
    EXPECT_EQ(window.closes, 0);
    learn.Event_Deactivate();
    // One step short of the delay and then the last millisecond fix the limit at exactly 200 ms.
    clock.advance(199);
    EXPECT_EQ(window.closes, 0);
    clock.advance(1);
    EXPECT_EQ(window.closes, 1);
}

// One played velocity with the range and the text expected straight after it, so each intermediate
// state is checked and not just the last.
struct VelocityStep {
    int velocity;
    int low, high;
    const char* shown;
};

// The first velocity sets both ends and the second can only raise the high one: 80 then 60 stays
// at 80 to 80, though the text says "Hi 60". After a pair the next velocity starts again, so 50
// following 80 and 110 gives 50 to 50. A 0 changes neither the range nor whose turn it is.
TEST_F(LearnDialogsTest, PlayedVelocitiesSetTheLowEndThenWidenUpwards) {
    const std::vector<std::vector<VelocityStep>> runs = {
        {{80, 80, 80, "Low 80"}, {110, 80, 110, "Hi 110"}, {50, 50, 50, "Low 50"}},
        {{80, 80, 80, "Low 80"}, {60, 80, 80, "Hi 60"}},
        {{80, 80, 80, "Low 80"}, {0, 80, 80, "Low 80"}, {100, 80, 100, "Hi 100"}},  // 0: a key released
    };
    for (const auto& run : runs) {
        VelocityLearn learn(window);
        learn.ShowMe("Szone", 0, 0, 1, 127);
        for (const VelocityStep& s : run) {
            learn.SetValue(s.velocity);
            EXPECT_EQ(window.ranges.back(), std::make_pair(s.low, s.high)) << s.velocity;
            EXPECT_EQ(window.played.back(), s.shown);
        }
    }
}

// The velocity range goes through controls 34 and 35 like every zone edit: stored in the setup
// values and the setup marked changed, not only sent.
TEST_F(LearnDialogsTest, VelocityOkStoresAndSendsTheZonesVelocityRange) {
    Bar bar;
    ScopedView<LearnedRangeBar> open(bar, static_cast<int>(RangeBar::ZoneVelocity));
    VelocityLearn learn(window);
    learn.ShowMe("Szone", 0, 2, 1, 127);
    // A single velocity sets both ends, so OK writes 90 to both controls and the starting range 1
    // to 127 is gone.
    learn.SetValue(90);
    ASSERT_TRUE(learn.CloseMe());
    EXPECT_EQ(stored(2, 34), 90);
    EXPECT_EQ(stored(2, 35), 90);
    EXPECT_EQ(editState().SetupHasChanged, 1);
    const auto messages = takeNrpn();
    ASSERT_EQ(messages.size(), 2U);
    // The message's sub number is the zone, here 2, and the low end is sent first.
    EXPECT_EQ(messages[0].sub, 2);
    EXPECT_EQ(messages[0].value(), 90);
    EXPECT_EQ(bar.shown, (std::vector<std::pair<int, int>>{{90, 90}}));

    // The velocity dialog does not take the layer tag: the close returns false and the zone keeps
    // the 90 stored before.
    VelocityLearn other(window);
    other.ShowMe("Lzone", 0, 2, 5, 6);
    EXPECT_FALSE(other.CloseMe());
    EXPECT_EQ(stored(2, 34), 90);
}

}  // namespace
}  // namespace learn_dialogs_test
