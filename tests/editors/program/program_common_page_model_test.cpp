// The program common page's logic without a screen: its button table, the panel switch, the redraw
// routing with the monophonic and portamento visibility, DisplayProg's order, the layer menus, the
// activation with its deferred request, and the overlay's saved positions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/program/common/program_common_page_model.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/notices/request_refusal.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/addresses/program_common_addresses.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "platform/events/timer.h"
#include "support/fakes/page_status_line.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace {

using namespace ProgramCommonPage;
using ProgramCommonPage::PageModel;  // the layer page tests of the batch see LayerPage's PageModel too
using Log = std::vector<std::string>;

// Turns each call on the two panels into a short line in one shared log, so a test can check the
// order of redraws and visibility changes across both panels. There is a visibility call for the
// common panel only, so hiding an FX control can leave no line here.
struct RecordingPanels : CommonPanelTargets {
    Log log;
    void FxInitialize(bool skinOn) override { log.push_back("fxinit " + std::to_string(skinOn)); }
    void FxSetValue(int n) override { log.push_back("fx " + std::to_string(n)); }
    void ComSetValue(int n) override { log.push_back("com " + std::to_string(n)); }
    void ComSetVisible(int n, bool v) override { log.push_back("vis " + std::to_string(n) + (v ? " on" : " off")); }
};

// Stands in for the windows and menus the page opens, and logs each command with its arguments.
// PopProgComEdit drops its coordinates, so a test on the Edit button sees just the channel.
struct RecordingCommonPageCommands : ProgramCommonCommands {
    Log log;
    void add(const std::string& s) { log.push_back(s); }
    void PopProgComFile(int ch, int x, int y) override { add("file " + std::to_string(ch) + " " + std::to_string(x) + " " + std::to_string(y)); }
    void PopProgComEdit(int ch, int, int) override { add("edit " + std::to_string(ch)); }
    void ShowControls() override { add("controls"); }
    void ShowKeyZones() override { add("keyzones"); }
    void ShowLayerMixer(int last) override { add("mixer " + std::to_string(last)); }
    void ShowLayerMonitor() override { add("monitor"); }
    void CloseLayerTools() override { add("close tools"); }
    void ShowModEdit(int w, int h) override { add("modedit " + std::to_string(w) + "x" + std::to_string(h)); }
    void ShowProgramInfo() override { add("info"); }
    void HandlerPopUpOne(int ch, int layer, int item) override {
        add("layer " + std::to_string(ch) + " " + std::to_string(layer) + " " + std::to_string(item));
    }
};

// Runs the page model on a hand-driven clock with both of its outward sides recorded. The
// parameter table, edit state, transport and change hub are reached through global accessors, so
// they are not members of the fixture, and a test sets the channel or line state it depends on.
class ProgramCommonPageModel : public ::testing::Test {
protected:
    // The clock is installed and the descriptors are set up before the page is built, so timers
    // the page asks for come from the manual clock and Par_SetValueC finds its table filled.
    ProgramCommonPageModel() {
        platform::setTimerFactory(&clock);
        New_ProgramModule::Initialize_STSCOM_zr5();
        changeHub().attach<ProgramCommonCommands>(&commands);
        page = std::make_unique<PageModel>(&panels);
    }
    // The page goes first, while the clock is still the timer factory. Left to member destruction,
    // it would go after the factory had been cleared.
    ~ProgramCommonPageModel() override {
        page.reset();
        platform::setTimerFactory(nullptr);
    }
    // Writes to whichever channel CUR_CHANNEL names at the time of the call, so a test that
    // changes the channel has to do so before it sets values.
    static void setCommon(int p, int v) { New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, editState().CUR_CHANNEL, p, v); }
    // The index is cast without a check, so p must be a real parameter number: -1 would turn into
    // a huge index.
    static bool visible(int p) { return parameterState().STSCOM[static_cast<std::size_t>(p)].Visible; }
    // Returns what was logged since the last call and empties the log. Calling it and ignoring the
    // result discards the noise of a test's setup.
    Log panelsNow() { Log out = panels.log; panels.log.clear(); return out; }

    // Declared ahead of the page, as are the two recorders, because members are destroyed in
    // reverse order and the page uses all three.
    platform::ManualClock clock;
    RecordingPanels panels;
    RecordingCommonPageCommands commands;
    std::unique_ptr<PageModel> page;
};

