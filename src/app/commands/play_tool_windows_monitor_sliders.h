#pragma once
// The layer monitor ("WhatPlay") and the controller sliders ("CCSliders") as the application's
// windows reach them by name.

#include <string>

namespace app {

inline constexpr const char* kLayerMonitorWindow = "WhatPlay";
inline constexpr const char* kControllerSlidersWindow = "CCSliders";

// Shows the window of that name, made on first use, and answers true; false for any other name.
bool showMonitorOrSliders(const std::string& window);

// Closes the layer monitor where it is open (the program common page closes it with itself).
void closeLayerMonitor();

}  // namespace app
