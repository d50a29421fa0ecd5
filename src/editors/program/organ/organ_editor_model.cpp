/*
 * Holds the organ editor's state and decides what is redrawn, where the panels stand and when the
 * program is requested. A changed parameter is looked up by its descriptor's group in one of three
 * route tables, and the panel found is told to draw it through the targets. Changes from the
 * instrument are first collected as flags and drawn by a timer run. The page methods only change
 * the stored places and hide each other, so that one page at a time fills the shared area.
 */
#include "editors/program/organ/organ_editor_model.h"

#include <cstddef>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/state/edit_context.h"
#include "editing/program/commands/program_page_menus.h"
#include "editing/program/commands/stored_object_commands.h"
#include "editing/program/display/channel_selection.h"
#include "editing/program/organ/organ_editor_requests.h"
#include "editing/program/pages/program_global_rows.h"
#include "editors/program/info/info_window_model.h"
#include "editors/program/organ_mode_groups.h"
#include "model/objects/edit_state.h"
#include "model/parameters/organ_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/organ_mode_table.h"
#include "platform/data/array_index.h"
#include "platform/dialogs/problem.h"
#include "widgets/panels/drawn_panel_model.h"

namespace QH7Edit {

namespace {

using organ_parameters::Panel;
using organ_parameters::code;
namespace LP = LayerPanels;


// The groups by table: the group code, then where its redraw goes.
struct GroupRoute {
    int group;
    Route route;
};

// Entries that name only a panel keep the Route defaults, envelope -1, so their parameters are
// redrawn without touching an envelope editor.
constexpr GroupRoute kOrganRoutes[] = {
    {code(Panel::Drawbars), {QH7Edit::Panel::DrawBar}},
    {code(Panel::Miscellaneous), {QH7Edit::Panel::Misc}},
    {code(Panel::ToneWheel), {QH7Edit::Panel::ToneWheel}},
    {code(Panel::Equaliser), {QH7Edit::Panel::Eq}},
};

// ASR 2's program-global times (63..65) are points 1..3 of the second envelope editor.
constexpr int kAsr2GlobalPointBase = 62;
// Base plus point gives the layer parameter, and parameter minus base gives the point back: point
// 1 is parameter 88 in the first editor and 93 in the second. The routes and EnvASR_ValueChangedX
// share these bases, so both directions stay in step.
constexpr int kAsr1PointBase = 87;
constexpr int kAsr2PointBase = 92;

// The tone-wheel code occurs in all three tables, so a group means something only together with
// its table: look up a common descriptor's group here and nowhere else.
constexpr GroupRoute kCommonRoutes[] = {
    {101, {QH7Edit::Panel::ToneWheel}},
    {111, {QH7Edit::Panel::ToneWheel}},
    {code(Panel::ToneWheel), {QH7Edit::Panel::ToneWheel}},
    {113, {QH7Edit::Panel::DrawBar}},
    {LP::kOrganAsr2GlobalTriggerModeGroup, {QH7Edit::Panel::Asr}},
    {LP::kOrganAsr2GlobalTimesGroup, {QH7Edit::Panel::Asr, 1, kAsr2GlobalPointBase}},
    {LP::kOrganFunctionGlobalGroup, {QH7Edit::Panel::Fun}},
    {121, {QH7Edit::Panel::Fx}},
    {LP::kOrganLfo2GlobalGroup, {QH7Edit::Panel::Lfo2}},
};

constexpr GroupRoute kLayerRoutes[] = {
    {code(Panel::Miscellaneous), {QH7Edit::Panel::Misc}},
    {252, {QH7Edit::Panel::ModWin}},
    {code(Panel::ToneWheel), {QH7Edit::Panel::ToneWheel}},
    {LP::kOrganAsrTriggerModeGroup, {QH7Edit::Panel::Asr}},
    {LP::kOrganAsr1TimesGroup, {QH7Edit::Panel::Asr, 0, kAsr1PointBase}},
    {LP::kOrganAsr2TimesGroup, {QH7Edit::Panel::Asr, 1, kAsr2PointBase}},
    {LP::kOrganFunctionGroup, {QH7Edit::Panel::Fun}},
    {LP::kOrganLfo1Group, {QH7Edit::Panel::Lfo1}},
    {LP::kOrganLfo2Group, {QH7Edit::Panel::Lfo2}},
};

template <std::size_t N>
Route routeIn(const GroupRoute (&table)[N], int group) {
    // The first match wins. An unknown group falls through to a default Route, whose Panel::None
    // makes the Par_SetValue methods draw nothing.
    for (const GroupRoute& r : table) {
        if (r.group == group) return r.route;
    }
    return {};
}

constexpr int kDisplayKB[] = {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65, 85, 25, 3,  13, 23, 7,  8,  72,
                              73, 74, 75, 76, 77, 78, 79, 80, 14, 15, 16, 17, 18, 19, 20, 21, 22, 5,  12, 67,
                              68, 69, 70, 24, 87, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
                              55, 56, 57, 58, 59, 60, 61, 62, 63, 9,  66};
constexpr int kDisplayLayer[] = {0,   2,   210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220,
                                 221, 222, 223, 224, 225, 226, 227, 228, 76,  22,  23,  96,  97,
                                 98,  99,  100, 86,  87,  88,  89,  90,  91,  92,  93,  94,  95};
// Contains the effects strip's six parameters (86, 87, 90, 91, 176, 177); a control added to
// kFxControls needs an entry here to be redrawn with the rest.
constexpr int kDisplayCOM[] = {84, 96, 108, 176, 177, 86, 87, 90, 91, 83, 186, 187, 95, 107, 100, 37, 53, 55, 57, 58};

// The program effects strip's controls: parameter, InitBounds, InitApear.
struct FxControl {
    int parameter;
    int left, top, width, height;
    int cntType, valueLabWidth, sliderSize;
};
constexpr int kFxBackStyle = 0;
// The second row repeats the first 273 pixels further right: 240 becomes 513 and 304 becomes 577.
constexpr FxControl kFxControls[] = {
    {86, 240, 15, 60, 80, 3, 40, 140}, {90, 304, 75, 170, 20, 0, 130, 50}, {176, 304, 50, 80, 20, 0, 40, 50},
    {87, 513, 16, 60, 80, 3, 40, 140}, {91, 577, 75, 170, 20, 0, 130, 50}, {177, 577, 50, 80, 20, 0, 40, 0},
};

// The narrow form's two views: the drawbar panel's left, the right-hand column's places and the
// caption of the button that brings the other view.
struct View {
    int drawBarLeft;
    int asrLeft, asrTop, lfo1Left, lfo1Top, lfo2Left, lfo2Top;
    const char* caption;
};
// Left 945 equals kNarrowWidth, so in this view the LFO and ASR panels start just past the narrow
// window's right edge.
constexpr View kDrawbarsView{4, 945, 276, 945, 62, 945, 168, kSwapToLfoAsr};
// At -1500 the drawbar panel, 938 wide, ends at -562, well outside the window. The ASR panel takes
// its place at the left, with the two LFO panels stacked beside it.
constexpr View kLfoAsrView{-1500, 4, 276, 474, 276, 474, 383, kSwapToDrawbars};

using platform::at;
int channel() { return editState().CUR_CHANNEL; }

// At top -400 a page 210 high ends at -190, above the window. The height is kept because
// shownInPage reads it back; left and width are set anew there.
Place hidden(int left, const Place& place) { return {left, -400, 10, place.height, false}; }
Place shownInPage(const Place& place, int top) { return {kPageLeft, top, kPageWidth, place.height, true}; }

void tell(const platform::Outcome& outcome) { (void)platform::show(outcome); }

}  // namespace

Route routeOrgan(int group) { return routeIn(kOrganRoutes, group); }
Route routeCommon(int group) { return routeIn(kCommonRoutes, group); }
Route routeLayer(int group) { return routeIn(kLayerRoutes, group); }

std::span<const int> displayKBOrder() { return kDisplayKB; }
std::span<const int> displayLayerOrder() { return kDisplayLayer; }
std::span<const int> displayCOMOrder() { return kDisplayCOM; }

// The timer's action holds this object's address, which is one reason the model must not be
// copied. The targets may be null: state still changes then, but nothing is drawn.
EditorModel::EditorModel(OrganEditorTargets* targets) : targets_(targets), timCC_(platform::makeTimer()) {
    timCC_->setPeriod(kTimCCPeriod);
    timCC_->setAction([this] { TimCC_Action(); });
}

void EditorModel::Event_Open(int screenWidth) {
    wide = screenWidth >= kWideScreen;
    if (wide) {
        swapVisible = false;  // the LFO and ASR panels are always in view at the right
    } else {
        // The creation layout already has the drawbars at the left and the LFO and ASR panels at
        // 945, so setting DrawOn is enough and HideDraw need not run.
        maxWidth = kNarrowWidth;
        width = kNarrowWidth;
        DrawOn = true;
    }
    QH7Win_win = 1;
}

// Ends the wait and stops the timer, so neither goes on for a closed window. Dirty flags still
// raised stay up until a later timer run draws them.
void EditorModel::Event_Close() {
    QH7Win_win = 0;
    answer_.Cancel();
    timCC_->setMode(platform::Timer::Mode::Off);
}

bool EditorModel::Event_Activate() {
    EditState& state = editState();
    // Must come before the mode test, which uses the current channel as an index.
    ZR5_Program_Setup_Module::EnsureCurrentChannel();
    if (!state.QH7_MODE[at(state.CUR_CHANNEL)]) return false;
    ZR5_Program_Setup_Module::TakeFirstLayer();
    // NoDump skips one request only and is cleared here. An activation that returned false above
    // leaves it raised for the next one.
    if (NoDump) {
        NoDump = false;
    } else {
        // The wait starts before the request goes out, so a program arriving during that call
        // still ends it.
        answer_.Expect();  // on line; the program shown ends the wait
        CommandModule::Request_QH7_COM(state.CUR_CHANNEL);
    }
    InstrumentSends::SendFullAddressNext();
    Win_Manage_Module::setEditContext(Win_Manage_Module::kContextOrganEditor);
    return true;
}

void EditorModel::ButF_Click(int index, int x, int y) {
    switch (index) {
        case kButFile:  // the menu's file dialogs must not make the window ask for its program
            NoDump = true;
            return tell(Program_Menu_Module::PopProgComQh7File(channel(), x, y));
        case kButEdit: return tell(Program_Menu_Module::PopProgComQh7Edit(channel(), x, y));
        case kButWrite: return Win_Manage_Module::Write_Program();
        case kButInfo: return VinfoP_Module::ShowProgramInEditAnew();
        default: return;
    }
}

// The reverse of the envelope step in Par_SetValueC and Par_SetValueL: a point moved on screen
// becomes a parameter write. Editor 1, point 2 writes common parameter 64 while the globals are
// on, otherwise layer parameter 94. Any other editor number writes nothing.
void EditorModel::EnvASR_ValueChangedX(int editor, int point, int value) {
    const int layer = editState().CUR_LAYER;
    StSVirPRGCont* d = nullptr;
    if (editor == 0) {
        d = New_ProgramModule::layerControl(kAsr1PointBase + point);
    } else if (editor == 1) {
        d = New_ProgramModule::CurrentGlobalsON() ? ProgramCommonPanels::commonControl(kAsr2GlobalPointBase + point)
                                                   : New_ProgramModule::layerControl(kAsr2PointBase + point);
    }
    if (d != nullptr) d->PutValue(channel(), layer, value);
}

void EditorModel::CMN_FX_Open() {
    for (const FxControl& c : kFxControls) {
        StSVirPRGCont* d = ProgramCommonPanels::commonControl(c.parameter);
        if (d == nullptr) continue;
        d->InitBounds(c.left, c.top, c.width, c.height, true, kFxBackStyle);
        d->InitApear(c.cntType, c.valueLabWidth, 1, true, true, c.sliderSize);
    }
}

// Each flag is cleared once its parameter is drawn, so a run draws only what moved since the last.
void EditorModel::TimCC_Action() {
    for (int i = 0; i < kDirtyFlags; ++i) {
        if (!Dirty[at(i)]) continue;
        // Lowered before the draw, so a MarkDirty for the same parameter during the draw is kept
        // for another run.
        Dirty[at(i)] = false;
        Par_SetValueK(i);
    }
}

// Numbers outside 0 to 100 are dropped without starting the timer. Marking a parameter twice
// before the run still gives one redraw, since only a flag is kept and no value.
void EditorModel::MarkDirty(int n) {
    if (n < 0 || n >= kDirtyFlags) return;
    Dirty[at(n)] = true;
    timCC_->setMode(platform::Timer::Mode::Single);
}

// Despite the name, true shows the page and false hides it, as in the three methods below. Showing
// hides the others through their false branch, which returns at once, so the calls cannot go round
// in circles.
void EditorModel::HideEQ(bool show) {
    if (!show) {
        QHC_EQ = hidden(-40, QHC_EQ);
        return;
    }
    // At creation the miscellaneous and modulation pages count as visible although they lie above
    // the window, so the first page shown also parks them.
    if (QHC_Misc.visible) HideLay(false);
    if (LRC_Fun.visible) HideFun(false);
    if (QHC_ModWin.visible) HideMod(false);
    QHC_EQ = shownInPage(QHC_EQ, kPageTop);
}

void EditorModel::HideLay(bool show) {
    if (!show) {
        QHC_Misc = hidden(-70, QHC_Misc);
        return;
    }
    if (LRC_Fun.visible) HideFun(false);
    if (QHC_EQ.visible) HideEQ(false);
    if (QHC_ModWin.visible) HideMod(false);
    // The top follows the tone-wheel panel's place, while the EQ page uses kPageTop; both are 62
    // in the creation layout.
    QHC_Misc = shownInPage(QHC_Misc, QHC_ToneWh.top);
}

void EditorModel::HideMod(bool show) {
    if (!show) {
        QHC_ModWin = hidden(-80, QHC_ModWin);
        Mod_Win = 0;
        return;
    }
    if (QHC_Misc.visible) HideLay(false);
    if (QHC_EQ.visible) HideEQ(false);
    if (LRC_Fun.visible) HideFun(false);
    QHC_ModWin = shownInPage(QHC_ModWin, QHC_ToneWh.top);
    // Runs on each showing, unlike HideFun, which initializes its panel only while FunInitialized
    // is false.
    if (targets_) targets_->InitializeModWin();
    Mod_Win = 1;
}

void EditorModel::HideFun(bool show) {
    if (!show) {
        LRC_Fun = hidden(-50, LRC_Fun);
        Fun_Win = 0;
        return;
    }
    if (QHC_Misc.visible) HideLay(false);
    if (QHC_EQ.visible) HideEQ(false);
    if (QHC_ModWin.visible) HideMod(false);
    LRC_Fun = shownInPage(LRC_Fun, QHC_ToneWh.top);
    if (targets_ && !targets_->FunInitialized()) targets_->InitializeFun();
    Fun_Win = 1;
}

// Changes positions only: sizes, visibility and the drawbar panel's top stay as they are. The
// window has to apply the new places.
void EditorModel::HideDraw(bool drawbars) {
    DrawOn = drawbars;
    const View& v = drawbars ? kDrawbarsView : kLfoAsrView;
    QHC_DrawBar.left = v.drawBarLeft;
    LRC_ASRP.left = v.asrLeft, LRC_ASRP.top = v.asrTop;
    LRC_LFO1.left = v.lfo1Left, LRC_LFO1.top = v.lfo1Top;
    LRC_LFO2.left = v.lfo2Left, LRC_LFO2.top = v.lfo2Top;
    swapCaption = v.caption;
}

// Only the percussion page uses show. The page buttons always bring their page up, and the swap
// button turns the current view round.
void EditorModel::ButCTAction(int page, bool show) {
    switch (page) {
        case kPagePitchAmp: return HideMod(true);
        case kPageFunctions: return HideFun(true);
        case kPageEq: return HideEQ(true);
        case kPageMisc: return HideLay(true);
        case kPageSwap: return HideDraw(!DrawOn);
        case kPagePercussion:
            if (targets_) targets_->ShowPercussion(show);
            return;
        default: return;
    }
}

void EditorModel::Par_SetValueK(int n) {
    const StSVirPRGCont* d = New_ProgramModule::organControl(n);
    if (d == nullptr || targets_ == nullptr) return;
    const Route route = routeOrgan(d->Group);
    if (route.panel == QH7Edit::Panel::None) return;
    targets_->SetValueK(route.panel, n);
    // Only the mode goes on from here: once it is drawn, the drawbars are hidden or shown to
    // match.
    if (n != organ_parameters::kMode) return;
    const int c = channel();
    // The channel test comes first because a negative number must not be used as an index. Without
    // a channel the drawbars are shown.
    const bool live = c >= 0 && parameterState().PRG_QH7[at(c)][at(organ_parameters::kMode)] == 1;
    for (int i = organ_parameters::kFirstDrawbar; i <= organ_parameters::kLastDrawbar; ++i) Par_SetVisibleK(i, !live);
}

void EditorModel::Par_SetValueC(int n) {
    const StSVirPRGCont* d = ProgramCommonPanels::commonControl(n);
    if (d == nullptr || targets_ == nullptr) return;
    const Route route = routeCommon(d->Group);
    if (route.panel == QH7Edit::Panel::None) return;
    targets_->SetValueC(route.panel, n);
    // Most routes carry envelope -1 and stop here. For parameter 64 the route's base of 62 gives
    // point 2 of the second editor.
    if (route.envelope < 0 || channel() < 0) return;
    const int value = parameterState().PRG_COM[at(channel())][at(n)];
    targets_->SetEnvelopePoint(route.envelope, n - route.pointBase, value);
}

void EditorModel::Par_SetValueL(int n) {
    const StSVirPRGCont* d = New_ProgramModule::layerControl(n);
    if (d == nullptr || targets_ == nullptr) return;
    const Route route = routeLayer(d->Group);
    if (route.panel == QH7Edit::Panel::None) return;
    targets_->SetValueL(route.panel, n);
    const EditState& state = editState();
    // Both indices are tested before the value array is read; without a channel or layer the
    // control is redrawn but the envelope keeps its point.
    if (route.envelope < 0 || state.CUR_CHANNEL < 0 || state.CUR_LAYER < 0) return;
    const int value = parameterState().PRG_LAY[at(state.CUR_CHANNEL)][at(state.CUR_LAYER)][at(n)];
    targets_->SetEnvelopePoint(route.envelope, n - route.pointBase, value);
}

// Parameters of other groups are ignored, because the target's method reaches only controls on the
// drawbar panel.
void EditorModel::Par_SetVisibleK(int n, bool visible) {
    const StSVirPRGCont* d = New_ProgramModule::organControl(n);
    if (d == nullptr || targets_ == nullptr || d->Group != code(organ_parameters::Panel::Drawbars)) return;
    targets_->SetVisibleK(n, visible);
}

// Goes through Par_SetValueK, so drawing the mode also updates the drawbars' visibility, and a
// parameter without a descriptor or route is passed over.
void EditorModel::DisplayKB() {
    for (const int n : kDisplayKB) Par_SetValueK(n);
}

void EditorModel::DisplayLayer() {
    for (const int n : kDisplayLayer) Par_SetValueL(n);
    New_ProgramModule::PRGGLB_SET_K();
}

// Needs no current layer: common values are read by channel alone, while those of DisplayLayer
// depend on the layer too.
void EditorModel::DisplayCOM() {
    for (const int n : kDisplayCOM) Par_SetValueC(n);
}

}  // namespace QH7Edit
