/*
 * Passes a default-constructed Look to the shared canvas, so Look's own defaults define this
 * control.
 */
#include "widgets/paramcontrols/parameter_lay.h"

namespace Widgets {

ParamControls::Look ParameterLAY::singleLayerLook() {
    return ParamControls::Look{};
}

ParameterLAY::ParameterLAY(QWidget* parent) : LayerControlCanvas(singleLayerLook(), parent) {}

}  // namespace Widgets
