#pragma once
// The setup editor's File menu: save the setup in edit with the objects it depends on as a setup
// arrangement file, load one, or select the initial setup for editing. The file work is the Multi
// loader's (WindowOpeners); the menu hands it the current setup's id
// (editState().CUR_SetNo). The menu is built afresh at each showing; a dismissed pop-up or an entry
// tagged 0 does nothing. It leaves the setup's changed flag alone.

#include <vector>

#include "editing/setup/zone/zone_edit_menu.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace Setup_Menu_Module {

inline constexpr int kSaveSetup = 1;
inline constexpr int kLoadSetup = 2;
inline constexpr int kInitialSetup = 3;

// "Save <name> As..." (the setup in edit's name as it stands), "Load Setup from file", a
// separator, "Initial Setup" (which selects stored setup kInitialSetupId).
std::vector<platform::MenuItem> FileItems();

// The action of one tag; another tag does nothing. Answers the problem of the setup change.
[[nodiscard]] platform::Outcome HandlerPopUpFile(int code);

// Pops the menu up and runs the chosen entry. The zone and the point are the caller's: the menu
// opens at the pointer, and the zone plays no part.
[[nodiscard]] platform::Outcome PopUpFile(int zone, int x, int y);

}  // namespace Setup_Menu_Module
