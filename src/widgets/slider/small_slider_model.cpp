/*
 * Turns presses, drags, wheel turns and keys into one bounded integer and tells the host about it.
 * Input ends in Increment or MouseDrag; both store through SetValue, which limits and repaints
 * without an event, and then raise Change themselves. The track arithmetic rests on Range, which
 * SetMinMax computes, so Open runs it again with the same bounds to take up the current track
 * length.
 */
#include "widgets/slider/small_slider_model.h"

#include <algorithm>
#include <cmath>

#include "params/control/control_keys.h"
#include "params/control/control_model.h"
#include "widgets/controls/drawn_control_input.h"

namespace Widgets {

namespace {
constexpr int kPixelOrigin = 3;  // the track pixel of the first value
}  // namespace

void SmallSliderModel::SetMinMax(int lo, int hi) {
    Min = lo;
    Max = hi;
    // A 108 pixel track leaves 100 of travel; bounds 0 and 200 then give 2 units per pixel.
    const int travel = trackLength() - kTrackMargin;
    // Equal or crossed bounds, or no travel, leave no scale to compute positions through.
    Range = hi > lo ? ControlModel::scaleOver(lo, hi, travel) : 0.0f;
}

void SmallSliderModel::SetValue(int v) {
    // Crossed bounds would break clamp's precondition; the inner max makes the value Min instead.
    mValue = std::clamp(v, Min, std::max(Min, Max));
    reDraw(false);
}

void SmallSliderModel::Increment(int step) {
    const std::optional<std::int64_t> next = ControlModel::stepped(mValue, step, Min, Max);
    if (!next) return;
    SetValue(static_cast<int>(*next));
    if (Change) Change(mValue);
}

int SmallSliderModel::GetValueH(int x) const {
    return truncToInt(Min + std::floor(static_cast<double>(x - kPixelOrigin) * Range));
}

int SmallSliderModel::GetValueV(int y) const {
    return truncToInt(Max - std::floor(static_cast<double>(y - kPixelOrigin) * Range));
}

void SmallSliderModel::GroupChange() {
    // The shift is applied to the values remembered at the press, not to the last result, so
    // members stopped at a bound regain their spacing: with 0..100, HSMem {10, 90} and HSMemX 50,
    // value 70 gives {30, 100} and value 50 gives {10, 90} again.
    const std::int64_t d = static_cast<std::int64_t>(mValue) - HSMemX;
    std::vector<std::int64_t> a(HSMem.size());
    for (std::size_t i = 0; i < HSMem.size(); ++i) a[i] = std::clamp<std::int64_t>(HSMem[i] + d, Min, std::max(Min, Max));
    if (GroupChanged) GroupChanged(a);
}

void SmallSliderModel::reDraw(bool erase) {
    if (repaintRequest) repaintRequest(erase);
}

double SmallSliderModel::trackPosition() const {
    if (!scaleUsable(Range)) return 1.0;
    const double units = vertical() ? static_cast<double>(Max) - mValue : static_cast<double>(mValue) - Min;
    return units / Range + 1.0;
}

void SmallSliderModel::Open() {
    SetMinMax(Min, Max);
}

bool SmallSliderModel::MouseDown(int x, int y) {
    // Runs before any step, so the host can remember the values from before the press.
    if (GroupON && SetGroups) SetGroups();
    const int t = truncToInt(trackPosition());
    const int c = vertical() ? y : x;
    if (t <= c && c <= t + kThumb) return true;
    const bool before = c < t + kThumb / 2;
    if (vertical()) {
        Increment(before ? +1 : -1);  // above the thumb is towards Max
    } else {
        Increment(before ? -1 : +1);
    }
    return false;
}

void SmallSliderModel::MouseDrag(int x, int y) {
    if (!scaleUsable(Range)) return;
    const int v = static_cast<int>(ControlModel::heldTo(vertical() ? GetValueV(y) : GetValueH(x), Min, Max));
    if (v == nValue) return;
    nValue = v;
    SetValue(v);
    if (Change) Change(v);
    // GroupChange reads mValue, so it has to follow SetValue.
    if (GroupON) GroupChange();
}

bool SmallSliderModel::MouseWheel(int deltaY) {
    if (Index == -1) return false;
    if (deltaY < 0) Increment(-1);
    if (deltaY > 0) Increment(+1);
    return false;
}

bool SmallSliderModel::KeyDown(int key) {
    if (key == ControlKeys::kLeft || key == ControlKeys::kUp) Increment(-1);
    if (key == ControlKeys::kRight || key == ControlKeys::kDown) Increment(+1);
    return false;
}

}  // namespace Widgets
