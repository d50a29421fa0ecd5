#pragma once
// The keys every window of the program answers, whatever it is made of:
// - the close shortcut (Ctrl+W; Command+W on the Mac) and Escape close a window (a dialog, modal
//   or not, is cancelled) once the window itself has had the key: the shortcut whatever the window
//   did with it, and before the part in focus sees it (a text field or list box in focus never
//   keeps it); Escape only when the parts and the window left it unused (a window whose keys give
//   Escape a use of its own keeps it); a window that was asked to close meanwhile (and may have
//   refused) is asked no more;
// - Return and Enter press the default button of a window that is not a dialog (a dialog presses
//   its own) when nothing in the window used the key;
// - the focus shows where Tab moves it: a ring around the part that took it, until the focus
//   moves on by other means;
// - a key works a parameter control only in the window that has the keyboard: the watch tells the
//   controls which window each key, press and pointer move goes to (params/control/control_state.h),
//   so the control under the pointer in another window is not worked by a key of this one.

class QWidget;

namespace Widgets {

// Installed once on the application; calling it again does nothing.
void answerKeysInEveryWindow();

// The window keeps the close keys to itself: they never close it (the main window, whose closing
// ends the program).
void keepCloseKeys(QWidget& window);

// The ring that shows the focus after Tab, while it shows (for tests), else null.
const QWidget* focusRing();

// The part shows the focus itself (a drawn panel frames the control in focus): it gets no ring.
void drawsItsOwnFocus(QWidget& part);

}  // namespace Widgets
