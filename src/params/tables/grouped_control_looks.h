#pragma once
// The look of the grouped layer parameter control by layer parameter: which kind of control shows
// the parameter, whether its value box is bevelled and how wide the box is. One fixed table; a
// number in no row keeps the look the control had, and a slider never remains: a grouped control
// that would be a horizontal or vertical slider is a knob.

#include <optional>

namespace GroupedControlLooks {

// The control kinds (CntType) of the layer parameter controls.
inline constexpr int kValueField = 0;
inline constexpr int kLedSwitch = 1;
inline constexpr int kHorizontalSlider = 2;
inline constexpr int kKnob = 3;
inline constexpr int kVerticalSlider = 4;
inline constexpr int kDragField = 5;

struct ControlLook {
    int CntType = kValueField;
    bool HasBevel = false;
    int ValueLabWidth = 0;
    friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

// The look the table gives a layer parameter number; none for a number in no row.
std::optional<ControlLook> LookOf(int parameter);

// Binds the look to the parameter: the table's row when there is one, else the look unchanged; then
// a slider kind becomes a knob.
void SetParLayControl(int parameter, ControlLook& look);

}  // namespace GroupedControlLooks
