// The organ-mode editor's logic without a screen: where each parameter's redraw goes by its
// descriptor's group, the drawbars hidden while "Mode" is LIVE, the page area's four pages, the
// wide and narrow forms with the narrow form's two views, the deferred redraw of drawbars moved on
// the instrument (each flag drawn once), the activation's request, and the ASR envelope editors'
// parameters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/program/organ/organ_editor_model.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "organ_editor_fixture.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/write_seam.h"

namespace organ_editor_model_test {
namespace {

using namespace QH7Edit;
using QH7Edit::Panel;  // other test files of the batch use LayerPage's Panel, Place and kWidth
using QH7Edit::Place;
using QH7Edit::kWidth;
using organ_editor_fixture::kOrganChannel;

// Every call the model makes, as text.
struct RecordingTargets : OrganEditorTargets {
    void SetValueK(Panel panel, int n) override { log("K", panel, n); }
    void SetValueC(Panel panel, int n) override { log("C", panel, n); }
    void SetValueL(Panel panel, int n) override { log("L", panel, n); }
    void SetVisibleK(int n, bool visible) override { calls.push_back("visible " + std::to_string(n) + (visible ? " on" : " off")); }
    void SetEnvelopePoint(int editor, int point, int value) override {
        calls.push_back("env " + std::to_string(editor) + " " + std::to_string(point) + "=" + std::to_string(value));
    }
    void InitializeModWin() override { calls.push_back("init mod"); }
    bool FunInitialized() const override { return funInitialized; }
    void InitializeFun() override {
        funInitialized = true;
        calls.push_back("init fun");
    }
    void ShowPercussion(bool show) override { calls.push_back(show ? "perc shown" : "perc drawn"); }

    void log(const char* table, Panel panel, int n) {
        calls.push_back(std::string(table) + " " + std::to_string(static_cast<int>(panel)) + " " + std::to_string(n));
    }
    static std::string call(const char* table, Panel panel, int n) {
        return std::string(table) + " " + std::to_string(static_cast<int>(panel)) + " " + std::to_string(n);
    }
    std::vector<std::string> calls;
    bool funInitialized = false;
};

using Calls = std::vector<std::string>;

class OrganEditorModelTest : public organ_editor_fixture::OrganEditorFixture {
protected:
    OrganEditorModelTest() { platform::setTimerFactory(&clock); }
    ~OrganEditorModelTest() override { platform::setTimerFactory(nullptr); }

    platform::ManualClock clock;  // made before the model, whose timer it drives
    RecordingTargets targets;
};

struct RouteCase {
    char table;  // 'K' organ, 'C' program-common, 'L' layer
    int n;
    Calls expected;
};

// The routing by the organ layout's groups, each table through its own entry point; numbers whose
// group has no panel here draw nothing.
TEST_F(OrganEditorModelTest, RedrawGoesToThePanelOfTheDescriptorsGroup) {
    const auto K = [](Panel p, int n) { return RecordingTargets::call("K", p, n); };
    const auto C = [](Panel p, int n) { return RecordingTargets::call("C", p, n); };
    const auto L = [](Panel p, int n) { return RecordingTargets::call("L", p, n); };
    setOrganValue(7, 0);
    setOrganValue(72, 4);
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, kOrganChannel, 63, 30);
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kOrganChannel, 0, 88, 12);
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kOrganChannel, 0, 94, 21);
    const RouteCase cases[] = {
        {'K', 72, {K(Panel::DrawBar, 72)}},
        {'K', 28, {K(Panel::Eq, 28)}},
        {'K', 5, {K(Panel::Misc, 5)}},
        {'K', 3, {K(Panel::ToneWheel, 3)}},
        {'K', 43, {}},  // percussion: the percussion window draws it
        {'K', 200, {}},  // no descriptor
        {'C', 37, {C(Panel::ToneWheel, 37)}},
        {'C', 100, {C(Panel::ToneWheel, 100)}},
        {'C', 55, {C(Panel::DrawBar, 55)}},
        {'C', 86, {C(Panel::Fx, 86)}},
        {'C', 72, {C(Panel::Lfo2, 72)}},
        {'C', 68, {C(Panel::Fun, 68)}},
        {'C', 61, {C(Panel::Asr, 61)}},
        {'C', 63, {C(Panel::Asr, 63), "env 1 1=30"}},
        {'C', 1, {}},
        {'L', 22, {L(Panel::Misc, 22)}},
        {'L', 210, {L(Panel::ModWin, 210)}},
        {'L', 0, {L(Panel::ToneWheel, 0)}},
        {'L', 86, {L(Panel::Asr, 86)}},
        {'L', 88, {L(Panel::Asr, 88), "env 0 1=12"}},
        {'L', 94, {L(Panel::Asr, 94), "env 1 2=21"}},
        {'L', 112, {L(Panel::Fun, 112)}},
        {'L', 96, {L(Panel::Lfo1, 96)}},
        {'L', 101, {L(Panel::Lfo2, 101)}},
        {'L', 5, {}},
    };
    EditorModel model(&targets);
    for (const RouteCase& c : cases) {
        targets.calls.clear();
        if (c.table == 'K') model.Par_SetValueK(c.n);
        if (c.table == 'C') model.Par_SetValueC(c.n);
        if (c.table == 'L') model.Par_SetValueL(c.n);
        EXPECT_EQ(targets.calls, c.expected) << c.table << " " << c.n;
    }
    EXPECT_EQ(routeCommon(251), Route{});
    EXPECT_EQ(routeOrgan(253), Route{});
}

