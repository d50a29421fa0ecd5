#pragma once
// Asks the window manager for a title bar and a border only, on a window of a fixed size: no
// close, minimise, maximise or menu button, no resizing; the window can be moved.
//
// Qt's window flags say no more to an X window manager than which functions the window has: a
// window with only a title hint gets the Motif hints "move and resize" and no word on its
// decorations, so a manager that draws its buttons by the decorations draws them all. On the X
// platform the window's _MOTIF_WM_HINTS therefore name both: the function "move" and the
// decorations "border" and "title". Call it once the window is made and before it shows (its
// show event); Qt writes the hints afresh whenever the window's flags change. Elsewhere the
// window flags are all there is, and it does nothing.
//
// A window manager may draw its buttons all the same (openbox draws its theme's buttons on every
// window with a title bar, whatever the hints say).

class QWidget;

namespace platform {

void askForTitleBarOnly(QWidget& window);

}  // namespace platform