// The table's order is part of the check and is not the order of the indexes: "Write" (5) stands
// before "Common" (3). The two negative indexes mark the buttons that have click methods of their
// own instead of going through ButC_Click.
TEST(ProgramCommonPageTables, ButtonTableHoldsTheTwelveElementsTheModButtonAndTheInfoButton) {
    const auto& t = buttonTable();
    Log captions;
    for (const ButtonSpec& b : t) captions.push_back(std::to_string(b.index) + " " + b.caption);
    EXPECT_EQ(captions, (Log{"0 File", "1 Edit", "5 Write", "3 Common", "2 Prog FX", "4 Controls", "7 K-Zones",
                             "6 Add", "10 Remove", "11 LM", "13 Duplic.", "8 Layer Mixer", "-1 Edit Mod Sources",
                             "-2 INFO"}));
    // Each colour is folded into one number: 35, 35, 35 gives 3885, 15, 30, 50 gives 1850 and 20,
    // 30, 25 gives 2325. The index test in the second branch sends a negative-index button at 222
    // or further right to the last colour, even when it stands left of 740.
    for (const ButtonSpec& b : t) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.notCentered, std::string(b.caption) == "Common" || std::string(b.caption) == "LM");
        // Colour by row of the band: program commands grey, panel commands blue, layer commands green.
        if (b.left < 222) EXPECT_EQ(b.RC * 100 + b.GC * 10 + b.BC, 35 * 100 + 35 * 10 + 35);
        else if (b.left < 740 && b.index >= 0) EXPECT_EQ(b.RC * 100 + b.GC * 10 + b.BC, 15 * 100 + 30 * 10 + 50);
        else EXPECT_EQ(b.RC * 100 + b.GC * 10 + b.BC, 20 * 100 + 30 * 10 + 25);
    }
    // Subscripts here are places in the table, not button indexes: t[8] is "Remove" with index 10,
    // and t[11] is "Layer Mixer" with index 8.
    EXPECT_EQ(t[8].left, 804); EXPECT_EQ(t[8].width, 52); EXPECT_STREQ(t[8].tooltip, "Remove layer");
    EXPECT_EQ(t[11].top, 31); EXPECT_EQ(t[11].width, 84);
}

TEST_F(ProgramCommonPageModel, OpeningPlacesTheCommonPanelAndTheButtonsSwitchWithoutToggling) {
    page->Event_Open();
    EXPECT_EQ(page->PrgCOMM_Win, 1);
    EXPECT_EQ(page->CMN_Com, (Place{12, 60, 900, 100, true}));
    EXPECT_FALSE(page->CMN_FX.visible);
    // A negative bottom edge means the whole panel lies above the window, so it would not show
    // even if its visible flag were ignored.
    EXPECT_LT(page->CMN_FX.top + page->CMN_FX.height, 0) << "the other panel lies outside the window";

    for (int click = 0; click < 2; ++click) {  // "Prog FX" twice: the FX panel stays
        page->ButC_Click(2, 0, 0, {});
        EXPECT_EQ(page->CMN_FX, (Place{12, 60, 820, 100, true}));
        EXPECT_FALSE(page->CMN_Com.visible);
        EXPECT_LT(page->CMN_Com.left, 0);
    }
    page->ButC_Click(3, 0, 0, {});
    EXPECT_TRUE(page->CMN_Com.visible);
    EXPECT_FALSE(page->CMN_FX.visible);
}

