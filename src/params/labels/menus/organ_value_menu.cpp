/*
 * Lists a parameter's values as menu entries, one per value, and pops the list up.
 */
#include "params/labels/menus/organ_value_menu.h"

#include "params/control/parameter_domains.h"

namespace QH7_Module {

std::vector<platform::MenuItem> OrganValueMenu(int channel, int format, int minimum, int maximum) {
    std::vector<platform::MenuItem> items;
    // Both ends count: 0 to 2 gives three entries tagged 0, 1 and 2. A minimum above the maximum
    // gives an empty menu.
    for (int v = minimum; v <= maximum; ++v) {
        items.push_back({ParameterDomains::formatters().Let_QH7_Label(channel, format, v), v});
    }
    return items;
}

std::optional<int> PopMenuQH7Par(int channel, int format, int minimum, int maximum, int /*x*/, int /*y*/) {
    return platform::dialogs().popupMenu(OrganValueMenu(channel, format, minimum, maximum));
}

}  // namespace QH7_Module
