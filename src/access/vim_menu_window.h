#pragma once
// The list menu window of the spoken interface ("Menu"): the program, setup, layer and zone menus
// offered as one spoken list, each entry handed to the main editor's pop-up handlers.

#include <string>

namespace VIMmenu {

// Builds the entries of `kind` ("Program Menu", "Setup Menu", "Layer Menu", "Zone Menu") for the
// object `number` and shows the window.
void ShowMenu(const std::string& kind, int number);

}  // namespace VIMmenu
