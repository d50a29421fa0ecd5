/*
 * Turns presses, vertical drags and wheel steps into new low and high velocities. press records
 * the grabbed end, its value and the y; drag measures from that record, while wheel steps the end
 * that hover last noted. Both finish in apply, which refuses a crossing or else raises the event
 * and shows the new range.
 */
#include "widgets/keyboard/velocity_range_bar_model.h"

namespace KeyboardBars {

void ZoneVelModel::Set_Zone(std::int64_t low, std::int64_t high) {
    VelB = mValueB = clampMidi(low);
    VelT = mValueT = clampMidi(high);
    reDraw(false);
}

void ZoneVelModel::syncWorkingCopies() {
    mValueB = VelB;
    mValueT = VelT;
}

std::optional<ZoneVelModel::Band> ZoneVelModel::band(std::int64_t low, std::int64_t high) {
    if (high < low) return std::nullopt;
    // For 60..100 the band starts at row 28 and is 41 high, ending on row 68, which is velocity
    // 60.
    return Band{static_cast<int>(128 - high), static_cast<int>(high - low + 1)};
}

bool ZoneVelModel::press(int y, bool contextual) {
    if (contextual) {
        raisePop();
        return false;
    }
    if (y >= 0 && y <= kCaptionEnd) {
        raiseClick();
        return false;
    }
    const bool top = y >= kTopGripStart && y <= kTopGripEnd;
    const bool bottom = y >= kBottomGripStart && y <= kBottomGripEnd;
    if (!top && !bottom) return false;
    TOne = top;
    const std::int64_t grabbed = top ? mValueT : mValueB;
    BackValue = 127 - grabbed;
    knobindex = y;
    nValue = grabbed;
    return true;
}

// The grabbed or hovered end takes v unless that would cross the other end.
void ZoneVelModel::apply(bool top, std::int64_t v) {
    if (top) {
        if (v < VelB) return;
        mValueT = v;
        // Raised before Set_Zone, so a handler that reads VelT still finds the old velocity and
        // should use its argument.
        raiseValueChangedT(static_cast<int>(v));
        Set_Zone(VelB, v);
    } else {
        if (v > VelT) return;
        mValueB = v;
        raiseValueChangedB(static_cast<int>(v));
        Set_Zone(v, VelT);
    }
}

void ZoneVelModel::drag(int y) {
    // Comes to the grabbed value plus the pixels moved up: 100 grabbed at y 25 and dragged to y 20
    // gives 127 - (27 - 5) = 105.
    const std::int64_t v = clampMidi(127 - (BackValue - (knobindex - y)), kLowestDrag);
    if (v == nValue) return;
    nValue = v;
    apply(TOne, v);
}

BarCursor ZoneVelModel::hover(int y) {
    if (y >= kTopHoverStart && y <= kTopGripEnd) {
        BorT = "T";
        return BarCursor::ResizeNorthSouth;
    }
    if (y >= kBottomGripStart && y <= kBottomGripEnd) {
        BorT = "B";
        return BarCursor::ResizeNorthSouth;
    }
    BorT.clear();
    return BarCursor::Standard;
}

void ZoneVelModel::wheel(int step) {
    if (BorT.empty()) return;
    const bool top = BorT == "T";
    const std::int64_t now = top ? mValueT : mValueB;
    // A step past the end is shortened, so 125 plus 5 gives 127.
    const std::int64_t v = clampMidi(now + barWheelStep(Index, step));
    if (v == now) return;
    apply(top, v);
}

}  // namespace KeyboardBars
