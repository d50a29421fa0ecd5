#pragma once
// A window smaller than its layout scrolls: when a window is given less room than the least size
// its layout was made for (a screen smaller than the window, the window made smaller by hand), or a
// part it placed itself reaches past its edge, its content goes into a scroll area and keeps its own
// size, so that every part of it can be reached. Modal or not, every window of the program does
// (window_placement.h calls in here for each).
//
// The scroll area has no frame and holds the content at (0, 0): while the window has room, its parts
// stand where they stood without it, and the window's own painting shows through. A main window
// scrolls its central widget, under its bars. A window laid out by a QLayout scrolls below its
// layout's least size, the layout going into the content. The dialogs Qt itself makes (message
// boxes, file dialogs) are left as they are.

#include <initializer_list>

class QPoint;
class QScrollArea;
class QSize;
class QWidget;

namespace Widgets {

// The least size the window's layout needs, within the window's largest size: the size the window
// opened at (its parts stand at fixed places of it), or for a window that lays its parts out again
// at any size, the least size the program gave it (both as they were before the window was fitted
// into a smaller screen); at least the size set by setLaidOutSize() and its QLayout's least size.
// Parts that stand still past this size need room too (window_parts_reach.h).
QSize laidOutSize(const QWidget& window);

// Sets the least size the window's parts need where it is larger than the one above (a window that
// lays its panels out at any size down to a size that cuts some of them).
void setLaidOutSize(QWidget& window, const QSize& size);

// The window lays its parts out again whenever its size changes, at any size down to its least
// size: only below that does it scroll. Called as the window is made.
void reflowsToItsSize(QWidget& window);

// Keeps the window's laid-out size before the window is fitted into a screen smaller than that
// (window_placement.h calls it whenever the window shows).
void rememberLaidOutSize(QWidget& window);

// Gives the window its scroll area once it is smaller than its layout or a part that stands still
// is cut, and keeps the content at the size they need; called whenever the window shows or changes
// size. `partsPlaced` is false while the window has yet to lay its parts out for its new size (its
// own resize event still to come): its size alone counts then, and scrollWhenCutLater() looks at
// the parts. A window already scrolling takes in the parts made on it since.
void scrollWhenCut(QWidget& window, bool partsPlaced = true);

// scrollWhenCut() once the window has laid its parts out again, after the events now waiting (a
// window moves its parts in its own resize event, after the application has seen it).
void scrollWhenCutLater(QWidget& window);

// The room the window's parts are laid out in: the window's own size, or while it scrolls the size
// of its content. A window that lays its parts out again at its size lays them out for this room,
// so that a part stretched over the window's width still holds what stands on it.
QSize partsRoom(const QWidget& window);

// The parts (a plain window's main buttons, made on it) stay in view while the window scrolls: they
// do not go into its content but stand in a strip along the window's bottom, under the scroll area,
// as far from the window's right edge as they stood from it as they were made, so that they show
// without scrolling. The window grows down by the strip where the screen has room. Called once the
// parts stand at their places.
void keepInView(QWidget& window, std::initializer_list<QWidget*> parts);

// The scroll area of a window that scrolls, else null.
QScrollArea* windowScroll(const QWidget& window);

// How far the window's content is scrolled (0, 0 for a window that does not scroll): a window that
// paints parts of its content itself paints them moved back by this much.
QPoint scrolledBy(const QWidget& window);

}  // namespace Widgets
