/*
 * Works out the places of the window's parts by arithmetic on a Panels value that is changed in
 * place. ResizeMe starts with Resizing, because the bank panels' height is measured up to the
 * bottom bar's new top. placeForMode reads only the bar's height, so it does not depend on that
 * step.
 */
#include "app/banks/main_window_layout.h"

#include <algorithm>

namespace app::MainLayout {

// A bar of 20 gives 640 - 20 + 20 = 640; one grown to 50 gives 670.
int leastHeight(const Panels& panels) { return kHeight - kBottomBarHeight + panels.BottomBar.height; }

Place bottomBarInView(const Place& bar, const View& view) {
    Place shown = bar;
    shown.left = view.left;
    shown.width = view.width;
    // With a view at top 0 and 400 high, a 20 pixel bar placed at 620 is shown at min(620, 380) =
    // 380. The outer max keeps the bar from rising above the view.
    shown.top = std::max(view.top, std::min(bar.top, view.top + view.height - bar.height));
    return shown;
}

void Resizing(Panels& panels, int width, int height) {
    panels.BottomBar.top = height - panels.BottomBar.height;
    panels.BottomBar.width = width;
}

void ResizeMe(Panels& panels, int width, int height, int mode) {
    Resizing(panels, width, height);
    panels.BANKSPRG.visible = false;
    // At a height of 640 with a 20 pixel bar and the panel's top at 20, this is 620 - 20 = 600.
    const int h = panels.BottomBar.top - panels.BANKSPRG.top;
    panels.MainBar.width = width;
    if (mode == 1) {
        panels.SetupBank.height = h;
        panels.SetupBank.width = width;
        return;
    }
    if (mode != 0) return;
    const int w = width - panels.BANKSPRG.left;
    if (w > 0) panels.BANKSPRG.width = w;
    if (h > 0) {
        panels.BANKSPRG.height = h;
        panels.SETCH.height = h;
    }
    panels.BANKSPRG.visible = true;
    if (panels.SETCH.visible) {
        // Replaces the height h set above: an open channel bar takes the full window.
        panels.SETCH.height = height;
        panels.SETCH.width = width;
    }
}

void placeForMode(Panels& panels, int mode, int width, int height) {
    if (mode == 1) {
        panels.SETCH.visible = false;
        panels.BANKSPRG.visible = false;
        panels.SetupBank.left = 0;
        panels.BANKSPRG.left = width;
        panels.SetupBank.width = width;
        panels.SetupBank.height = height - panels.BottomBar.height - panels.SetupBank.top;
    } else if (mode == 0) {
        panels.SetupBank.left = -panels.SetupBank.width;
        // Comes out as 0, because the setup panel was just moved left by its own width.
        panels.SETCH.left = panels.SetupBank.left + panels.SetupBank.width;
        panels.BANKSPRG.left = 0;
        panels.BANKSPRG.width = width;
        panels.BANKSPRG.visible = true;
    }
}

}  // namespace app::MainLayout
