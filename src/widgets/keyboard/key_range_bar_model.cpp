/*
 * Holds the two ends of the key range and turns presses, drags and wheel steps into changes of one
 * end. press records the end and its starting value, drag works from that record, and wheel uses
 * the end that hover left in LorR. Both pass through apply, which refuses a crossing.
 */
#include "widgets/keyboard/key_range_bar_model.h"

namespace KeyboardBars {

void ZoneKeyModel::Set_Zone(std::int64_t low, std::int64_t high) {
    // Shown keys and working copies are set together, and no event is raised. The ends are not
    // compared here.
    KeyL = mValueL = clampMidi(low);
    KeyR = mValueR = clampMidi(high);
    reDraw(false);
}

void ZoneKeyModel::PutValue(int which, std::int64_t value) {
    const std::int64_t v = clampMidi(value);
    if (which == 0) {
        Set_Zone(v, KeyR);
        raiseValueChangedL(static_cast<int>(v));
    } else if (which == 1) {
        Set_Zone(KeyL, v);
        raiseValueChangedR(static_cast<int>(v));
    }
}

void ZoneKeyModel::syncWorkingCopies() {
    mValueL = KeyL;
    mValueR = KeyR;
}

bool ZoneKeyModel::press(int x, bool contextual) {
    if (contextual) {
        raisePop();
        return false;
    }
    const bool left = x >= 0 && x <= kLeftGripEnd;
    const bool right = x >= kRightGripStart && x <= kRightGripEnd;
    if (!left && !right) {
        raiseClick();
        return false;
    }
    Rone = right;
    BackValue = right ? mValueR : mValueL;
    knobindex = x;
    // Starting equal to BackValue keeps a drag silent until the key really changes.
    nValue = BackValue;
    return true;
}

// The grabbed or hovered end takes v unless that would cross the other end.
void ZoneKeyModel::apply(bool right, std::int64_t v) {
    if (right) {
        // A crossing step is dropped, not shortened: with KeyL 60 and KeyR 62, a jump to 58 leaves
        // KeyR at 62. Equal ends are allowed.
        if (v < KeyL) return;
        mValueR = v;
        // The event comes before Set_Zone, so a handler still finds the old key in KeyR and the
        // new one in mValueR.
        raiseValueChangedR(static_cast<int>(v));
        Set_Zone(KeyL, v);
    } else {
        if (v > KeyR) return;
        mValueL = v;
        raiseValueChangedL(static_cast<int>(v));
        Set_Zone(v, KeyR);
    }
}

void ZoneKeyModel::drag(int x) {
    // One pixel is one key, counted from the press: 5 pixels right of a start at 36 gives 41.
    const std::int64_t v = clampMidi(BackValue + x - knobindex);
    if (v == nValue) return;
    nValue = v;
    apply(Rone, v);
}

BarCursor ZoneKeyModel::hover(int x, int y) {
    if (x >= 0 && x <= kLeftHoverEnd) {
        LorR = "L";
        raiseMoveL(x, y);
        return BarCursor::ResizeEastWest;
    }
    if (x >= kRightHoverStart && x <= kRightHoverEnd) {
        LorR = "R";
        raiseMoveR(x, y);
        return BarCursor::ResizeEastWest;
    }
    LorR.clear();
    return BarCursor::Standard;
}

void ZoneKeyModel::wheel(int step) {
    if (LorR.empty()) return;
    const bool right = LorR == "R";
    const std::int64_t now = right ? mValueR : mValueL;
    const std::int64_t v = clampMidi(now + barWheelStep(Index, step));
    // At the limit of the range clamping gives the same key, and no event is raised.
    if (v == now) return;
    apply(right, v);
}

}  // namespace KeyboardBars
