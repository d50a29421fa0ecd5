#pragma once
// The value picker that a layer parameter control opens beside itself. The picker window attaches
// itself to the change hub as this kind of view while it exists; a control whose picker is not
// there opens nothing.

class PickerTarget;
class QWidget;

namespace ParamControls {

// Which picker slot a control takes when it opens the value picker.
enum class PickerSlot { SingleLayer, Grouped };

// The placement of the value picker window on the screen.
struct PickerPlacement {
    int width = 0;
    int left = 0;
    int top = 0;
};

class LayerValuePicker {
public:
    virtual ~LayerValuePicker() = default;

    // Places the picker window, stores `target` in the combo's slot of that kind (clearing the other
    // slot), and shows the values of layer parameter `paramType` for `host`.
    virtual void openForLayerControl(const PickerPlacement& placement, PickerTarget& target, PickerSlot slot,
                                     int paramType, QWidget* host) = 0;
};

}  // namespace ParamControls
