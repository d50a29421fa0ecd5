#pragma once
// Where a value picker window opens. The layer and setup controls float `CntCnt` over their own value
// box: 40 pixels right of the control's left edge and level with its top, as wide as the value text
// plus 40. (The virtual parameter control opens `Cnt_POP` at the pointer, as wide as it says.)
// Positions are screen coordinates; nothing keeps the window on the screen.

#include <optional>

struct PickerPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
};

namespace PickerPlacements {

// `CntCnt` over a control of type `cntType` placed at (controlLeft, controlTop) in a host window whose
// top-left corner is at (hostLeft, hostTop) on the screen. An LED (type 1) opens no picker.
std::optional<PickerPlacement> layerControl(int cntType, int valueLabWidth, int hostLeft, int hostTop, int controlLeft,
                                            int controlTop);

}  // namespace PickerPlacements