// Parameter 102 rules 103, 104 and 199. Parameters 105 and 38 need both 102 and 104 on, so with
// 102 at 1 and 104 at 0 three of the five show, and with 102 at 0 none does, whatever 104 holds.
TEST_F(ProgramCommonPageModel, MonophonicAndPortamentoRuleTheirDependentControls) {
    const std::vector<int> dependents{103, 104, 105, 199, 38};
    struct Case { int mono, porta, changed; std::vector<int> shown; };
    const std::vector<Case> cases{
        {0, 1, 102, {}},
        {0, 0, 102, {}},
        {1, 0, 102, {103, 104, 199}},
        {1, 1, 102, {103, 104, 105, 199, 38}},
        {1, 1, 104, {103, 104, 105, 199, 38}},
        {1, 0, 104, {103, 104, 199}},
        {0, 1, 104, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mono " + std::to_string(c.mono) + " porta " + std::to_string(c.porta) + " changed " + std::to_string(c.changed));
        // For a change of 104 all five start shown, so 105 and 38 have to be hidden actively when
        // portamento is off. For a change of 102 they start hidden and have to be shown. The next
        // line then puts 103, 104 and 199 in step with the monophonic value.
        for (int p : dependents) page->Par_SetVisibleC(p, c.changed == 104);  // start from the other state where it matters
        page->Par_SetVisibleC(103, c.mono != 0); page->Par_SetVisibleC(104, c.mono != 0); page->Par_SetVisibleC(199, c.mono != 0);
        setCommon(102, c.mono);
        setCommon(104, c.porta);
        // Drops the lines logged by the visibility setup above. Without this the front of the log
        // would not be the redraw checked at the end of the loop.
        panelsNow();
        page->Par_SetValueC(c.changed);
        for (int p : dependents) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), p) != c.shown.end();
            EXPECT_EQ(visible(p), expected) << p;
        }
        const Log log = panelsNow();
        ASSERT_FALSE(log.empty());
        // The changed control is redrawn before its dependents are shown or hidden.
        EXPECT_EQ(log.front(), "com " + std::to_string(c.changed));
    }
}

TEST_F(ProgramCommonPageModel, RedrawsGoToThePanelOfTheGroupAndOtherGroupsChangeNothing) {
    struct Case { int parameter; Log expected; };
    const std::vector<Case> cases{
        {37, {"com 37"}},    // group 112
        {100, {"com 100"}},  // group 100
        {8, {"com 8"}},      // group 110
        {86, {"fx 86"}},     // group 122
        {41, {}},            // 114 controller assignments
        {61, {}},            // 117 ASR
        {63, {}},            // 118 ASR
        {71, {}},            // 124 LFO
        {210, {}},           // 125 virtual parameters
        {0, {}},             // no descriptor
        {-1, {}}, {5000, {}},
    };
    // The whole log is compared, so a redraw sent to both panels, or sent twice, fails as well.
    // The numbers -1 and 5000 lie outside the table and must be ignored without a call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        page->Par_SetValueC(c.parameter);
        EXPECT_EQ(panelsNow(), c.expected);
    }
    // Hiding a control of a group the panel does not draw only sets the flag.
    page->Par_SetVisibleC(86, false);
    EXPECT_FALSE(visible(86));
    EXPECT_TRUE(panelsNow().empty());
}

TEST_F(ProgramCommonPageModel, DisplayProgRedrawsTheFxPanelThenTheCommonPanelInOrder) {
    // Both switches are on so that the five dependent controls end up visible, which the last loop
    // checks.
    setCommon(102, 1);
    setCommon(104, 1);
    page->DisplayProg(0);
    Log values;
    // Visibility lines come in between the redraws and are left out, so the list below pins the
    // order of the redraws alone.
    for (const std::string& line : panelsNow()) {
        if (line.rfind("vis", 0) != 0) values.push_back(line);
    }
    EXPECT_EQ(values, (Log{"fx 84", "fx 96", "fx 108", "fx 176", "fx 177", "fx 86", "fx 87", "fx 90", "fx 91", "fx 83",
                           "fx 186", "fx 187", "fx 95", "fx 107", "com 37", "com 53", "com 38", "com 100", "com 102",
                           "com 103", "com 104", "com 105", "com 199", "com 55", "com 58", "com 57", "com 8", "com 40"}));
    for (int p : {103, 104, 105, 199, 38}) EXPECT_TRUE(visible(p)) << p;
}

