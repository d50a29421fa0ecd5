/*
 * Pops up a ready-made menu and writes the choice into a control.
 */
#include "params/labels/menus/value_menus.h"

#include "params/control/parameter_control.h"
#include "platform/dialogs/dialogs.h"

namespace ValueMenus {

std::optional<int> showValueMenu(StSVirPRGCont& control, int channel, int layer,
                                 const std::vector<platform::MenuItem>& items) {
    const std::optional<int> chosen = platform::dialogs().popupMenu(items);
    // Tests whether there is an answer, not its value, so a chosen 0 is still written.
    if (chosen) control.PutValue(channel, layer, *chosen);
    return chosen;
}

}  // namespace ValueMenus
