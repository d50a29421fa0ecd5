/*
 * Holds the layout, ranges and values of a strip's controls and converts between values, picture
 * positions and captions. ValueChanged is the way in for a new value: it limits the value, updates
 * the control's picture index or caption and asks for a redraw. Mouse input goes the other way and
 * raises an action, with Param and CallType set beforehand to say what happened. A drag puts its
 * proposal in chValue and leaves Par_Value alone, so the control moves once ValueChanged is called
 * with the new value.
 */
#include "model/core/shown_name.h"
#include "platform/data/array_index.h"
#include "widgets/mixer/mix_comp_model.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/program_common_description.h"
#include "params/control/control_model.h"
#include "params/control/parameter_control.h"
#include "params/parameter_state.h"

namespace Widgets::Mixer {

namespace {

// One control's parameter number, kind, hit rectangle and caption format. Rows are found by
// control index, so their order must match constants such as kInsertChain and kPanKnob.
struct ControlRow {
    int parameter;
    int kind;
    int left, top, width, height;
    int captionKind;
};

// The strip's layout. Before the descriptors are built the controls take the ranges of the
// program-common description.
constexpr std::array<ControlRow, kStripControls> kRows{{
    {100, kKindPlain, 30, 3, 14, 8, 0},
    {84, kKindPlain, 2, 28, 54, 12, 0},
    {83, kKindPlain, 9, 51, 17, 11, 0},
    {96, kKindPlain, 2, 77, 54, 12, 0},
    {86, kKindKnob, 2, 91, 54, 44, 2},
    {95, kKindPlain, 9, 163, 17, 11, 0},
    {186, kKindPlain, 37, 163, 17, 11, 0},
    {108, kKindPlain, 2, 189, 54, 12, 0},
    {87, kKindKnob, 2, 203, 54, 44, 2},
    {107, kKindPlain, 9, 275, 17, 11, 0},
    {187, kKindPlain, 37, 275, 17, 11, 0},
    {58, kKindKnob, 2, 301, 54, 44, 0},
    {55, kKindSlider, 18, 373, 19, 156, 1},
}};

constexpr int kThumbSize = 41;

using platform::at;

// The descriptor's range when the program-common controls are built, else the description's.
std::pair<int, int> rangeOf(const ControlRow& row) {
    const auto& control = parameterState().STSCOM[static_cast<std::size_t>(row.parameter)];
    // A descriptor whose Max is not above its Min counts as not built yet.
    if (control.Max > control.Min) return {control.Min, control.Max};
    const parameter_facts::Range range = program_common_parameters::at(row.parameter).range;
    return {range.min, range.max};
}

}  // namespace

// Gives the name behind a chain id, or an empty text when there is no store or the id is not in
// it.
std::string storedChainName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->FXXChain.contains(id)) return {};
    return ShownName::of(store->FXXChain[id].Name());
}

// The store lookup is the starting value of chainName. If it is emptied later, ValueChanged gives
// the chain fields an empty caption.
MixCompModel::MixCompModel() : chainName(storedChainName) {
    KnobType[kAux1Send] = 1;
    KnobType[kAux2Send] = 1;
    KnobType[kPanKnob] = 2;
    Initialize_ZR5();
}

void MixCompModel::Initialize_ZR5() {
    for (int i = 0; i < kStripControls; ++i) {
        const ControlRow& row = kRows[at(i)];
        Par_qIndex[at(i)] = row.parameter;
        Par_Left[at(i)] = row.left;
        Par_Top[at(i)] = row.top;
        Par_Width[at(i)] = row.width;
        Par_Height[at(i)] = row.height;
        CntType[at(i)] = row.kind;
        ParamType[at(i)] = row.captionKind;
        const auto [min, max] = rangeOf(row);
        // Must come last in the loop: SetMinMax reads the control's kind and height set above.
        SetMinMax(i, min, max);
    }
}

