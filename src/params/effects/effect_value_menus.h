#pragma once
// The value menus of layer parameters as the effect function, LFO and ASR controls use them: those
// controls share the menus of the layer's own FUN, LFO and ASR parameters. The module that owns the
// layer parameter menus attaches its menu to the change hub; until then a plain list of values
// stands in.

#include <optional>

namespace EffectValueMenus {

class LayerParameterMenu {
public:
    virtual ~LayerParameterMenu() = default;
    // The value menu of layer parameter `parameter` of `layer`, offering min..max: the value chosen,
    // or nothing when the menu is dismissed.
    virtual std::optional<int> PopMenu(int layer, int parameter, int min, int max) = 0;
};

// The menu from now on (the layer value menus install theirs at start-up; nullptr: the default).
void installLayerParameterMenu(LayerParameterMenu* menu);

// The installed menu; by default the values min..max, each named by the layer value label of the
// installed formatters (values whose text is empty are left out).
std::optional<int> PopMenuLayerPar(int layer, int parameter, int min, int max);

}  // namespace EffectValueMenus
