#pragma once
// The controller destination menu: where a zone's controller, switch, pad or key trigger sends,
// as a number from -1 to 178 (-1 off, 0 to 127 MIDI controller numbers with 120 to 127 the
// channel-mode messages, 128 to 178 the instrument's own functions). Ten entries of its own, then
// eight groups; every number from -1 to 178 but 94 is offered, and 84 twice ("Portamento" and
// "MIDI 84"). No entry is marked as the current destination. Built anew on every call.

#include <vector>

#include "params/labels/menus/value_menus.h"
#include "platform/dialogs/dialogs.h"

namespace Setup_Module {

// The answer when the menu is closed without a choice.
using ValueMenus::kNothingChosen;

// The menu as data: group entries carry no tag and hold their entries; every other entry's tag is
// its destination number.
std::vector<platform::MenuItem> WheelDestinationMenu();

// Pops the menu at the pointer (the callers pass the point (x, y) they took it from) and answers
// the destination chosen, or kNothingChosen.
int PopMenuWheelDes(int x, int y);

}  // namespace Setup_Module
