#pragma once
// Turning menus given as data into Qt menus. Used by the Qt dialogs and by tests, which inspect
// the built menu without showing it. Only forward declarations of Qt classes here: this header
// stays free of Qt includes like the rest of the platform interface.

#include "platform/dialogs/dialogs.h"

#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPoint;

namespace platform {

// Appends one action per item to menu: "-" becomes a separator, an item with a submenu becomes a
// submenu, and every other action carries its item's tag. Texts are shown as given ("&" is not a
// shortcut marker).
void fillMenu(QMenu& menu, const std::vector<MenuItem>& items);

// The tag carried by an action made by fillMenu; nothing for no action, a separator or a submenu.
std::optional<int> menuTag(const QAction* action);

// A menu taller than its screen scrolls, one column as on the Mac, where a style would lay it out
// in several columns (Qt's own styles off the Mac); its submenus take the same rule.
void scrollWhenTall(QMenu& menu);

// Shows a menu of the items at `at` (screen coordinates) in a modal loop that holds its windows
// (qt_modal_loop.h), scrolling when taller than the screen; answers the tag chosen, nothing when
// the menu was dismissed.
std::optional<int> execMenu(const std::vector<MenuItem>& items, const QPoint& at);

}  // namespace platform