// A menu tag is 100 plus the layer's zero-based place, while the text counts from 1. The first
// layer is "1" with tag 100, and the thirty-second is "32" with tag 131.
TEST_F(ProgramCommonPageModel, LayerMenusListEveryLayerAndRunTheChosenAction) {
    const std::vector<std::string> one{"Grand"};
    EXPECT_EQ(test_support::entriesOf(layerMenuItems("Remove ", one)), (test_support::MenuEntries{{"Remove 1 Grand", 100}}));
    std::vector<std::string> full(32, "L");
    const auto items = layerMenuItems("Duplicate ", full);
    ASSERT_EQ(items.size(), 32u);
    EXPECT_EQ(items.back().text, "Duplicate 32 L");
    EXPECT_EQ(items.back().tag, 131);

    editState().CUR_CHANNEL = 3;
    test_support::ScriptedMenus menus;
    // The answers are used up in order, one for each menu opened. With two layers just 100 and 101
    // are valid, so the first three clicks do nothing. Then 101 removes layer 1 with item 5, and
    // 100 duplicates layer 0 with item 9.
    menus.dialogs.menuAnswers = {std::nullopt, 99, 133, 101, 100};
    for (int i = 0; i < 3; ++i) page->ButC_Click(10, 0, 0, {"A", "B"});  // no choice, tags out of range
    EXPECT_TRUE(commands.log.empty());
    page->ButC_Click(10, 0, 0, {"A", "B"});
    page->ButC_Click(13, 0, 0, {"A", "B"});
    EXPECT_EQ(commands.log, (Log{"layer 3 1 5", "layer 3 0 9"}));
}

TEST_F(ProgramCommonPageModel, ButtonsReachTheirWindows) {
    editState().CUR_CHANNEL = 2;
    page->ButC_Click(0, 57, 50, {});
    page->ButC_Click(1, 0, 0, {});
    page->ButC_Click(4, 0, 0, {});
    page->ButC_Click(7, 0, 0, {});
    // The mixer is given the last layer's zero-based number, so three names give "mixer 2".
    page->ButC_Click(8, 0, 0, {"A", "B", "C"});
    page->ButC_Click(11, 0, 0, {});
    // Index 12 has no entry in the button table, and the click must pass without a command: seven
    // clicks leave six lines.
    page->ButC_Click(12, 0, 0, {});
    EXPECT_EQ(commands.log, (Log{"file 2 57 50", "edit 2", "controls", "keyzones", "mixer 2", "monitor"}));
}

TEST_F(ProgramCommonPageModel, ActivationAsksForTheProgramAfter50msUnlessNoDump) {
    test_support::SentMidi sent;
    page->Event_Open();
    transport().NRPN_1 = 7;
    // A negative channel is brought to 0 by the activation, before the request is made.
    editState().CUR_CHANNEL = -3;
    ASSERT_TRUE(page->Event_Activate());
    EXPECT_EQ(editState().CUR_CHANNEL, 0);
    EXPECT_EQ(transport().Accept_Note, 1);
    EXPECT_EQ(transport().NRPN_1, 0);
    // One millisecond short of the delay nothing may have been sent. The next step reaches exactly
    // 50.
    clock.advance(49);
    EXPECT_TRUE(sent.messages.empty());
    clock.advance(1);
    EXPECT_EQ(sent.messages.size(), 2u) << "the common block and the layer summary";

    sent.messages.clear();
    page->ButC_Click(0, 0, 0, {});  // the File menu, opened and dismissed, still skips the next request
    EXPECT_TRUE(page->NoDump);
    ASSERT_TRUE(page->Event_Activate());
    // NoDump works once: the activation that skips its request also clears it, so the activation
    // after that asks again.
    EXPECT_FALSE(page->NoDump);
    clock.advance(500);
    EXPECT_TRUE(sent.messages.empty());
    ASSERT_TRUE(page->Event_Activate());
    clock.advance(50);
    EXPECT_EQ(sent.messages.size(), 2u);

    page->Event_Deactivate();
    EXPECT_EQ(transport().Accept_Note, 0);
}

// Keeps each text in order, including the empty one, which is how the page takes a message back.
struct RecordingPlace : StatusLabel {
    void SetText(const std::string& text) override { texts.push_back(text); }
    Log texts;
};

