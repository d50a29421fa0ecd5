#pragma once
// ParameterLAY: the drawn control of one parameter of one layer of the program in edit, as a value
// field, LED switch, slider, knob or drag field (CntType). The layer mixer and layer table windows
// place several per row, configure them through their properties, call SetMinMax and SetValue, and
// answer their events (ValueChanged, ShowMenu, Right_Click, Mouse_UP, Pop_Cnt). It draws its caption,
// takes the value picker's single-layer slot and repaints when it loses the focus.

#include "widgets/paramcontrols/layer_control_canvas.h"

namespace Widgets {

class ParameterLAY : public ParamControls::LayerControlCanvas {
public:
    explicit ParameterLAY(QWidget* parent = nullptr);

    // The single-layer look: caption drawn, value box 14 pixels down in layout 0, drag field 13
    // pixels down, LED press area 19 x 12, repaint on focus loss, picker slot of single layers.
    static ParamControls::Look singleLayerLook();
};

}  // namespace Widgets
