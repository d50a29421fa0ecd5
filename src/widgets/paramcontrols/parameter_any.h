#pragma once
// ParameterANY: a drawn control of one integer value that belongs to no parameter table, as a value
// field, LED, horizontal slider, knob, vertical slider with a scale, or drag field (CntType 0..5).
// The controller-slider, parameter-test, key-trigger and drum-pad windows place it, show values with
// SetValue and answer its events. Before each paint it asks the host for the value text through
// GetCaption; an empty answer (or no handler) shows the value as a decimal number.
//
// The wheel steps every ParameterANY, whether placed singly or in an array (arrayIndex nothing).

#include <functional>
#include <string>

#include "widgets/paramcontrols/layer_control_canvas.h"

namespace Widgets {

class ParameterANY : public ParamControls::LayerControlCanvas {
public:
    explicit ParameterANY(QWidget* parent = nullptr);

    // The generic look: caption over every kind, value boxes on the sliders, the LED press area from
    // its picture with a repaint at the press, Mouse_UP after a drag, a bold value field in layout 1
    // below array index 2.
    static ParamControls::Look genericLook();

    // The value text for the value; the host's answer to the control's GetCaption event.
    std::function<std::string()> GetCaption;

    // Held for the host: where it sends the value.
    int Channel = 0;
    int CCNumber = 0;

    // Sets the range and its geometry; the flag is not used.
    void SetMinMax(int min, int max, bool flag);
    // The value entry belongs to the host that answers Pop_Cnt: this opens nothing.
    void PopCnt(int x, int y, QWidget* window);

protected:
    void prepareValueText() override;
};

}  // namespace Widgets
