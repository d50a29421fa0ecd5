#pragma once
// The control kind (StSVirPRGCont's CntType) that draws a look a parameter description gives.

#include "model/parameters/layer_parameter_description.h"
#include "params/control/parameter_control.h"

namespace ControlLooks {

// A control type in a table's row that stands for the look of the row's parameter description.
inline constexpr int kLook = -1000;

constexpr int controlKind(layer_parameters::Look look) {
    using L = layer_parameters::Look;
    switch (look) {
        case L::Field: return StSVirPRGCont::kValueBox;
        case L::Led: return StSVirPRGCont::kLed;
        case L::SliderH: return StSVirPRGCont::kSliderH;
        case L::Knob: return StSVirPRGCont::kKnob;
        case L::SliderV: return StSVirPRGCont::kSliderV;
        case L::Drag: return StSVirPRGCont::kDragField;
        case L::PicButton: return StSVirPRGCont::kPictureButton;
        case L::None: break;
    }
    throw "a parameter without a look";
}

}  // namespace ControlLooks
