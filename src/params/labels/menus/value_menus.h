#pragma once
// The value pop-up of a parameter control, for the page handlers that open one: the menu is given as
// data, and the value chosen goes into the control through its PutValue.

#include <optional>
#include <vector>

#include "platform/dialogs/dialogs.h"

class StSVirPRGCont;

namespace ValueMenus {

// The answer of a value menu closed without a choice, and the tag of a menu's title items, which
// choose nothing.
inline constexpr int kNothingChosen = 999;

// Shows the menu whose item tags are values; a chosen value goes into the control with the page's
// context (channel, layer) and is answered. Nothing changes when the menu is dismissed.
std::optional<int> showValueMenu(StSVirPRGCont& control, int channel, int layer,
                                 const std::vector<platform::MenuItem>& items);

}  // namespace ValueMenus