// After every redraw of "Mode" the nine drawbars follow it: hidden while LIVE (1), shown otherwise.
TEST_F(OrganEditorModelTest, ModeLiveHidesTheDrawbars) {
    EditorModel model(&targets);
    Calls hidden{RecordingTargets::call("K", Panel::DrawBar, 7)};
    Calls shown = hidden;
    for (int n = 72; n <= 80; ++n) {
        hidden.push_back("visible " + std::to_string(n) + " off");
        shown.push_back("visible " + std::to_string(n) + " on");
    }
    setOrganValue(7, 1);
    model.Par_SetValueK(7);
    EXPECT_EQ(targets.calls, hidden);
    targets.calls.clear();
    setOrganValue(7, 0);
    model.Par_SetValueK(7);
    EXPECT_EQ(targets.calls, shown);
    targets.calls.clear();
    model.Par_SetVisibleK(28, false);  // not a drawbar-panel parameter
    EXPECT_TRUE(targets.calls.empty());
}

// One page at a time: the EQ at creation, the others brought in by their buttons; a hidden page
// goes 10 wide to top -400 at its own left. Functions is initialised once, Pitch and Amp each time.
TEST_F(OrganEditorModelTest, PageButtonsShowOnePageAtATime) {
    EditorModel model(&targets);
    const Place page{331, 62, 611, 210, true};
    EXPECT_EQ(model.QHC_EQ, page);

    model.ButCT_Click(kPageFunctions);
    EXPECT_EQ(model.QHC_EQ, (Place{-40, -400, 10, 210, false}));
    EXPECT_EQ(model.QHC_Misc, (Place{-70, -400, 10, 210, false}));
    EXPECT_EQ(model.QHC_ModWin, (Place{-80, -400, 10, 210, false}));
    EXPECT_EQ(model.LRC_Fun, page);
    EXPECT_EQ(model.Fun_Win, 1);
    EXPECT_EQ(targets.calls, Calls{"init fun"});

    targets.calls.clear();
    model.ButCT_Click(kPagePitchAmp);
    model.ButCT_Click(kPagePitchAmp);
    EXPECT_EQ(targets.calls, (Calls{"init mod", "init mod"}));
    EXPECT_EQ(model.QHC_ModWin, page);
    EXPECT_EQ(model.Mod_Win, 1);
    EXPECT_EQ(model.LRC_Fun, (Place{-50, -400, 10, 210, false}));
    EXPECT_EQ(model.Fun_Win, 0);

    model.ButCT_Click(kPageMisc);
    EXPECT_EQ(model.QHC_Misc, page);
    EXPECT_EQ(model.Mod_Win, 0);
    model.ButCT_Click(kPageFunctions);
    EXPECT_EQ(model.LRC_Fun, page);
    EXPECT_FALSE(model.QHC_Misc.visible);
    model.ButCT_Click(kPageEq);
    EXPECT_EQ(model.QHC_EQ, page);
    EXPECT_EQ(targets.calls, (Calls{"init mod", "init mod"})) << "functions initialised only the first time";

    const EditorModel::Places before = model.places();
    targets.calls.clear();
    for (const int unknown : {2, 3, 8, -1}) model.ButCT_Click(unknown);
    EXPECT_EQ(model.places(), before);
    EXPECT_TRUE(targets.calls.empty());

    model.ButCT_Click(kPagePercussion);
    model.ButCTAction(kPagePercussion, false);
    EXPECT_EQ(targets.calls, (Calls{"perc shown", "perc drawn"}));
}

