#pragma once
// How much room the parts of a window that places them itself need: a window may lay its parts out
// again as it changes size (a list that takes the window's height, a button kept at its bottom)
// while other parts stand where they were put. Those that stand still must be reachable whatever
// the window's size; those that follow the window fit it by themselves.

class QSize;
class QWidget;

namespace Widgets {

// The size the holder (a window, a main window's central widget, or the content of a window that
// scrolls) needs for every part shown on it to show whole: the far corner of the parts that do not
// follow its size. A part follows on an axis once it moved or grew with the holder, as the holder's
// size changed on that axis, and fits; a part that reaches past the holder, or was never seen
// following, needs its place. Only a part that showed whole as the window opened needs room: one
// that lay past the edge of the window as it was made (a panel shown only when the window is made
// wider) is cut by the window's own design. A look at `opening` is the one as the window shows, at
// the size it was made for. Each look notes where the parts stand for the next one, so it is taken
// once the window has laid its parts out for the holder's size.
QSize partsReach(QWidget& holder, bool opening);

}  // namespace Widgets