void MixCompModel::SetMinMax(int index, int min, int max) {
    if (!valid(index)) return;
    Min[at(index)] = min;
    Max[at(index)] = max;
    if (CntType[at(index)] == kKindKnob) Range[at(index)] = max - min;
    if (CntType[at(index)] == kKindSlider) {
        THUMBSize = kThumbSize;
        SliderZone = Par_Height[at(index)];
        // The thumb can travel the track's height less its own, 156 - 41 = 115 pixels. SliderRange
        // is the value change per pixel of that travel: MoveSlider divides by it and GetValueV
        // multiplies.
        SliderRange = ControlModel::scaleOver(min, max, Par_Height[at(index)] - kThumbSize);
        MoveSlider(index, min);
    }
}

// The edges do not count as hits: a control at left 30 with width 14 takes x from 31 to 43. The
// result is -1 when nothing is hit.
int MixCompModel::FindControl(int x, int y) const {
    for (int i = 0; i < kStripControls; ++i) {
        const std::size_t k = at(i);
        if (Par_Left[k] < x && x < Par_Left[k] + Par_Width[k] && Par_Top[k] < y && y < Par_Top[k] + Par_Height[k])
            return i;
    }
    return -1;
}

// Maps a value to a film frame from 0 to 64 by way of a 290 degree turn. For a range of 0 to 100
// the value 50 gives 145, and 145 / 4.4 is cut to frame 32. The top value would give 65, which is
// why the limit is needed.
int MixCompModel::GetValueK(int index, int value) const {
    if (!valid(index)) return 0;
    const int range = Range[at(index)];
    if (range <= 0) return 0;
    const float k = static_cast<float>(290.0 / range);
    const float a = static_cast<float>(290.0 - (range - (value - Min[at(index)])) * static_cast<double>(k));
    float f = static_cast<float>(a / 4.4);
    if (f > 64) f = 64;
    if (f < 0) f = 0;
    return static_cast<int>(std::trunc(f));
}

// Higher values sit nearer the top, and the maximum lands at offset 1. With Max 10, SliderRange 2
// and value 4 the offset is 6 / 2 + 1 = 4.
void MixCompModel::MoveSlider(int index, int value) {
    if (!valid(index) || SliderRange <= 0) return;
    KnobIndex[at(index)] = static_cast<int>(std::trunc((Max[at(index)] - value) / static_cast<double>(SliderRange))) + 1;
}

// Places the thumb's middle at the pointer. With the top at 373, y 413 gives 40 - 20.5, cut to 19
// pixels below the maximum. The result can leave the range; Send_Change limits it.
int MixCompModel::GetValueV(int index, int y) const {
    if (!valid(index)) return 0;
    const double pixels = std::trunc(static_cast<double>(y - Par_Top[at(index)]) - THUMBSize / 2.0);
    return Max[at(index)] - static_cast<int>(std::trunc(pixels * static_cast<double>(SliderRange)));
}

void MixCompModel::SetCaption(int index, int value) {
    if (!valid(index)) return;
    std::string& text = Caption[at(index)];
    switch (ParamType[at(index)]) {
    case 0: text = std::to_string(value); break;
    case 1: text = std::to_string(value) + " dB"; break;
    // Without the percent flag in dbt the value is decibels shifted by 96: 90 reads "-6 dB", 96
    // reads "0 dB" and 0 reads "OFF".
    case 2:
        if (dbt[at(index)] != 0) text = std::to_string(value) + " %";
        else text = value == 0 ? std::string("OFF") : std::to_string(value - 96) + " dB";
        break;
    default: break;
    }
}

bool MixCompModel::isKnobOrSlider(int index) const {
    return valid(index) && (CntType[at(index)] == kKindKnob || CntType[at(index)] == kKindSlider);
}

bool MixCompModel::isChainField(int index) const {
    return index == kInsertChain || index == kAux1Chain || index == kAux2Chain;
}

