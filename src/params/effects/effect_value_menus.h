#pragma once
// The value menus of layer parameters as the effect function, LFO and ASR controls use them: those
// controls share the menus of the layer's own FUN, LFO and ASR parameters. The module that owns the
// layer parameter menus installs its menu here; until then a plain list of values stands in.

#include <functional>
#include <optional>

namespace EffectValueMenus {

// The value menu of layer parameter `parameter` of `layer`, offering min..max: the value chosen, or
// nothing when the menu is dismissed.
using LayerParameterMenu = std::function<std::optional<int>(int layer, int parameter, int min, int max)>;

void setLayerParameterMenu(LayerParameterMenu menu);  // empty restores the default

// The installed menu; by default the values min..max, each named by the layer value label of the
// installed formatters (values whose text is empty are left out).
std::optional<int> PopMenuLayerPar(int layer, int parameter, int min, int max);

// The default back (for tests).
void reset();

}  // namespace EffectValueMenus
