#pragma once
// ParameterSTP: the drawn control of one setup parameter, placed by the setup zone page, the
// key-trigger window and the riff page. It has the kinds of the generic control plus a silent kind
// (CntType 6) that keeps a value, draws nothing and takes no press. Its value text is ValueLabel as
// the host set it (an LED's SetValue makes it "ON" or "OFF"); it never formats its value. PopCnt opens
// the value picker CntCnt with the list of Param's setup value labels.
//
// The wheel steps every control, placed singly or in an array; on the silent kinds (6 and -1) it
// changes the value without an event. ValueQ keeps the value within Min..Max, as the layer controls
// do, before it reports it to the host.

#include "widgets/paramcontrols/layer_control_canvas.h"

namespace Widgets {

class ParameterSTP : public ParamControls::LayerControlCanvas {
public:
    explicit ParameterSTP(QWidget* parent = nullptr);

    // The setup look: the generic look with the silent kind and ON/OFF texts, no repaint at an LED
    // press, no Mouse_UP, and a value field that is never bold.
    static ParamControls::Look setupLook();

    int PARM = 0;  // held for the host

    // Sets the range and its geometry; repaints when redraw is true.
    void SetMinMax(int min, int max, bool redraw);
    // Opens the value picker beside the control inside `owner` (the host window); false where none
    // opens (an LED, no owner). The picker's place comes from where the control and owner are.
    bool PopCnt(int x, int y, QWidget* owner);

    PickerTargetDetails pickerDetails() const override;
};

}  // namespace Widgets
