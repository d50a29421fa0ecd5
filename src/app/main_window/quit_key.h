#pragma once
// The quit shortcut (File > Exit's, Ctrl+Q; Command+Q on the Mac) in every window of the program.
//
// The main window's menu bar holds Exit, and a shortcut of a window's menu acts only while that
// window is the active one: in any other window (a loader, an editor, the librarian) the key went to
// the window and was dropped. Here a quit key that the window having the keyboard left unused chooses
// File > Exit, which asks as it does from the menu, unless a modal window stands (a dialog, a pop-up
// menu, a progress or wait window's loop): that window must end first. A window whose own menu
// has the key keeps it.

class QKeyEvent;

namespace app {

// Called once the key press has gone through the window that has the keyboard: chooses File > Exit
// when the key is the quit shortcut, nobody used it and no modal window stands. True when it did.
bool answerQuitKey(QKeyEvent& key);

}  // namespace app
