/*
 * Builds a value menu by asking for the label of each value in a range, then either answers the
 * choice or hands the menu on with the control that is to take it.
 */
#include "params/labels/setup_value_menu.h"

#include <string>

#include "params/control/parameter_control.h"
#include "params/labels/menus/controller_destination_menu.h"
#include "params/labels/menus/value_menus.h"
#include "params/labels/setup_labels.h"

namespace Setup_Module {

std::vector<platform::MenuItem> SetupValueMenu(int code, int min, int max) {
    std::vector<platform::MenuItem> entries;
    // Where long is wider than int, the counter can step past the largest int, so the loop still
    // ends when max is that value.
    for (long v = min; v <= max; ++v) {
        std::string text = Let_Setup_Label(code, static_cast<int>(v));
        if (!text.empty()) entries.push_back({std::move(text), static_cast<int>(v)});
    }
    return entries;
}

int PopMenuSetupPar(int code, int min, int max, int /*x*/, int /*y*/) {
    return platform::dialogs().popupMenu(SetupValueMenu(code, min, max)).value_or(kNothingChosen);
}

void ShowValueMenu(StSVirPRGCont& control, int zone) {
    // The destination menu ignores the control's own Min and Max.
    const std::vector<platform::MenuItem> items = control.Param == kDestinationCode
                                                      ? WheelDestinationMenu()
                                                      : SetupValueMenu(control.Param, control.Min, control.Max);
    (void)ValueMenus::showValueMenu(control, 0, zone, items);  // the control took the value, or nothing was chosen
}

}  // namespace Setup_Module
