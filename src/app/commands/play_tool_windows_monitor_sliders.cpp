/*
 * Shows one of two play windows by name, matching the name exactly, case included.
 */
#include "app/commands/play_tool_windows_monitor_sliders.h"

#include "ui/play/cc_sliders_window.h"
#include "ui/play/layer_monitor_window.h"

namespace app {

bool showMonitorOrSliders(const std::string& window) {
    if (window == kLayerMonitorWindow) {
        LayerMonitor::ShowWhatPlay();
        return true;
    }
    if (window == kControllerSlidersWindow) {
        CCSliders::ShowCCSliders();
        return true;
    }
    // Nothing has been opened here, so a caller can still try the name elsewhere.
    return false;
}

void closeLayerMonitor() { LayerMonitor::CloseWhatPlay(); }

}  // namespace app
