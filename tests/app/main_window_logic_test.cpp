// The main window's logic without a screen: the places of its panels by size and mode, the channel
// bar's arithmetic, what the window sends when it opens and becomes active (and when it must not),
// the close question, the mode switch and what the bars' buttons do.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/banks/main_window_layout.h"
#include "app/bars/channel_bar_layout.h"
#include "app/bars/main_bar_actions.h"
#include "app/main_window/main_window_events.h"
#include "app/shell/mode_change.h"
#include "app/shell/status_line.h"
#include "app_fixture.h"
#include "editing/banks/object_deleting.h"
#include "editing/core/state/edit_context.h"
#include "editing/program/display/mixer_channel_read.h"
#include "model/objects/store/object_store.h"
#include "params/parameter_state.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace {

using app_test::AppTest;
using namespace app::MainLayout;

// The bytes after F0 07 model device, in hexadecimal; the whole message for a universal one.
std::string hex(const platform::ByteBuffer& message) {
    // The size test comes first so that a message of one byte is never read at index 1.
    const bool universal = message.size() > 1 && message.u8(1) == 0x7E;
    std::string text;
    // Starting at 4 drops the header that the exclusive messages share, so F0 07 18 00 31 F7
    // becomes "31 F7", while F0 7E 7F 06 01 F7 keeps all six bytes. A non-universal message of
    // four bytes or fewer gives an empty text.
    for (std::size_t i = universal ? 0 : 4; i < message.size(); ++i) {
        // Two digits, the space and the terminating zero fill the four characters exactly.
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X ", message.u8(i));
        text += byte;
    }
    // Takes off the space after the last byte. The guard is needed because pop_back on an empty
    // string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

// Keeps the order of sending, so comparing the result with a list checks the number and order of
// the messages as well as their bytes.
std::vector<std::string> hexes(const test_support::SentMidi& sent) {
    std::vector<std::string> all;
    for (const auto& message : sent.messages) all.push_back(hex(message));
    return all;
}

// Expected messages in the form hex() gives them: without the four header bytes but with the
// closing F7.
const std::string kProgramMode = "30 F7";
const std::string kSetupMode = "31 F7";
const std::string kAskMasterVolume = "04 00 00 00 03 00 00 F7";
const std::string kAskMasterMidi = "04 00 00 00 00 00 00 F7";
const std::string kGetChannel = "33 F7";

// The Edit menu's contexts announced, in order.
class EditContexts final {
public:
    std::vector<int> contexts;
    // Declared after the vector, so the vector exists before the first change can arrive. The
    // callback holds this, so the object must stay where it was made while it listens.
    Subscription listening = changeHub().subscribe({Subject::EditContext},
                                                   [this](const Change& change) { contexts.push_back(change.value); });
};

// Takes the status line's place and records what it is told. The hub is given its address, so a
// test detaches it before it goes out of scope.
class StatusTexts final : public app::StatusLine {
public:
    void ShowStatus(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Window width and height, mode, whether the channel bar is open; the places expected after.
TEST(MainLayoutTest, ResizeLaysOutTheBarsAndThePanelOfTheMode) {
    struct Case {
        const char* what;
        int width, height, mode;
        bool channelBarOpen;
        Place program, setup, mainBar, bottomBar, channelBar;
    };
    // The bottom bar stands 20 above the window's end and the panel of the mode gets the height
    // less 40: 640 gives a bar at 620 and a panel of 600, 700 gives 680 and 660. At a height of 40
    // nothing is left, so the panel stays at 600. Resizing changes sizes but does not move a side
    // panel: in setup mode the setup panel grows to 1200 and still has its left at -400, since
    // placeForMode does the moving.
    const Case cases[] = {
        {"design size, program mode", 1009, 640, 0, false, {0, 20, 1009, 600, true}, {-400, 20, 400, 600, true},
         {0, 0, 1009, 22, true}, {0, 620, 1009, 20, true}, {118, -102, 140, 600, false}},
        {"setup mode: only the setup panel follows", 1200, 700, 1, false, {0, 20, 1009, 600, false},
         {-400, 20, 1200, 660, true}, {0, 0, 1200, 22, true}, {0, 680, 1200, 20, true}, {118, -102, 140, 67, false}},
        {"no height left keeps the panel's height", 1009, 40, 0, false, {0, 20, 1009, 600, true},
         {-400, 20, 400, 600, true}, {0, 0, 1009, 22, true}, {0, 20, 1009, 20, true}, {118, -102, 140, 67, false}},
        {"an open channel bar covers the window", 1300, 800, 0, true, {0, 20, 1300, 760, true},
         {-400, 20, 400, 600, true}, {0, 0, 1300, 22, true}, {0, 780, 1300, 20, true}, {118, -102, 1300, 800, true}},
        {"song mode leaves the program panel hidden", 1009, 640, 2, false, {0, 20, 1009, 600, false},
         {-400, 20, 400, 600, true}, {0, 0, 1009, 22, true}, {0, 620, 1009, 20, true}, {118, -102, 140, 67, false}},
    };
    for (const Case& c : cases) {
        // Fresh panels for each case, because the kept sizes are the starting ones and would
        // otherwise come from the case before.
        Panels panels;
        panels.SETCH.visible = c.channelBarOpen;
        ResizeMe(panels, c.width, c.height, c.mode);
        EXPECT_EQ(panels.BANKSPRG, c.program) << c.what;
        EXPECT_EQ(panels.SetupBank, c.setup) << c.what;
        EXPECT_EQ(panels.MainBar, c.mainBar) << c.what;
        EXPECT_EQ(panels.BottomBar, c.bottomBar) << c.what;
        EXPECT_EQ(panels.SETCH, c.channelBar) << c.what;
    }

    Panels narrow;
    // Left and window width are both 500, the boundary at which the width is still kept.
    narrow.BANKSPRG.left = 500;
    ResizeMe(narrow, 500, 640, 0);
    EXPECT_EQ(narrow.BANKSPRG.width, 1009) << "a width not beyond the panel's left keeps its width";
}

TEST(MainLayoutTest, WhileDraggingOnlyTheBottomBarFollows) {
    Panels panels;
    Resizing(panels, 800, 600);
    // Comparing whole Panels, with the bar at 600 - 20 = 580 as the one difference, also fails if
    // another panel moves.
    Panels expected;
    expected.BottomBar = {0, 580, 800, 20, true};
    EXPECT_EQ(panels, expected);
}

TEST(MainLayoutTest, TheModeSwitchParksOnePanelAndGivesTheOtherTheWindow) {
    Panels panels;
    panels.BottomBar.height = 110;  // a message of several lines
    placeForMode(panels, 1, 1100, 700);
    // The height is what the bars leave: 700 - 20 - 110 = 570.
    EXPECT_EQ(panels.SetupBank, (Place{0, 20, 1100, 570, true})) << "ends on the bottom bar";
    // The program panel is parked one window width to the right, hidden, with its own size
    // unchanged.
    EXPECT_EQ(panels.BANKSPRG, (Place{1100, 20, 1009, 600, false}));
    EXPECT_FALSE(panels.SETCH.visible);

    placeForMode(panels, 0, 1100, 700);
    EXPECT_EQ(panels.SetupBank.left, -1100) << "parked left by its own width";
    // Unlike the setup panel, the program panel is not cut to 570 by the tall bottom bar but keeps
    // its 600.
    EXPECT_EQ(panels.BANKSPRG, (Place{0, 20, 1100, 600, true}));
    EXPECT_EQ(panels.SETCH.left, 0);

    // Song mode places nothing, even when the window's size differs from the last call's.
    const Panels before = panels;
    placeForMode(panels, 2, 900, 600);
    EXPECT_EQ(panels, before);
}

TEST(ChannelBarLayoutTest, TheBarIsCentredButNeverLeftOf320) {
    using namespace app::ChannelBarLayout;
    // The bar is 267 wide, so (1200 - 267) / 2 = 466.5 truncates to 466. At 800 the centre would
    // be 266, so the minimum of 320 holds. The OK button stands 279 right of the bar's left: 466 +
    // 279 = 745.
    EXPECT_EQ(barLeft(1200), 466);
    EXPECT_EQ(okLeft(barLeft(1200)), 745);
    EXPECT_EQ(barLeft(800), 320);
    EXPECT_EQ(okLeft(barLeft(800)), 599);
    EXPECT_EQ(barLeft(908), 320) << "centred 320.5 truncates to 320";

    // Rows are 25 apart, with 3 more after each group of four: channel 3 is at 145 + 75 = 220 and
    // channel 4 at 220 + 28 = 248.
    const int tops[] = {145, 170, 195, 220, 248, 273, 298, 323, 351, 376, 401, 426, 454, 479, 504, 529};
    for (int channel = 0; channel < 16; ++channel) EXPECT_EQ(buttonTop(channel), tops[channel]) << channel;

    // Both ranges exclude their ends: x between 320 and 320 + 267 = 587, y between 115 and 115 +
    // 454 = 569.
    EXPECT_TRUE(insideBar(321, 116, 320));
    EXPECT_FALSE(insideBar(320, 200, 320)) << "the left edge line is outside";
    EXPECT_FALSE(insideBar(400, 115, 320)) << "the top edge line is outside";
    EXPECT_FALSE(insideBar(587, 200, 320)) << "the right edge line is outside";
    EXPECT_FALSE(insideBar(400, 569, 320)) << "the bottom edge line is outside";
}

TEST_F(AppTest, OpeningAnnouncesTheEditorAndAsksForTheMasterMidiSettings) {
    test_support::SentMidi sent;
    app::MainWindowEvents events;
    events.Event_Open();
    EXPECT_EQ(hexes(sent), (std::vector<std::string>{"F0 7E 7F 06 01 F7", kAskMasterMidi}));
}

TEST_F(AppTest, EachActivationResendsTheModeUnlessAPopUpHeldIt) {
    test_support::SentMidi sent;
    EditContexts contexts;
    app::MainWindowEvents events;
    ZR5Class store;
    // The edit state keeps a bare pointer to the local store, so the test sets it back to null
    // before the store is destroyed.
    editState().ZR5OBJ = &store;

    editState().ZR5_Mode = 1;
    // A value other than 0, so that the reset by the activation can be seen.
    transport().NRPN_1 = 9;
    events.Event_Activate();
    EXPECT_EQ(hexes(sent), (std::vector<std::string>{kSetupMode, kAskMasterVolume}));
    EXPECT_EQ(contexts.contexts, std::vector<int>{1});
    EXPECT_EQ(transport().NRPN_1, 0);

    // Every site that pops something up over the main window holds the activation that follows it.
    struct Site {
        const char* what;
        void (*popUp)();
    };
    const Site sites[] = {
        {"a pop-up menu over the main window", [] { (void)app::popUpOverMainWindow({{"Copy", 1}}); }},
        {"the delete question", [] { (void)Master_Module::COM_Delete_OBJ(138, 130); }},
        {"a site that holds it by hand", [] { app::holdNextActivation(); }},
    };
    for (const Site& site : sites) {
        sent.messages.clear();
        dialogs.questionAnswers = {1};
        site.popUp();
        ASSERT_TRUE(events.NoDump) << site.what;
        // Drops whatever the pop-up itself sent, so that the next check sees the activation alone.
        sent.messages.clear();
        transport().NRPN_1 = 9;
        // A held activation still resets NRPN_1 but sends nothing, and it uses the hold up, so the
        // activation after it sends again.
        events.Event_Activate();
        EXPECT_TRUE(sent.messages.empty()) << site.what;
        EXPECT_EQ(transport().NRPN_1, 0) << site.what;
        EXPECT_FALSE(events.NoDump) << site.what;
        events.Event_Activate();
        EXPECT_EQ(hexes(sent), (std::vector<std::string>{kSetupMode, kAskMasterVolume})) << site.what;
    }
    editState().ZR5OBJ = nullptr;
}

// The delete command tells every window that listens to it, so a list window listening after the
// main window does not take the main window's hold away.
TEST_F(AppTest, TheDeleteQuestionHoldsTheActivationWhateverElseListensToDeletes) {
    ZR5Class store;
    editState().ZR5OBJ = &store;
    app::MainWindowEvents events;
    int listWindowHeard = 0;
    // Subscribed after the main window's events, so that a later listener is there when the hold
    // is announced. The counter is declared first because the callback refers to it.
    const Subscription listWindow =
        changeHub().subscribe({Subject::MainWindowNoDump}, [&](const Change&) { ++listWindowHeard; });
    dialogs.questionAnswers = {1};
    (void)Master_Module::COM_Delete_OBJ(138, 130);
    EXPECT_TRUE(events.NoDump);
    EXPECT_EQ(listWindowHeard, 1);
    editState().ZR5OBJ = nullptr;
}

TEST_F(AppTest, TheCloseQuestionIsAskedUntilTheUserAgreesAndThenNotAgain) {
    app::MainWindowEvents events;
    editState().Pref_StartUp[2] = 0;
    // Answer 1 keeps the window open and 0 agrees to close. The fourth call has no answer prepared
    // because it must not ask.
    dialogs.questionAnswers = {1, 1, 0};
    EXPECT_TRUE(events.Event_CancelClose());
    EXPECT_TRUE(events.Event_CancelClose()) << "asked again";
    EXPECT_FALSE(events.Event_CancelClose());
    EXPECT_FALSE(events.Event_CancelClose());
    EXPECT_EQ(dialogs.questions.size(), 3u) << "no question once the user agreed";
}

TEST_F(AppTest, TheModeSwitchSendsTheModeAndItsRequestsEvenWhenTheModeStays) {
    test_support::SentMidi sent;
    Win_Manage_Module::Change_Mode(0);
    EXPECT_EQ(hexes(sent), (std::vector<std::string>{kProgramMode, kGetChannel, kAskMasterVolume}));
    sent.messages.clear();
    // The mode is already 0 here, and the same three messages are still sent.
    Win_Manage_Module::Change_Mode(0);
    EXPECT_EQ(sent.messages.size(), 3u);
    sent.messages.clear();
    Win_Manage_Module::Change_Mode(1);
    EXPECT_EQ(editState().ZR5_Mode, 1);
    EXPECT_EQ(hexes(sent), (std::vector<std::string>{kSetupMode, kAskMasterVolume}));
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(AppTest, SetupModeUnderGeneralMidiAsksFirstAndNoLeavesEverything) {
    test_support::SentMidi sent;
    // Value 18 is the General MIDI setting that the mode switch looks at, read back below as
    // MST_PAR[18].
    New_MasterModule::MasterValueWrites::put(test_seam::key, 18, 1);
    dialogs.questionAnswers = {1};
    Win_Manage_Module::Change_Mode(1);
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{Win_Manage_Module::kLeaveGeneralMidiQuestion});
    EXPECT_EQ(editState().ZR5_Mode, 0);
    EXPECT_TRUE(sent.messages.empty());

    dialogs.questionAnswers = {0};
    Win_Manage_Module::Change_Mode(1);
    EXPECT_EQ(parameterState().MST_PAR[18], 0);
    EXPECT_EQ(editState().ZR5_Mode, 0) << "half a second first";
    EXPECT_TRUE(sent.messages.empty()) << "off line the General MIDI value is not sent";
    // 499 and then 1 bracket the delay of 500 milliseconds: the mode must not change before it and
    // must have changed at its end.
    clock.advance(499);
    EXPECT_EQ(editState().ZR5_Mode, 0);
    clock.advance(1);
    EXPECT_EQ(editState().ZR5_Mode, 1);
    EXPECT_EQ(transport().Accept_Note, 3);
    EXPECT_EQ(hexes(sent), (std::vector<std::string>{kSetupMode, kAskMasterVolume}));

    sent.messages.clear();
    // Turned on again, so that the unchanged count of two questions shows that program mode does
    // not look at it.
    New_MasterModule::MasterValueWrites::put(test_seam::key, 18, 1);
    Win_Manage_Module::Change_Mode(0);
    EXPECT_EQ(dialogs.questions.size(), 2u) << "program mode asks nothing";
    EXPECT_EQ(transport().Accept_Note, 0);
    sent.messages.clear();
    Win_Manage_Module::Change_Mode(2);
    EXPECT_EQ(hexes(sent), std::vector<std::string>{kAskMasterVolume}) << "song mode sends only the request";
}

TEST_F(AppTest, TheModeBarsButtonsOpenTheirWindowsByIndex) {
    // The button index is not the mode number: button 0 opens mode 1 and button 1 opens mode 0. A
    // null call marks an index, out of range ones included, that must do nothing.
    const std::pair<int, const char*> cases[] = {
        {0, "Change_Mode 1"}, {1, "Change_Mode 0"}, {3, "Show MasterTab"}, {4, "Show MasterMid"},
        {5, "Show Master_AFX"}, {6, "Show MasterEQCOMP"}, {2, nullptr}, {7, nullptr}, {-1, nullptr},
    };
    for (const auto& [index, call] : cases) {
        windows.calls.clear();
        app::MainBarActions::SelectMode(index);
        EXPECT_EQ(windows.calls, call ? std::vector<std::string>{call} : std::vector<std::string>{}) << index;
    }
    windows.calls.clear();
    app::MainBarActions::ButMix_Click();
    EXPECT_EQ(windows.calls, std::vector<std::string>{"Show MixerP"});
}

TEST_F(AppTest, TheChannelBarsCommandsAndItsChannelButtons) {
    StatusTexts status;
    changeHub().attach<app::StatusLine>(&status);
    app::ChannelBarActions::BarButClick(0);
    app::ChannelBarActions::BarButClick(3);
    app::ChannelBarActions::BarButClick(2);
    app::ChannelBarActions::BarButClick(9);
    // Command 3 is given in mode 0 above and again in mode 2 here. The five clicks together may
    // open the mixer once.
    editState().ZR5_Mode = 2;
    app::ChannelBarActions::BarButClick(3);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"Show MixerP"}));  // Write goes to its dialog
    app::ChannelBarActions::BarButClick(1);  // the mixer's read of all channels, with the mixer closed
    // Command 1 leaves the mixer's read switched on and tells the status line nothing.
    EXPECT_TRUE(Mix_Module::Mix_Rec_ON());
    EXPECT_TRUE(status.texts.empty());
    changeHub().detach<app::StatusLine>(&status);
}

}  // namespace
