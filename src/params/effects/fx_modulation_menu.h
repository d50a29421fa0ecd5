#pragma once
// The pop-up menu from which the user picks the source of an effect modulation row: "OFF" and "ON",
// thirteen groups of sources (one submenu level), then seven further sources. Each entry carries its
// source number; the menu is the same whatever the row holds.

#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace FX_Fun_Module {

// The menu's entries, built afresh.
std::vector<platform::MenuItem> modulationSourceMenu();

// Shows the menu at the mouse and waits: the chosen source number, or nothing when the user closes
// the menu without choosing (the row then stays as it is).
std::optional<int> PopMenuModFX();

}  // namespace FX_Fun_Module
