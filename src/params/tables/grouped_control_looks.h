#pragma once
// The look of the grouped layer parameter control by layer parameter: which kind of control shows
// the parameter, whether its value box is bevelled and how wide the box is. One fixed table; a
// number in no row keeps the look the control had, and a slider never remains: a grouped control
// that would be a horizontal or vertical slider is a knob.

#include <optional>

#include "params/control/parameter_control.h"

namespace GroupedControlLooks {

// The control kinds (CntType) of the layer parameter controls.
inline constexpr int kValueField = StSVirPRGCont::kValueBox;
inline constexpr int kLedSwitch = StSVirPRGCont::kLed;
inline constexpr int kHorizontalSlider = StSVirPRGCont::kSliderH;
inline constexpr int kKnob = StSVirPRGCont::kKnob;
inline constexpr int kVerticalSlider = StSVirPRGCont::kSliderV;
inline constexpr int kDragField = StSVirPRGCont::kDragField;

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
