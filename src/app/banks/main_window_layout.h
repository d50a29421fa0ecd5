#pragma once
// Where the main window puts its parts, as plain numbers: the program bank panel BANKSPRG, the mode
// bar MainBar, the setup bank panel SetupBank, the bottom bar and the channel bar SETCH, in window
// coordinates. The Qt window applies these places; tests check the arithmetic without a screen.

namespace app::MainLayout {

inline constexpr int kWidth = 1009;  // the window's size when it opens
inline constexpr int kHeight = 640;
inline constexpr int kMinWidth = 560;
inline constexpr int kMinHeight = 590;
inline constexpr int kBottomBarHeight = 20;  // one line; the window makes it higher for longer texts

struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool operator==(const Place&) const = default;
};

// The places the window's parts have when the window is made.
struct Panels {
    Place BANKSPRG{0, 20, 1009, 600, true};
    Place MainBar{0, 0, 999, 22, true};
    Place SetupBank{-400, 20, 400, 600, true};  // parked left of the window's edge
    Place BottomBar{0, 625, 1015, kBottomBarHeight, true};
    Place SETCH{118, -102, 140, 67, false};
    bool operator==(const Panels&) const = default;
};

// The part of the area the parts are laid out in that the user sees: all of it while the window has
// room for it, else what the window's scroll area shows of it.
struct View {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The bottom bar where the user sees it: along the bottom of the view and as wide as it, at its own
// place (the area's bottom) once the view reaches down to there, and at the view's top in a view
// lower than the bar. While the window scrolls, the bar's messages stay in view wherever it is
// scrolled; the bank panel under the bar shows once scrolled further down.
Place bottomBarInView(const Place& bar, const View& view);

// The least size of the area the parts are laid out in: the bank panels keep the height they have
// at the window's opening size, and a bottom bar grown to more lines takes its room below them.
int leastHeight(const Panels& panels);

// While the user drags a window edge: only the bottom bar follows.
void Resizing(Panels& panels, int width, int height);

// Once a resize has ended: the bottom bar, the mode bar and the bank panel of the editor mode
// (0 program, 1 setup; any other mode leaves the program panel hidden). A height or width that
// leaves no room keeps the program panel's size as it was; an open channel bar covers the window.
void ResizeMe(Panels& panels, int width, int height, int mode);

// The mode switch: mode 1 parks the program panel right of the window and hides it and the channel
// bar, and gives the setup panel the window down to the bottom bar (a grid row under a grown bar
// could not be reached); mode 0 parks the setup panel left of the window and
// gives the program panel the window's width. Other modes move nothing.
void placeForMode(Panels& panels, int mode, int width, int height);

}  // namespace app::MainLayout
