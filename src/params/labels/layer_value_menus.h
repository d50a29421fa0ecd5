#pragma once
// The value menus of layer parameters: the one entry PopMenuLayerPar hands a control-source
// parameter to the control-source menu, a FUN operation to the function-operation menu, an LFO
// shape, an effect source or an alternative input to their own menus, and offers any other
// parameter as the plain list of its range, each value captioned with its layer value text.
//
// Every menu answers the value chosen, or nothing when it is closed without a choice; applying the
// value is the caller's business. The menus open at the pointer, where the callers' positions
// (x, y) were taken.

#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace Layer_Module {

// The menu of layer parameter `parameter` of `layer` as data. The global-only form of the
// control-source menu follows GlobalsON of the current channel's program in edit where the
// parameter asks for it. `minimum` and `maximum` (both included) bound the plain list only; a
// minimum above the maximum gives an empty list. Values without a text are listed all the same.
std::vector<platform::MenuItem> LayerValueMenu(int layer, int parameter, int minimum, int maximum);

// The 45 named LFO shapes among 0..59, for LFO 1 and LFO 2 alike.
std::vector<platform::MenuItem> LFOShapeMenu(int layer);

// "NONE" (127), then "Layer n" (tag n - 1) for every layer of the current channel's program in edit
// but `layer` itself: the choices of an effect source or an alternative input.
std::vector<platform::MenuItem> OtherLayersMenu(int layer);

std::optional<int> PopMenuLayerPar(int layer, int parameter, int minimum, int maximum, int x, int y);
std::optional<int> PopMenuLFOShape(int layer, int x, int y);
std::optional<int> PopMenuAltInp(int layer, int x, int y);
std::optional<int> PopMenuUseFX(int layer, int x, int y);

// Makes these menus the layer parameter menus of the effect function, LFO and ASR controls.
void InstallLayerValueMenus();

}  // namespace Layer_Module