// Below 1400 the window is 945 wide with the drawbars in view; the swap button brings the LFO and
// ASR panels to the drawbar panel's place and back. From 1400 on the button is hidden.
TEST_F(OrganEditorModelTest, NarrowFormSwapsDrawbarsAndTheColumn) {
    EditorModel wide(&targets);
    wide.Event_Open(1400);
    EXPECT_TRUE(wide.wide);
    EXPECT_FALSE(wide.swapVisible);
    EXPECT_EQ(wide.width, kWidth);
    EXPECT_EQ(wide.QH7Win_win, 1);

    EditorModel narrow(&targets);
    narrow.Event_Open(1399);
    EXPECT_FALSE(narrow.wide);
    EXPECT_EQ(narrow.width, 945);
    EXPECT_EQ(narrow.maxWidth, 945);
    EXPECT_TRUE(narrow.DrawOn);
    EXPECT_TRUE(narrow.swapVisible);
    EXPECT_EQ(narrow.swapCaption, "LFO and ASR");
    const EditorModel::Places atCreation = narrow.places();

    narrow.ButCT_Click(kPageSwap);
    EXPECT_FALSE(narrow.DrawOn);
    EXPECT_EQ(narrow.swapCaption, "Drawbars");
    EXPECT_EQ(narrow.QHC_DrawBar.left, -1500);
    EXPECT_EQ((std::pair{narrow.LRC_ASRP.left, narrow.LRC_ASRP.top}), (std::pair{4, 276}));
    EXPECT_EQ((std::pair{narrow.LRC_LFO1.left, narrow.LRC_LFO1.top}), (std::pair{474, 276}));
    EXPECT_EQ((std::pair{narrow.LRC_LFO2.left, narrow.LRC_LFO2.top}), (std::pair{474, 383}));

    narrow.ButCT_Click(kPageSwap);
    EXPECT_TRUE(narrow.DrawOn);
    EXPECT_EQ(narrow.swapCaption, "LFO and ASR");
    EXPECT_EQ(narrow.QHC_DrawBar, atCreation.drawBar);
    EXPECT_EQ(narrow.LRC_LFO2.top, 168) << "the drawbars view puts LFO 2 one pixel above its first place";
    EXPECT_EQ(narrow.LRC_ASRP, atCreation.asr);

    narrow.Event_Close();
    EXPECT_EQ(narrow.QH7Win_win, 0);
}

// A drawbar moved on the instrument raises its flag and starts TimCC once; the run 10 ms later
// draws each flagged parameter in ascending order and clears its flag, so the next run draws only
// what was flagged since.
TEST_F(OrganEditorModelTest, DeferredRedrawDrawsEachFlagOnce) {
    EditorModel model(&targets);
    const std::string drawbar73 = RecordingTargets::call("K", Panel::DrawBar, 73);
    const std::string drawbar75 = RecordingTargets::call("K", Panel::DrawBar, 75);
    model.MarkDirty(75);
    model.MarkDirty(73);
    clock.advance(9);
    EXPECT_TRUE(targets.calls.empty());
    clock.advance(1);
    EXPECT_EQ(targets.calls, (Calls{drawbar73, drawbar75}));
    EXPECT_FALSE(model.Dirty[73] || model.Dirty[75]);

    targets.calls.clear();
    model.TimCC_Action();  // a later run with nothing flagged
    clock.advance(50);
    EXPECT_TRUE(targets.calls.empty());

    model.MarkDirty(75);
    clock.advance(10);
    EXPECT_EQ(targets.calls, Calls{drawbar75});

    model.MarkDirty(101);
    model.MarkDirty(-1);
    EXPECT_EQ(model.TimCC().mode(), platform::Timer::Mode::Off) << "a number outside 0..100 starts nothing";
}

// Activation: a program that is not organ-mode hides the window and asks for nothing; after the
// File menu the one activation skips its request; every other asks for the common block.
TEST_F(OrganEditorModelTest, ActivationAsksForTheProgramUnlessTold) {
    test_support::SentMidi sent;
    const platform::ByteBuffer request = DumpReq_Module::ASK_PROGRAM_COMM(0, kOrganChannel);
    EditorModel model(&targets);
    editState().CUR_LAYER = 3;

    editState().QH7_MODE[kOrganChannel] = false;
    sent.messages.clear();
    EXPECT_FALSE(model.Event_Activate());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(editState().CUR_LAYER, 3);

    editState().QH7_MODE[kOrganChannel] = true;
    model.NoDump = true;
    EXPECT_TRUE(model.Event_Activate());
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(model.NoDump);
    EXPECT_EQ(editState().CUR_LAYER, 0);

    EXPECT_TRUE(model.Event_Activate());
    EXPECT_EQ(sent.messages, std::vector<platform::ByteBuffer>{request});
}

// Dragging a point of an envelope editor edits ASR 1's layer times, or ASR 2's: the program-global
// ones while the program's globals are on, the layer's otherwise.
TEST_F(OrganEditorModelTest, EnvelopePointsEditTheirParameters) {
    EditorModel model(&targets);
    const auto reached = [](const layer_panel_fixture::RecordingPage& page) {
        return page.edits.empty() ? -1 : page.edits.back().index;
    };
    model.EnvASR_ValueChangedX(0, 2, 40);
    EXPECT_EQ(reached(layerPage), 89);
    setGlobals(false);
    model.EnvASR_ValueChangedX(1, 1, 40);
    EXPECT_EQ(reached(layerPage), 93);
    EXPECT_TRUE(commonPage.edits.empty());
    setGlobals(true);
    model.EnvASR_ValueChangedX(1, 3, 40);
    EXPECT_EQ(reached(commonPage), 65);
    layerPage.clear();
    model.EnvASR_ValueChangedX(2, 1, 40);
    EXPECT_TRUE(layerPage.edits.empty());
}

}  // namespace
}  // namespace organ_editor_model_test
