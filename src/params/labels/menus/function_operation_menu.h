#pragma once
// The menu of FUN operations: the value menu of the operation of each of a layer's four function
// generators (and of the program-level ones). "NONE", five sub-menus of operation families (Warp,
// Ramp, Sample, Track, Diode) and the other operations flat below them; each entry's tag is the
// instrument's operation code. The captions are the menu's own: the value texts of the same codes
// (PEPFunFun) spell some of them differently.

#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace Layer_Module {

// The menu as data, built anew on every call.
std::vector<platform::MenuItem> FunctionOperationMenu();

// Shows the menu at the pointer, where the caller's position (x, y) was taken: the code chosen, or
// nothing when the menu is closed without a choice ("NONE" is the choice 0).
std::optional<int> PopMenuFunContol(int x, int y);

}  // namespace Layer_Module
