#pragma once
// Where a window opens: inside the available area of its screen (the screen less its panels and
// docks), whatever the screen's size and scale. Every window the program places goes through here.

class QObject;
class QWidget;

namespace Widgets {

// Fits the top-level window into the available area of its screen: a window larger than the area
// is made as large as the area (its least size lowered where it would not fit), and a window that
// reaches past an edge is moved back inside. A window the program never placed before is centred.
// The window's frame counts once the window manager has drawn it; until then (and on a platform
// without frames) room is kept for a title bar and borders. A full-screen or maximized window is
// left as it is. A window left smaller than its layout scrolls (window_scrolling.h). Call it from
// the window's show event.
void keepOnScreen(QWidget& window);

// From now on every window of the program (a window or a dialog, not a menu, tooltip or splash)
// is kept on screen by keepOnScreen() whenever it shows, so that no window opens past an edge of
// the screen, and scrolls whenever it is smaller than its layout. Installed once on the
// application; calling it again does nothing. The watch sees a
// window before its own show event: a window that sets its size there (the main window, the
// editor pages) calls keepOnScreen() itself once it has.
void keepEveryWindowOnScreen();

// Whether the object is a window, a dialog or a tool window with a title bar of the program (not a
// menu, tooltip, pop-up, frameless picker or splash).
bool isOrdinaryWindow(const QObject& object);

// Centres the top-level window in the available area of its screen, then keeps it inside.
void centreOnScreen(QWidget& window);

}  // namespace Widgets
