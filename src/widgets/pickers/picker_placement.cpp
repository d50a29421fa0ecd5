/*
 * Computes where the picker goes from plain numbers, without touching a widget, so the caller must
 * supply the screen and host coordinates.
 */
#include "widgets/pickers/picker_placement.h"

#include "params/control/parameter_control.h"

namespace PickerPlacements {

namespace {

int layerControlWidth(int cntType, int valueLabWidth) {
    switch (cntType) {
        case StSVirPRGCont::kValueBox:
        case StSVirPRGCont::kSliderH:
        case StSVirPRGCont::kKnob:
        case StSVirPRGCont::kSliderV:
        case StSVirPRGCont::kDragField: return valueLabWidth + 40;
        default: return 0;
    }
}

}  // namespace

std::optional<PickerPlacement> layerControl(int cntType, int valueLabWidth, int hostLeft, int hostTop, int controlLeft,
                                            int controlTop) {
    if (cntType == StSVirPRGCont::kLed) return std::nullopt;
    const int width = layerControlWidth(cntType, valueLabWidth);
    // With a value width of 60 the picker is 100 wide and starts at hostLeft + controlLeft + 100 -
    // 60, 40 right of the control.
    return PickerPlacement{hostLeft + controlLeft + width - valueLabWidth, hostTop + controlTop, width};
}

}  // namespace PickerPlacements
