/*
 * Keeps the step values and converts between them and pixel rows. Initialize derives ScaleY from
 * Min, Max and Height, so it has to run after those change; stepLook turns a value into a bar
 * through that scale and valueAtRow turns a row back into a value. The face rebuilt by Initialize
 * shows no bars until PaintMe follows. A changed value is stored before its event is raised and
 * its step painted, so both see the new value.
 */
#include "widgets/steps/slider_group_model.h"

#include <algorithm>
#include <cmath>

#include "model/objects/edit_state.h"
#include "widgets/controls/drawn_control_input.h"

namespace Widgets {

namespace {

// A pixel edge at a half row belongs to the row below it, as an aliased fill draws it.
int snapRow(double edge) {
    return floorToInt(edge + 0.5);
}

}  // namespace

int SliderGroupModel::clampedStep(int step) const {
    // With no columns the upper limit is still 0, which keeps clamp valid; with 16, step 20
    // becomes 15.
    return std::clamp(step, 0, std::max(Cols, 1) - 1);
}

void SliderGroupModel::paint(int step) {
    if (paintStep) paintStep(step);
}

// Stores the value without limiting it, which is how a bipolar step gets below Min and so off; no
// event is raised.
void SliderGroupModel::SetValue(int step, std::int64_t value) {
    if (!holds(step)) return;
    Value[static_cast<std::size_t>(step)] = value;
    paint(step);
}

void SliderGroupModel::Increment(int step, std::int64_t delta) {
    if (!holds(step)) return;
    // An off step comes back on here: with Min -127, -128 ends at -127 whether delta is +1 or -1.
    const std::int64_t v = std::clamp(Value[static_cast<std::size_t>(step)] + delta, Min, std::max(Min, Max));
    Value[static_cast<std::size_t>(step)] = v;
    if (ValueChanged) ValueChanged(step, v);
    paint(step);
}

void SliderGroupModel::SetToFrom(int from, int to) {
    X_From = from;
    X_To = to;
    PaintMe();
}

void SliderGroupModel::ChangeCols(int n) {
    Cols = std::clamp(n, 0, kMaxSteps);
    PaintMe();
    Width = Cols * StepSize;
    if (setWidth) setWidth(Width);
    X_From = 0;
    X_To = Cols - 1;
}

void SliderGroupModel::Initialize() {
    Range = static_cast<float>(Max - Min);
    ScaleY = static_cast<float>(Height) / Range;
    X_From = 0;
    X_To = Cols - 1;
    if (rebuildFace) rebuildFace();
}

void SliderGroupModel::Resized() {
    Range = static_cast<float>(Max - Min);
    ScaleY = static_cast<float>(Height) / Range;
    Initialize();
}

void SliderGroupModel::PaintMe() {
    for (int i = 0; i < Cols; ++i) paint(i);
}

SliderGroupModel::StepLook SliderGroupModel::stepLook(int step) const {
    StepLook look;
    look.left = step * StepSize + (StepSize - SliderWd) / 2;
    look.width = SliderWd;
    if (!holds(step) || !scaleUsable(ScaleY)) return look;
    const std::int64_t v = Value[static_cast<std::size_t>(step)];
    // The bar's offset above the bottom: the 32-bit scale times the values, worked in double (so
    // that 127 at the full range is 134 pixels, the scale being just below 271 / 254).
    const double scale = ScaleY;
    const int yoff = truncToInt(scale * static_cast<double>(Min) - scale * static_cast<double>(v));
    if (bipolar()) {
        look.dimmed = step < X_From || step > X_To;
        if (v < Min) {
            look.off = true;
            look.offLineY = centreRow();
            return look;
        }
        const double middle = Height / 2.0;
        // Value 1 is fixed at one pixel up because truncation would lose it: at Height 271 and
        // -127..127, yoff is -136, 135.5 - 136 truncates to 0 and no bar would show.
        const int h = v == 1 ? -1 : truncToInt(middle + yoff);
        const int a = std::max(snapRow(std::min(middle, middle + h)), 0);
        const int b = std::min(snapRow(std::max(middle, middle + h)), Height);
        look.hasBar = b > a;
        look.barTop = a;
        look.barHeight = std::max(b - a, 0);
        return look;
    }
    // With Height 100 and range 0..100, value 30 gives yoff -30, so the bar starts at row 70 and
    // is 30 rows tall. Min gives top equal to Height and no bar.
    const int top = Height + yoff;
    look.framed = true;
    look.hasBar = top < Height;
    look.barTop = std::max(top, 0);
    look.barHeight = look.hasBar ? Height - look.barTop : 0;
    return look;
}

std::int64_t SliderGroupModel::valueAtRow(int y) const {
    if (!scaleUsable(ScaleY)) return Min;
    const double units = static_cast<double>(Range) - static_cast<double>(y) / static_cast<double>(ScaleY);
    const std::int64_t v = truncToInt(units) + Min;
    // The clamp covers rows outside the control, and because it stops at Min a drag cannot switch
    // a step off.
    return std::clamp(v, Min, std::max(Min, Max));
}

// A press only picks the step; its value waits for a drag.
void SliderGroupModel::MouseDown(int x, int /*y*/) {
    Cur_Slid = clampedStep(StepSize > 0 ? x / StepSize : 0);
}

void SliderGroupModel::MouseDrag(int x, int y) {
    if (grmode == 1 && StepSize > 0) Cur_Slid = x / StepSize;
    // Held again because the pointer may be outside, or Cols smaller than at the press; the array
    // access below relies on it.
    Cur_Slid = clampedStep(Cur_Slid);
    const std::int64_t v = valueAtRow(y);
    auto& held = Value[static_cast<std::size_t>(Cur_Slid)];
    if (v == held) return;
    held = v;
    if (ValueChanged) ValueChanged(Cur_Slid, v);
    paint(Cur_Slid);
}

void SliderGroupModel::MouseMove(int x, int /*y*/) {
    const int n = clampedStep(StepSize > 0 ? x / StepSize : 0);
    if (MouseMoveAct) MouseMoveAct(n);
}

// The step under the pointer is held to the steps shown, so that a pointer past the last one
// never reaches beyond the value array.
void SliderGroupModel::MouseWheel(int x, int deltaY) {
    const int step = wheelStep(deltaY);
    if (step == 0) return;
    Increment(clampedStep(StepSize > 0 ? x / StepSize : 0), step);
}

}  // namespace Widgets
