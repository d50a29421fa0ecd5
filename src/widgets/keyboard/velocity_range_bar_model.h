#pragma once
// The velocity-range bar's state and input, without Qt: the caption strip (y 0..18, a press there
// is a Click), the top box (high velocity, grip y 19..32) and the bottom box (low velocity, grip
// y 130..145) as grips, one velocity per pixel of vertical drag (upwards raises), the hover zones
// that say which box the wheel steps (top y 14..32, bottom y 130..145), and the events.
//
// Velocities are held to 0..127 where they come in. A drag goes no lower than 1, the lowest
// velocity a played note has (a note-on of velocity 0 is a note-off); the wheel goes down to 0. As
// in the key-range bar, an end never passes the other, each grab starts its drag afresh, and a wheel
// step that leaves the value as it was raises nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "widgets/keyboard/range_bar_common.h"

namespace KeyboardBars {

class ZoneVelModel {
public:
    static constexpr int kCaptionEnd = 18;
    static constexpr int kTopGripStart = 19;
    static constexpr int kTopGripEnd = 32;
    static constexpr int kBottomGripStart = 130;
    static constexpr int kBottomGripEnd = 145;
    static constexpr int kTopHoverStart = 14;
    static constexpr int kLowestDrag = 1;  // the lowest velocity a drag gives; the wheel goes down to 0

    virtual ~ZoneVelModel() = default;

    std::int64_t VelB = 0;
    std::int64_t VelT = 0;
    bool TOne = false;
    std::int64_t mValueT = 0;
    std::int64_t mValueB = 0;
    std::int64_t BackValue = 0;
    std::int64_t knobindex = 0;
    std::int64_t nValue = 0;  // the value the current drag last applied or refused
    std::string Caption;
    std::string BorT;  // the box under the pointer: "T", "B" or empty
    int Index = kNoIndex;

    // Shows low..high (each held to 0..127) and asks for a repaint; raises nothing.
    void Set_Zone(std::int64_t low, std::int64_t high);
    // What a paint does first: the working copies take the shown velocities.
    void syncWorkingCopies();

    // The rows of the velocity column that the band low..high covers: velocity v is row 128 - v.
    // None when high is below low.
    struct Band {
        int top = 0;
        int height = 0;
        bool operator==(const Band&) const = default;
    };
    static std::optional<Band> band(std::int64_t low, std::int64_t high);
    // The left end of a value text of `length` characters, centred by 6 pixels a character in a box at x 24.
    static int valueTextX(int length) { return 24 + (32 - 6 * length) / 2; }

    // A press; returns whether the bar takes it (a grab), so that drags follow.
    bool press(int y, bool contextual);
    void drag(int y);
    BarCursor hover(int y);
    // step: the preference step of the wheel turn (Widgets::wheelStep).
    void wheel(int step);

protected:
    virtual void reDraw(bool /*erase*/) {}
    virtual void raiseClick() {}
    virtual void raisePop() {}
    virtual void raiseValueChangedT(int /*value*/) {}
    virtual void raiseValueChangedB(int /*value*/) {}

private:
    void apply(bool top, std::int64_t v);
};

}  // namespace KeyboardBars
