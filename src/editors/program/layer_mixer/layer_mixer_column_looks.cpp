/*
 * Finds a layer parameter's description row and turns its cell look into the control type, bevel
 * and width a mixer column draws with, replacing both slider types by a knob when the look is for
 * a column.
 */
#include "editors/program/layer_mixer/layer_mixer_column_looks.h"

#include "model/parameters/layer_parameter_description.h"
#include "params/tables/descriptions/grouped_control_looks.h"

namespace LayerMixer {
namespace {

using LayerRows::ColumnLook;

using GroupedControlLooks::kHorizontalSlider;
using GroupedControlLooks::kKnob;
using GroupedControlLooks::kVerticalSlider;

}  // namespace

// The description row's cell look, sliders included.
std::optional<ColumnLook> ColumnLookOf(int parameter) {
    const layer_parameters::LayerParameter* row = layer_parameters::find(parameter);
    if (row == nullptr || !row->cell.exists()) return std::nullopt;
    return ColumnLook{static_cast<int>(row->cell.control), row->cell.bevel, row->cell.width};
}

ColumnLook SetParLayControl(const ColumnLook& previous, int parameter) {
    // The fallback comes before the slider test, so a slider type in `previous` becomes a knob
    // too.
    ColumnLook look = ColumnLookOf(parameter).value_or(previous);
    if (look.CTM == kHorizontalSlider || look.CTM == kVerticalSlider) look.CTM = kKnob;
    return look;
}

}  // namespace LayerMixer