// On line the page waits for the common block it asked for: when none comes within the answer
// time-out the page's own place says so, and the pages' shared status line hears nothing; the
// reply, late, takes the text back. A reply in time says nothing. Off line nothing waits.
TEST_F(ProgramCommonPageModel, AnUnansweredRequestIsToldOnThePage) {
    test_support::RecordingPageStatusLine line;
    test_support::SentMidi sent;
    RecordingPlace place;
    page->answerStatus = &place;
    page->Event_Open();
    constexpr int kRequestDelay = 50;
    const int timeout = RequestTransaction::kAnswerTimeoutMs;

    MIDI_Module::Set_OnOffLine(true);
    ASSERT_TRUE(page->Event_Activate());
    // The answer time-out starts when the request leaves, not at the activation, so the message is
    // due at the sum of the two delays and not a millisecond earlier.
    clock.advance(kRequestDelay + timeout - 1);
    EXPECT_TRUE(place.texts.empty());
    clock.advance(1);
    EXPECT_EQ(place.texts, Log{"No answer from the instrument"});
    EXPECT_TRUE(line.texts.empty()) << "not in the line that other windows' replies and messages take";
    page->DisplayProg(0);  // the reply, late
    EXPECT_EQ(place.texts, (Log{"No answer from the instrument", ""}));

    place.texts.clear();
    ASSERT_TRUE(page->Event_Activate());
    clock.advance(kRequestDelay);
    // A reply in time ends the wait. It also writes no empty text, since there was no message to
    // take back.
    page->DisplayProg(0);  // the reply
    clock.advance(timeout);
    EXPECT_TRUE(place.texts.empty());

    MIDI_Module::Set_OnOffLine(false);
    ASSERT_TRUE(page->Event_Activate());
    clock.advance(kRequestDelay + timeout);
    EXPECT_TRUE(place.texts.empty());
}

// The page's no-answer text stays until the page's own reply or its next request: the next request
// takes it back as it leaves (on line the time-out says it again; off line nothing waits), and a
// request the File menu's dialogs skip leaves it as it is.
TEST_F(ProgramCommonPageModel, ThePagesNoAnswerGoesWithItsNextRequest) {
    test_support::SentMidi sent;
    RecordingPlace place;
    page->answerStatus = &place;
    page->Event_Open();
    const int timeout = RequestTransaction::kAnswerTimeoutMs;
    MIDI_Module::Set_OnOffLine(true);
    ASSERT_TRUE(page->Event_Activate());
    clock.advance(kDreqMs + timeout);
    ASSERT_EQ(place.texts, Log{"No answer from the instrument"});

    // Sets NoDump, so the next activation sends nothing. The unchanged list below shows that the
    // old message is then neither cleared nor repeated.
    page->ButC_Click(ProgramCommonPage::kButFile, 0, 0, {});
    ASSERT_TRUE(page->Event_Activate());  // back from the File menu: no request
    clock.advance(kDreqMs + timeout);
    EXPECT_EQ(place.texts, Log{"No answer from the instrument"});

    ASSERT_TRUE(page->Event_Activate());
    clock.advance(kDreqMs);
    EXPECT_EQ(place.texts, (Log{"No answer from the instrument", ""}));
    clock.advance(timeout);
    EXPECT_EQ(place.texts, (Log{"No answer from the instrument", "", "No answer from the instrument"}));

    MIDI_Module::Set_OnOffLine(false);
    ASSERT_TRUE(page->Event_Activate());
    clock.advance(kDreqMs + timeout);
    // The request takes the repeated message back off line too, and as no wait is started the
    // empty text stays the last one.
    EXPECT_EQ(place.texts.back(), "") << "off line";
}

// The instrument's refusal of the request is told at once, and the time-out adds nothing.
TEST_F(ProgramCommonPageModel, ARefusedRequestIsToldAtOnceWithItsReason) {
    test_support::SentMidi sent;
    RecordingPlace place;
    page->answerStatus = &place;
    page->Event_Open();
    MIDI_Module::Set_OnOffLine(true);
    ASSERT_TRUE(page->Event_Activate());
    // The refusal has to come while the request is waiting for its answer, so the clock is first
    // moved past the send delay.
    clock.advance(50);  // the request leaves
    RequestRefusal::Tell("Error  ID#1 D: 2 M: 0 S: 0 I: 0 F: 8");
    EXPECT_EQ(place.texts, Log{"Error  ID#1 D: 2 M: 0 S: 0 I: 0 F: 8"});
    clock.advance(RequestTransaction::kAnswerTimeoutMs);
    EXPECT_EQ(place.texts, Log{"Error  ID#1 D: 2 M: 0 S: 0 I: 0 F: 8"});
    page->DisplayProg(0);  // a later reply takes it back
    EXPECT_EQ(place.texts.back(), "");
    // The line state is set through a static call and does not belong to the fixture, so it is put
    // back for the tests that follow.
    MIDI_Module::Set_OnOffLine(false);
}

