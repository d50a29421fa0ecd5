#pragma once
// What a chooser window that embeds the object librarian pane keeps of it: whether it is shown, the
// width the window takes while it is, and the caption of the button that shows and hides it.

#include <algorithm>
#include <string>

#include "editing/core/views/object_librarian_pane.h"

namespace ObjectLibrarian {

// The pane's design size; the window widens to its width on the pane's first showing.
inline constexpr int kPaneWidth = 600;
inline constexpr int kPaneHeight = 465;

struct PaneState {
    // The pane shown or hidden in a window `windowWidth` wide; answers the window's new width
    // (widened to the pane's on its first showing, kept when hidden again).
    int ShowLib(bool show, int windowWidth) {
        int width = windowWidth;
        if (show) {
            width = std::max(windowWidth, libWidth);
            libWidth = width;
        }
        libCaption = show ? "Close" : "MANAGER";
        libVisible = show;
        return width;
    }
    // Whether the pane's button may show or hide it: it hides a shown pane, and shows one when the
    // librarian has a pane for the object kind.
    bool paneToggles(int kind) const { return libVisible || InitializeLib(kind); }

    bool libVisible = false;
    int libWidth = kPaneWidth;
    std::string libCaption = "MANAGER";
};

}  // namespace ObjectLibrarian
