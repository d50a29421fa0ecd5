#pragma once
// Where a window opens: inside the available area of its screen (the screen less its panels and
// docks), whatever the screen's size and scale. Every window the program places goes through here.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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
// is kept on screen by keepOnScreen() whenever it shows, and kept inside the screen whenever the
// program sizes it anew while it shows, so that no window opens or grows past an edge of the
// screen, and scrolls whenever it is smaller than its layout (the notice window, made in platform,
// lays its list out again at any size, as reflowsToItsSize() says). Installed once on the
// application; calling it again does nothing. The watch sees a
// window before its own show event: a window that sets its size there (the main window, the
// editor pages) calls keepOnScreen() itself once it has.
void keepEveryWindowOnScreen();

// Whether the object is a window, a dialog or a tool window with a title bar of the program (not a
// menu, tooltip, pop-up, frameless picker or splash).
bool isOrdinaryWindow(const QObject& object);

// The placement rule every window follows: where the inside of a window of `size`, with `frame`
// around it, stands when asked to stand at `corner` in `area` (a screen's available area). At the
// corner asked where the whole frame fits; else moved just inside the area, along each edge it
// would cross; a window larger than the area stands at its top or left edge.
QPoint placedInside(const QRect& area, const QMargins& frame, QPoint corner, QSize size);

// Shows a window with no frame (a picker, a box at the pointer) at `place`: its top-left corner
// where it fits on the screen under that corner, else moved just inside the screen's available area.
void placeFramelessOnScreen(QWidget& window, const QRect& place);

// Centres the top-level window in the available area of its screen, then keeps it inside.
void centreOnScreen(QWidget& window);

}  // namespace Widgets
