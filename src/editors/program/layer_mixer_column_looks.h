#pragma once
// How a layer mixer column draws its cells for the layer parameter it shows: control type, bevel
// and width of the value box. The mixer has a table of its own (the layer table's looks differ);
// where the table asks for a horizontal or a vertical slider, the mixer draws a knob.

#include <optional>

#include "editing/layer/layer_row_rules.h"

namespace LayerMixer {

// The table's entry for a parameter, as the table holds it (slider types included); nothing for a
// number the table does not list.
std::optional<LayerRows::ColumnLook> ColumnLookOf(int parameter);

// SetParLayControl: the look a column takes for `parameter` (sliders become knobs), or `previous`
// when the table does not list the number.
LayerRows::ColumnLook SetParLayControl(const LayerRows::ColumnLook& previous, int parameter);

}  // namespace LayerMixer
