#pragma once
// What the program and setup bank menus share: the names they read from the store, the windows
// they reach and the flag they set before a pop-up on one entry.

#include <optional>
#include <string>
#include <vector>

#include "editing/banks/object_popup_menus.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/message_window.h"
#include "platform/dialogs/problem.h"

namespace Menu_Module {

// A stored program's or setup's name as it shows (ShownName::of); empty beyond the store.
std::string StoredProgramName(int id);
std::string StoredSetupName(int id);

// The first 20 bytes of a copy buffer's first entry, up to a NUL byte; empty for an empty buffer.
std::string CopiedName(const std::string& firstEntry);

// The main window's next activation skips its own work (a pop-up on one entry is open).
void SetMainNoDump();

// Shows the menu; a chosen tag other than 0 goes to `handle`, whose problem is answered.
template <class Handle>
platform::Outcome showPopUp(const std::vector<platform::MenuItem>& items, Handle&& handle) {
    const std::optional<int> chosen = platform::dialogs().popupMenu(items);
    if (!chosen || *chosen == 0) return {};
    return handle(*chosen);
}

// Asks in the message window titled `title`; whether the user answered "Yes".
bool AskYes(const std::string& text, const std::string& title = MsgWin::kDesignTitle);

}  // namespace Menu_Module
