#pragma once
// The value picker that the virtual parameter control opens at the pointer. The picker window
// attaches itself to the change hub as this kind of view while it exists; with none attached (a
// test or a tool without windows) the control opens nothing.

class StSVirPRGCont;

namespace ParameterControls {

class DescriptorValuePicker {
public:
    virtual ~DescriptorValuePicker() = default;

    // Lists the values of the descriptor's parameter in a box `width` pixels wide with its top-left
    // corner at the pointer. `channel` and `layer` go back unchanged to the descriptor's PutValue
    // with a chosen value; `value` is the value at opening. The picker must not use the descriptor
    // once its lifetime() has expired.
    virtual void openAtPointer(StSVirPRGCont& descriptor, int channel, int layer, int value, int width) = 0;
};

}  // namespace ParameterControls
