#pragma once
// Rows that run the helper programs on the X display as well as offscreen: the offscreen platform
// paints into memory and tells no window manager anything, so where a display is there, what the
// start-up and an edit cost on it is printed beside the offscreen figure.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// Whether a display is there: DISPLAY is set and, for a local display (":N"), its X server's
// socket is there.
bool displayThere();

// The helper programs' settings to run on that display (Qt's xcb platform) instead of offscreen.
std::vector<std::string> onTheDisplay();

// Registers the benchmark (one iteration, manual time, in milliseconds) where a display is there;
// otherwise notes under the table that the row ran offscreen only.
bool registerOnTheDisplay(const char* name, void (*function)(benchmark::State&));

}  // namespace bench
