#pragma once
// The program's own steps of the setup zone edit menu (editing/setup/zone/zone_edit_menu.h).

namespace Setup_Menu_Module {

// Hands the program's steps to the zone edit menu: done once at start-up, before the menu runs.
void handOverZoneEditSteps();

}  // namespace Setup_Menu_Module
