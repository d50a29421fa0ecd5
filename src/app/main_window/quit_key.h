#pragma once
// The quit shortcut (File > Exit's, Ctrl+Q; Command+Q on the Mac) in every window of the program.
//
// The main window's menu bar holds Exit, and a shortcut of a window's menu acts only while that
// window is the active one. The windows without a bar of their own take the bar's shortcuts
// (menu_bar_reach.h); a window with a bar of its own (a loader, the librarian, the template kit)
// does not, and there the key went to the part in focus, which may take every key (a window that
// plays the computer-keyboard piano with what it is not otherwise given), so the key was lost.
// Here the quit key chooses File > Exit, which asks as it does from the menu, before the window or
// its parts see it, whatever window has the keyboard, unless a modal window stands (a dialog, a
// pop-up menu, a progress or wait window's loop): that window must end first, and has the key as
// any other. A window whose own menu has the quit key answers it with that menu (its shortcut acts
// before any window has the key).

class QKeyEvent;

namespace app {

// Chooses File > Exit when the key is the quit shortcut, not held down, and no modal window
// stands; the key is then accepted. True when it did.
bool answerQuitKey(QKeyEvent& key);

// From now on the quit key is answered by answerQuitKey() as it goes to any window, before the
// window has it. Installed once on the application; calling it again does nothing.
void answerQuitKeyInEveryWindow();

}  // namespace app
