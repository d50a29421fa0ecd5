#pragma once
// Menus answered from a script, and a menu's entries as (text, tag) pairs, for the menu tests.

#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs/dialogs.h"

namespace test_support {

using MenuEntries = std::vector<std::pair<std::string, int>>;

// Answers menus from a script while it lives.
struct ScriptedMenus {
    ScriptedMenus() { platform::setDialogs(&dialogs); }
    ~ScriptedMenus() { platform::setDialogs(nullptr); }
    ScriptedMenus(const ScriptedMenus&) = delete;
    ScriptedMenus& operator=(const ScriptedMenus&) = delete;
    platform::ScriptedDialogs dialogs;
};

// The entries of one menu level: a sub-menu's entry has the tag -1.
inline MenuEntries entriesOf(const std::vector<platform::MenuItem>& items) {
    MenuEntries out;
    for (const platform::MenuItem& item : items) out.emplace_back(item.text, item.submenu.empty() ? item.tag : -1);
    return out;
}

}  // namespace test_support
