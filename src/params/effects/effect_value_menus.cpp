/*
 * Routes a request for a layer parameter's value menu to the installed menu, or builds a popup
 * from formatter labels when none is installed.
 */
#include "params/effects/effect_value_menus.h"

#include <string>
#include <utility>
#include <vector>

#include "model/core/installed_pointer.h"
#include "params/control/parameter_domains.h"
#include "platform/dialogs/dialogs.h"

namespace EffectValueMenus {

void installLayerParameterMenu(LayerParameterMenu* menu) { InstalledPointer<LayerParameterMenu>::install(menu); }

std::optional<int> PopMenuLayerPar(int layer, int parameter, int min, int max) {
    if (LayerParameterMenu* menu = InstalledPointer<LayerParameterMenu>::get()) return menu->PopMenu(layer, parameter, min, max);
    std::vector<platform::MenuItem> items;
    // The counter is wider than int so that the loop still ends when max is the largest int.
    for (long long v = min; v <= max; ++v) {
        const int value = static_cast<int>(v);
        std::string name = ParameterDomains::formatters().Let_Layer_Label(0, layer, parameter, value);
        if (!name.empty()) items.push_back({std::move(name), value});
    }
    return platform::dialogs().popupMenu(items);
}

}  // namespace EffectValueMenus
