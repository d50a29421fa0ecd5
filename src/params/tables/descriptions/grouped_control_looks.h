#pragma once
// The look of the grouped layer parameter control by layer parameter: which kind of control shows
// the parameter, whether its value box is bevelled and how wide the box is, as the parameter's
// description row gives its cell look (layer_parameters::CellLook); a number without one keeps the
// look the control had, and a slider never remains: a grouped control that would be a horizontal
// or vertical slider is a knob.

#include <optional>

#include "model/parameters/layer_parameter_description.h"

namespace GroupedControlLooks {

// The control kinds (CntType) of the layer parameter controls.
inline constexpr int kValueField = static_cast<int>(layer_parameters::CellControl::Field);
inline constexpr int kLedSwitch = static_cast<int>(layer_parameters::CellControl::Led);
inline constexpr int kHorizontalSlider = static_cast<int>(layer_parameters::CellControl::SliderH);
inline constexpr int kKnob = static_cast<int>(layer_parameters::CellControl::Knob);
inline constexpr int kVerticalSlider = static_cast<int>(layer_parameters::CellControl::SliderV);
inline constexpr int kDragField = static_cast<int>(layer_parameters::CellControl::Drag);

struct ControlLook {
    int CntType = kValueField;
    bool HasBevel = false;
    int ValueLabWidth = 0;
    friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

// The look of a layer parameter number, sliders turned to knobs; none for a number without a cell look.
std::optional<ControlLook> LookOf(int parameter);

// Binds the look to the parameter: its cell look when it has one, else the look unchanged; then
// a slider kind becomes a knob.
void SetParLayControl(int parameter, ControlLook& look);

}  // namespace GroupedControlLooks
