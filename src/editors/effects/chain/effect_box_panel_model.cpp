/*
 * Keeps the state of one box panel and decides what a press, drag or wheel step means, without any
 * drawing of its own. Selecting an effect binds the rack's shared descriptors to its parameters,
 * then updates the layout and captions and tells the view. A press leaves Cur_Cnt and LEDP_ON
 * behind for the drag and release that follow, and a plain move leaves the position that the wheel
 * uses. The view pointer may be null, in which case the state changes without a picture.
 */
#include "editors/effects/chain/effect_box_panel_model.h"

#include "editing/core/active_control.h"
#include "editing/effects/effect_chain_editor_sends.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/effect_names/effect_names.h"
#include "model/objects/store/effect_preset_names.h"
#include "params/control/control_focus.h"
#include "params/control/parameter_control.h"
#include "params/effects/effect_model_tables.h"
#include "params/parameter_state.h"

namespace EffectBoxPanel {

namespace {

constexpr int kRowPitch = 92;
constexpr int kFurtherBase = 100;
constexpr int kOkOffset = 5;
constexpr int kTopParameter = 65000;  // a target above this counts as parameter 0
constexpr std::size_t kEffectIdFrom = 1;  // label 1 shows the entry's id without its first digit
constexpr std::size_t kEffectIdLength = 4;

struct RowBand {
    int lastIndex;  // count - 1 up to this
    int rows;
};
// Must stay in rising order, as FurtherRows takes the first band that fits.
constexpr RowBand kRowBands[] = {{9, 0}, {22, 1}, {35, 2}, {48, 3}, {61, 4}, {72, 5}};

}  // namespace

// All four edges count as inside, unlike the borders in FindControl.
bool OnLed(int x, int y) { return x >= kLedLeft && x <= kLedRight && y >= kLedTop && y <= kLedBottom; }

std::string Heading(int box) { return "FX " + std::to_string(box + 1); }

// "GRvb 0004  Gated Reverb": the type code, the id and the name apart, the name's padding gone.
std::string EffectCaption(int effect, const std::string& type) {
    const std::optional<FX_Module::EffectNameEntry> entry = FX_Module::effectNameEntry(effect);
    // An effect without a name entry shows just its type code.
    if (!entry) return type + " ";
    std::string name = entry->name;
    // For a name of blanks only, the search returns npos, and adding 1 wraps to 0, so the whole
    // name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    return type + " " + entry->text.substr(kEffectIdFrom, kEffectIdLength) + "  " + name;
}

// A count of 23 has last index 22 and needs 1 row; 24 needs 2. A count of 0, or one above 73,
// keeps the previous number of rows.
int FurtherRows(int count, int previous) {
    const int n = count - 1;
    if (n < 0) return previous;
    for (const RowBand& band : kRowBands) {
        if (n <= band.lastIndex) return band.rows;
    }
    return previous;
}

FurtherLayout FurtherLayoutOf(int rows) {
    // Two rows give 2 * 92 + 100 = 284, and the last value of the layout is then 289.
    const int base = rows * kRowPitch + kFurtherBase;
    return {rows, base, base + kButtonBar, base + kOkOffset};
}

// Marks the parameters of this box that a modulation row of the chain in edit points at. Several
// rows on one parameter set the same flag, targets outside the range are skipped, and without a
// chain no flag is set.
std::array<bool, kParameters> ModulatedParameters(int box) {
    std::array<bool, kParameters> flags{};
    const FXChainClass* chain = editState().chainInEdit();
    if (chain == nullptr) return flags;
    for (int row = 0; row < FXChainClass::kModRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (chain->ModExists[r] != box) continue;
        int parameter = chain->ModNo[r];
        if (parameter > kTopParameter) parameter = 0;
        if (parameter >= 0 && parameter < kParameters) flags[static_cast<std::size_t>(parameter)] = true;
    }
    return flags;
}

StSVirPRGCont* BoxPanelModel::descriptor(int index) const { return New_FXModule::rackControl(BoxNumber, index); }

// Visible alone is not enough: a control whose top lies in the bottom bar or below the panel is
// not painted.
bool BoxPanelModel::Painted(int index) const {
    const StSVirPRGCont* d = descriptor(index);
    return d != nullptr && d->Visible && d->Top < height - kButtonBar;
}

int BoxPanelModel::FindControl(int x, int y) const {
    for (int i = 0; i < kParameters; ++i) {
        const StSVirPRGCont* d = descriptor(i);
        if (d == nullptr || !d->Visible) continue;
        // The border itself does not hit: Left 10 and width 30 accept x from 11 to 39. Where
        // controls overlap, the lowest index wins.
        if (d->Left < x && x < d->Left + d->width && d->Top < y && y < d->Top + d->Height) return i;
    }
    return -1;
}

void BoxPanelModel::InitializeR() { Initalized = true; }

// Has to run before Select_FX, which binds the further controls and computes the layout only when
// MoreON is set.
void BoxPanelModel::InitializeMoreR() {
    MoreON = true;
    Initalized = true;
}

// The LED is tested before the controls. Focus moves to the control before it answers, so a
// control that refuses the press still has the focus, but the chain is marked as changed only if
// it accepts.
Press BoxPanelModel::MouseDown(int x, int y, bool contextual) {
    LEDP_ON = false;
    if (OnLed(x, y)) {
        Cur_Cnt = -1;
        LEDP_ON = true;
        if (view) view->LedChanged();
        return {true, true, false};
    }
    Cur_Cnt = FindControl(x, y);
    if (Cur_Cnt < 0) return {};
    // No null check is needed, since FindControl returns only indexes that have a descriptor.
    StSVirPRGCont& d = *descriptor(Cur_Cnt);
    ControlFocus::focus(d, 0, 0, this);
    if (!d.EH_MouseDown(0, 0, x, y, contextual)) return {};
    FX_Module::FXCHANGED() = true;
    const bool drawnOnPress = d.CntType == StSVirPRGCont::kLed || d.CntType == StSVirPRGCont::kPictureButton;
    return {true, false, drawnOnPress};
}

void BoxPanelModel::MouseDrag(int x, int y) const {
    if (LEDP_ON || Cur_Cnt < 0) return;
    if (StSVirPRGCont* d = descriptor(Cur_Cnt)) d->EH_MouseDrag(0, 0, x, y);
}

void BoxPanelModel::MouseUp(int x, int y) {
    if (!LEDP_ON) return;
    // Cleared before Set_OnOff, whose LED redraw would otherwise still pick the pressed picture. A
    // release away from the LED keeps the old state, but it is redrawn and sent all the same.
    LEDP_ON = false;
    if (OnLed(x, y)) FX_ON = !FX_ON;
    Set_OnOff(FX_ON);
}

void BoxPanelModel::MouseMove(int x, int y) {
    // MouseWheel gets no position of its own and looks up its control at this one.
    msX = x;
    msY = y;
    const int i = FindControl(x, y);
    if (i < 0) {
        ActiveControl::Release();
        return;
    }
    descriptor(i)->EH_MouseMove(0, 0, x, y);
}

bool BoxPanelModel::MouseWheel(int deltaY) const {
    const int i = FindControl(msX, msY);
    if (i < 0) return false;
    FX_Module::FXCHANGED() = true;
    ControlFocus::focus(*descriptor(i), 0, 0, this);
    return descriptor(i)->EH_MouseWheel(0, 0, msX, msY, deltaY);
}

void BoxPanelModel::Par_SetVisibleF(int index, bool visible) {
    StSVirPRGCont* d = descriptor(index);
    if (d == nullptr) return;
    // Set before the view is told, because the view asks Painted, which reads this flag.
    d->Visible = visible;
    if (view) view->DescriptorVisibility(index);
}

void BoxPanelModel::Par_SetValueF(int index) {
    const StSVirPRGCont* d = descriptor(index);
    if (d == nullptr || !d->Visible) return;
    if (view) view->DescriptorShown(index);
}

// Initialises and shows the whole range, then hides what lies beyond count and repaints the rest.
// With first 0, last 9 and count 7, parameters 0 to 6 stay and 7 to 9 are hidden.
void BoxPanelModel::bindParameters(int effect, int count, int first, int last,
                                   const std::array<bool, kParameters>& modulated) {
    for (int i = first; i <= last; ++i) {
        StSVirPRGCont* d = descriptor(i);
        if (d == nullptr) continue;
        if (modulated[static_cast<std::size_t>(i)]) {
            d->FXMoD = true;
        } else {
            d->FXMoD = false;
            // A control without modulation gets its own type back before InitializeFX runs.
            d->CntType = d->mcntTypex;
        }
        d->InitializeFX(effect, i);
        Par_SetVisibleF(i, true);
    }
    for (int i = first; i <= last; ++i) {
        if (i >= count) {
            Par_SetVisibleF(i, false);
        } else if (StSVirPRGCont* d = descriptor(i)) {
            d->InitializeFX(effect, i);
            Par_SetVisibleF(i, true);
        }
    }
    for (int i = first; i <= last && i < count; ++i) Par_SetValueF(i);
}

void BoxPanelModel::Select_FX(int effect, int count, const std::string& type) {
    const std::array<bool, kParameters> modulated = ModulatedParameters(BoxNumber);
    bindParameters(effect, count, 0, kFirstRow - 1, modulated);
    if (MoreON) {
        bindParameters(effect, count, kFirstRow, kLastFurther, modulated);
        Xlines = FurtherRows(count, Xlines);
        const FurtherLayout layout = FurtherLayoutOf(Xlines);
        // Height and Xlines must both be set before FurtherLaidOut, because the view's painting
        // reads them from here.
        height = layout.height;
        if (view) view->FurtherLaidOut(layout);
    }
    RACKID = effect;
    lcdLabel[1] = EffectCaption(effect, type);
    if (view) {
        view->LcdChanged();
        view->MadeVisible();
    }
}

void BoxPanelModel::Select_FXPR(int preset) {
    FXPresetNo = preset;
    lcdName = FXPresetNamesModule::FXPresetName(preset);
    // Preset 12 named "Hall" reads "12  Hall"; the box menu receives this same text as its name.
    lcdLabel[0] = std::to_string(preset) + "  " + lcdName;
    if (view) view->LcdChanged();
    EffectChainEditorSends::RequestBox(BoxNumber);
}

// Sends the state even when it has not changed, to the chain in edit at the time of the call.
void BoxPanelModel::Set_OnOff(bool on) {
    FX_ON = on;
    if (view) view->LedChanged();
    EffectChainEditorSends::SendBoxState(editState().Cur_Chain, BoxNumber, on);
}

}  // namespace EffectBoxPanel
