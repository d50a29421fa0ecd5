#pragma once
// What each kind of window is while it is open: for every window type, the views it attaches when
// it opens and detaches when it closes (model/core/window_views.h). Installed once at start-up,
// before any window is made; tests install it before each case.

namespace app {

void installWindowViews();

}  // namespace app