void MixCompModel::ValueChanged(int index, int value) {
    if (!valid(index)) return;
    const std::size_t k = at(index);
    if (value > Max[k]) value = Max[k];
    if (value < Min[k]) value = Min[k];
    // Compares with Par_mValue, not Par_Value, because MouseUp has already flipped Par_Value when
    // it calls here; against that the toggle would look unchanged and not be redrawn.
    if (value == Par_mValue[k]) return;
    Par_mValue[k] = value;
    Par_Value[k] = value;
    if (CntType[k] == kKindKnob) {
        KnobIndex[k] = GetValueK(index, value);
        SetCaption(index, value);
    } else if (CntType[k] == kKindSlider) {
        MoveSlider(index, value);
        SetCaption(index, value);
    } else if (isChainField(index)) {
        Caption[k] = chainName ? chainName(value) : std::string();
    }
    // Comes last because the redraw reads the picture index and caption set above.
    if (drawing_ != nullptr) drawing_->RedrawControl(index);
}

void MixCompModel::raise() {
    if (actions_ != nullptr) actions_->StsMixCompAct(*this);
}

void MixCompModel::Send_Change(int index) {
    if (!valid(index)) return;
    const std::size_t k = at(index);
    // A drag past the end stays at the limit, and once the control holds that value further
    // movement raises nothing.
    if (chValue[k] > Max[k]) chValue[k] = Max[k];
    if (chValue[k] < Min[k]) chValue[k] = Min[k];
    if (chValue[k] == Par_Value[k]) return;
    CallType = kCallDragged;
    Param = index;
    raise();
}

bool MixCompModel::MouseDown(int x, int y) {
    X_onMouseDown = x;
    Y_onMouseDown = y;
    DownCntr = FindControl(x, y);
    if (DownCntr < 0) return false;
    DownOn = true;
    DragOn = false;
    if (isKnobOrSlider(DownCntr)) {
        DragOn = true;
        // A knob drag is measured from the value at the press, so it is kept here; a slider
        // follows the pointer's position instead.
        bValue = Par_Value[at(DownCntr)];
    } else if (drawing_ != nullptr) {
        drawing_->DrawPressed(DownCntr);
    }
    return true;
}

void MixCompModel::MouseDrag(int x, int y) {
    if (DownCntr < 0 || !DragOn) return;
    const std::size_t k = at(DownCntr);
    // A small range needs 15 pixels of movement per step, so that it is not crossed at a touch.
    const double step = Max[k] < 15 ? 15.0 : 1.0;
    if (CntType[k] == kKindKnob) {
        // Up and right both raise the value. From 40 at a step of 1, moving 10 pixels up and 5
        // right gives 40 + 10 + 5 = 55.
        chValue[k] = bValue - static_cast<int>(std::trunc((y - Y_onMouseDown) / step)) -
                     static_cast<int>(std::trunc(-(x - X_onMouseDown) / step));
    } else if (CntType[k] == kKindSlider) {
        chValue[k] = GetValueV(DownCntr, y);
    }
    Send_Change(DownCntr);
}

void MixCompModel::MouseUp(int x, int y) {
    DownOn = false;
    DragOn = false;
    if (DownCntr < 0) return;
    // Runs wherever the release falls, so the pressed look also goes when the pointer has left the
    // control.
    if (!isKnobOrSlider(DownCntr) && drawing_ != nullptr) drawing_->RefreshBounds(DownCntr);
    const int i = FindControl(x, y);
    if (i < 0 || i != DownCntr) return;
    // Knobs and sliders have sent their changes during the drag, so a release adds nothing.
    if (isKnobOrSlider(i)) return;
    if (isChainField(i)) {
        CallType = kCallChainField;
        Param = i;
        raise();
        return;
    }
    CallType = kCallToggled;
    Param = i;
    // Any value other than 0 turns to 0, and 0 turns to 1. ValueChanged runs before the action is
    // raised, so the receiver finds the new value in place.
    Par_Value[at(i)] = Par_Value[at(i)] != 0 ? 0 : 1;
    ValueChanged(i, Par_Value[at(i)]);
    raise();
}

}  // namespace Widgets::Mixer
