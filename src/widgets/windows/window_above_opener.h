#pragma once
// A window that another window opens shows above its opener and takes input, also when the opener
// is modal. A modal window blocks the input of every window but those whose parent chain reaches
// it, and takes the front back from a window it blocks: a window opened from one is therefore
// given the opener as its parent.

class QWidget;

namespace Widgets {

// For a window made without a parent, called before it shows. Opened from a modal window, or from
// a window that is itself above one, the window takes the opener's window as its parent and stays a
// window of its own, with its window flags (a plain window becomes one of the dialog kind, which
// the window manager keeps above the window it belongs to): the modal window lets its input
// through and the window stays above its opener. It is then deleted with the opener at the latest.
// Opened from any other window, or from none, it has no parent and its flags as made. A window
// opened from itself, or from a window above it, stays as it is.
void openAbove(QWidget& window, QWidget* opener);

}  // namespace Widgets
