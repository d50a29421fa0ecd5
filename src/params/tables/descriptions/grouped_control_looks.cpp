/*
 * Takes a control's look from the parameter's description row and turns a slider into a knob.
 */
#include "params/tables/descriptions/grouped_control_looks.h"

namespace GroupedControlLooks {

std::optional<ControlLook> LookOf(int parameter) {
    const layer_parameters::LayerParameter* row = layer_parameters::find(parameter);
    if (row == nullptr || !row->cell.exists()) return std::nullopt;
    const int kind = static_cast<int>(row->cell.control);
    const bool slider = kind == kHorizontalSlider || kind == kVerticalSlider;
    return ControlLook{slider ? kKnob : kind, row->cell.bevel, row->cell.width};
}

// The slider test still matters when LookOf finds nothing, because the look kept from before may
// be a slider.
void SetParLayControl(int parameter, ControlLook& look) {
    if (auto row = LookOf(parameter)) look = *row;
    if (look.CntType == kHorizontalSlider || look.CntType == kVerticalSlider) look.CntType = kKnob;
}

}  // namespace GroupedControlLooks
