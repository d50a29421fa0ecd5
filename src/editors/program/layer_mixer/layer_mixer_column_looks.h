#pragma once
// How a layer mixer column draws its cells for the layer parameter it shows: control type, bevel
// and width of the value box, as the parameter's description row gives its cell look
// (layer_parameters::CellLook); where the row asks for a horizontal or a vertical slider, the mixer
// draws a knob.

#include <optional>

#include "editing/layer/layer_row_rules.h"

namespace LayerMixer {

// The row's cell look of a parameter (slider types included); nothing for a number without one.
std::optional<LayerRows::ColumnLook> ColumnLookOf(int parameter);

// SetParLayControl: the look a column takes for `parameter` (sliders become knobs), or `previous`
// when the number has no cell look.
LayerRows::ColumnLook SetParLayControl(const LayerRows::ColumnLook& previous, int parameter);

}  // namespace LayerMixer