TEST_F(ProgramCommonPageModel, AnOrganProgramHidesThePageWithoutARequest) {
    test_support::SentMidi sent;
    page->Event_Open();
    editState().CUR_CHANNEL = 5;
    // The mode is kept per channel and is set for the current one. The activation then returns
    // false, and no request turns up even after ten times the delay.
    editState().QH7_MODE[5] = true;
    EXPECT_FALSE(page->Event_Activate());
    clock.advance(500);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ProgramCommonPageModel, AddingALayerReReadsTheProgramAndAnEditOfMonophonicToo) {
    test_support::SentMidi sent;
    page->Event_Open();
    page->ButC_Click(6, 0, 0, {"A"});
    // Item 8 is the add action, beside 5 for remove and 9 for duplicate.
    EXPECT_EQ(commands.log, Log{"layer 0 0 8"});
    clock.advance(50);
    EXPECT_EQ(sent.messages.size(), 2u);

    sent.messages.clear();
    ASSERT_TRUE(changeHub().isSubscribed(Subject::CommonReRequest));
    // Another part of the program can ask for a re-read through the hub. It goes through the same
    // 50 ms delay and sends the same two messages.
    changeHub().notify({Subject::CommonReRequest});
    clock.advance(50);
    EXPECT_EQ(sent.messages.size(), 2u);

    page->Event_Close();
    EXPECT_EQ(page->PrgCOMM_Win, 0);
    EXPECT_FALSE(changeHub().isSubscribed(Subject::CommonReRequest)) << "the closed page re-reads nothing";
    EXPECT_EQ(commands.log.back(), "close tools");
}

TEST_F(ProgramCommonPageModel, TheOverlayHoldsThePositionsAndFollowsResizing) {
    page->Event_Open();
    // The FX panel is chosen first, so that hiding the overlay must bring back the panel that was
    // in use and not simply the one shown at opening.
    page->ButC_Click(2, 0, 0, {});
    const Place fx = page->CMN_FX, com = page->CMN_Com, moon = page->MoonC;
    page->ButMod_Click(955, 600);
    page->ModEdit_OnShow();
    EXPECT_FALSE(page->MoonC.visible);
    EXPECT_FALSE(page->summaryVisible);
    EXPECT_LT(page->CMN_FX.left, -1000);
    EXPECT_LT(page->MoonC.left, -1000);
    // Resizing while the overlay is up shows it again at the new size. It must not touch the saved
    // positions, which are compared after the overlay has gone.
    page->Event_Resized(1200, 700);
    page->ModEdit_OnHide();
    EXPECT_EQ(commands.log, (Log{"modedit 955x600", "modedit 1200x700"}));
    EXPECT_EQ(page->CMN_FX, fx);
    EXPECT_EQ(page->CMN_Com, com);
    EXPECT_EQ(page->MoonC, moon);
    EXPECT_TRUE(page->summaryVisible);
    page->Event_Resized(900, 500);
    EXPECT_EQ(commands.log.size(), 2u) << "no overlay, nothing to show again";
    page->ButVPT_Click();
    EXPECT_EQ(commands.log.back(), "info");
}

TEST_F(ProgramCommonPageModel, FxPanelOpeningPlacesItsSixDescriptors) {
    page->CMN_FX_Open();
    EXPECT_EQ(panelsNow(), Log{"fxinit 0"});
    // The expected places come from fxControls() itself, so this checks that opening carries the
    // table into the descriptors, not the particular numbers in it.
    for (const FxControlSpec& spec : fxControls()) {
        SCOPED_TRACE(spec.parameter);
        const StSVirPRGCont& d = parameterState().STSCOM[static_cast<std::size_t>(spec.parameter)];
        EXPECT_EQ(d.Left, spec.left);
        EXPECT_EQ(d.Top, spec.top);
        EXPECT_EQ(d.CntType, spec.cntType);
        EXPECT_TRUE(d.Visible);
    }
}

}  // namespace
