#pragma once
// The value menu of a setup parameter: one flat menu, one entry for every value of its range that
// has a value text under its formatter code (setup_labels.h), in ascending order of value, each
// tagged with its value; a value without a text has no entry. No entry is marked as the current
// value; there are no separators and no sub-menus. A menu taller than the screen scrolls
// (platform/dialogs/qt_menu.h).

#include <vector>

#include "params/labels/menus/value_menus.h"
#include "platform/dialogs/dialogs.h"

class StSVirPRGCont;

namespace Setup_Module {

// The formatter code of the controller destinations, whose value menu is the destination menu.
inline constexpr int kDestinationCode = 18;

// The answer when the menu is closed without a choice.
using ValueMenus::kNothingChosen;

// The menu of formatter code `code` over `min`..`max` (both included); a minimum above the maximum
// gives an empty menu.
std::vector<platform::MenuItem> SetupValueMenu(int code, int min, int max);

// Pops the menu at the pointer (the callers pass the point (x, y) they took it from) and answers
// the value chosen, or kNothingChosen.
int PopMenuSetupPar(int code, int min, int max, int x, int y);

// The value menu of a setup parameter control, for the setup page's value-menu handler: the
// controller destination menu (controller_destination_menu.h) for a destination's code, else the
// menu of the control's code over its range. A value chosen goes into the control as an edit of
// zone `zone` (PutValue, which keeps only values within the range); a dismissal changes nothing.
void ShowValueMenu(StSVirPRGCont& control, int zone);

}  // namespace Setup_Module
