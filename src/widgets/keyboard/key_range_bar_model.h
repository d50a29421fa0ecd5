#pragma once
// The key-range bar's state and input, without Qt: the low and high key shown, the two value boxes
// at the ends as grips (left x 0..32, right x 303..335; one key per pixel of horizontal drag), the
// hover zones that say which box the wheel steps (left x 0..30, right x 307..337), and the events.
//
// Keys are held to 0..127 wherever they come in. A drag or wheel step that would take one end past
// the other is dropped. Each grab starts its drag afresh: the first position that gives a new value
// is reported, whatever the drag before left behind. A wheel step that leaves the value as it was
// raises nothing.

#include <cstdint>
#include <string>

#include "widgets/keyboard/range_bar_common.h"

namespace KeyboardBars {

class ZoneKeyModel {
public:
    static constexpr int kLeftGripEnd = 32;
    static constexpr int kRightGripStart = 303;
    static constexpr int kRightGripEnd = 335;
    static constexpr int kLeftHoverEnd = 30;
    static constexpr int kRightHoverStart = 307;
    static constexpr int kRightHoverEnd = 337;

    virtual ~ZoneKeyModel() = default;

    std::int64_t KeyL = 0;
    std::int64_t KeyR = 0;
    std::int64_t mValueR = 0;
    std::int64_t nValue = 0;  // the value the current drag last applied or refused
    std::int64_t mValueL = 0;
    std::int64_t knobindex = 0;
    std::int64_t BackValue = 0;
    bool Rone = false;
    std::string LorR;  // the box under the pointer: "L", "R" or empty
    int Index = kNoIndex;

    // Shows low..high (each held to 0..127) and asks for a repaint; raises nothing.
    void Set_Zone(std::int64_t low, std::int64_t high);
    // which 0 sets the low key, 1 the high key, then raises its value event; other selectors do nothing.
    void PutValue(int which, std::int64_t value);
    // What a paint does first: the working copies take the shown keys.
    void syncWorkingCopies();

    // A press; returns whether the bar takes it (a grab), so that drags follow.
    bool press(int x, bool contextual);
    void drag(int x);
    BarCursor hover(int x, int y);
    // step: the preference step of the wheel turn (Widgets::wheelStep).
    void wheel(int step);

protected:
    virtual void reDraw(bool /*erase*/) {}
    virtual void raiseClick() {}
    virtual void raisePop() {}
    virtual void raiseValueChangedL(int /*value*/) {}
    virtual void raiseValueChangedR(int /*value*/) {}
    virtual void raiseMoveL(int /*x*/, int /*y*/) {}
    virtual void raiseMoveR(int /*x*/, int /*y*/) {}

private:
    void apply(bool right, std::int64_t v);
};

}  // namespace KeyboardBars
