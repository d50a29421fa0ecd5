#pragma once
// The pop-up choosers of a layer of the program in edit and of a zone of the setup in edit: a menu of
// "Layer 1" .. "Layer n" (or "Zone 1" .. "Zone n") tagged 0 .. n - 1, shown through the platform's
// dialogs at the pointer. The answer is the chosen tag, or nothing when the menu is dismissed. A
// count above the kind's limit (32 layers, 16 zones) is held to it; a count of 0 or less shows no
// menu.

#include <optional>

namespace Program_Banks_Module {

std::optional<int> PopProgramLayers(int count);
std::optional<int> PopSetupZones(int count);

}  // namespace Program_Banks_Module
