/*
 * Offers the one-entry pop-up and turns the window's full-screen state over when that entry is
 * chosen; any other answer changes nothing.
 */
#include "editing/program/commands/full_screen_menu.h"

namespace Menu_Module {

std::vector<platform::MenuItem> FullScreenItems() { return {{"Full Screen ON/OFF", kFullScreenToggle}}; }

void PopNAMM(FullScreenWindow& window, int /*x*/, int /*y*/) {
    if (platform::dialogs().popupMenu(FullScreenItems()) == kFullScreenToggle) {
        window.SetFullScreen(!window.FullScreen());
    }
}

}  // namespace Menu_Module
