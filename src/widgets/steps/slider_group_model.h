#pragma once
// What the step slider group knows and does, apart from drawing: one value per step (up to 48), the
// value range, the active range of steps, the pixel arithmetic of each step's bar, and the press,
// drag, move and wheel input. Bipolar (Min below 0): bars grow up or down from the middle, a step
// below Min is off and shows a line there. Unipolar (Min 0 or more): bars grow from the bottom.
//
// The model raises ValueChanged for a drag that changes a step and for every Increment, and
// MouseMoveAct for every move with no button held. It asks its canvas to paint one step into the
// face (paintStep), to rebuild the face (rebuildFace) and to take a new width (setWidth).

#include <array>
#include <cstdint>
#include <functional>

#include "codec/object_kinds.h"

namespace Widgets {

class SliderGroupModel {
public:
    static constexpr int kMaxSteps = ObjectKinds::kPatternSteps;
    static constexpr int kHeavyLineEvery = 8;

    // What one step shows, in the control's coordinates: its column's rectangle and, when it has
    // one, its bar. Off steps have no bar and a one-pixel line at offLineY.
    struct StepLook {
        int left = 0;        // the step picture's left edge
        int width = 0;       // SliderWd
        bool dimmed = false; // outside X_From..X_To (bipolar only)
        bool off = false;    // value below Min (bipolar only)
        int offLineY = 0;
        bool hasBar = false;
        int barTop = 0;      // rows barTop .. barTop + barHeight - 1
        int barHeight = 0;
        bool framed = false; // unipolar bars carry a black frame
    };

    std::function<void(int step, std::int64_t value)> ValueChanged;
    std::function<void(int step)> MouseMoveAct;
    std::function<void(int step)> paintStep;
    std::function<void()> rebuildFace;
    std::function<void(int width)> setWidth;

    std::array<std::int64_t, kMaxSteps> Value{};
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    float Range = 0.0f;
    float ScaleY = 0.0f;
    int StepSize = 0;
    int SliderWd = 0;
    int Cols = 1;
    int Cur_Slid = 0;
    int grmode = 0;  // 0 slider: the step of the press; 1 free hand: the step under the pointer
    int X_From = 0;
    int X_To = 0;
    int Width = 0;
    int Height = 0;

    bool bipolar() const { return Min < 0; }

    // Host operations.
    void SetValue(int step, std::int64_t value);
    void Increment(int step, std::int64_t delta);
    void SetToFrom(int from, int to);
    void ChangeCols(int n);
    void Initialize();
    void Resized();
    void PaintMe();

    // The look of one step at the current values, range and height.
    StepLook stepLook(int step) const;
    // The middle row: the centre line and an off step's line.
    int centreRow() const { return Height / 2; }

    // Input, in the control's coordinates.
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseMove(int x, int y);
    // deltaY > 0: the wheel turned toward the user (widgets/controls/drawn_control_input.h).
    void MouseWheel(int x, int deltaY);

    // The value a drag at row y sets: Max at the top, Min at the bottom, held to Min..Max.
    std::int64_t valueAtRow(int y) const;

private:
    int clampedStep(int step) const;
    static bool holds(int step) { return step >= 0 && step < kMaxSteps; }
    void paint(int step);
};

}  // namespace Widgets
