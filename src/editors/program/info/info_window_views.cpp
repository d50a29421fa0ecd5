/*
 * Registers two callbacks for VinfoPModel: one puts the window's receive display in place, the
 * other takes that same display away again.
 */
#include "editors/program/info/info_window_views.h"

#include "editors/program/info/info_window_model.h"
#include "model/core/window_views.h"
#include "model/views/receive_display.h"

namespace VinfoP_Module {

void installInfoWindowViews() {
    WindowViews<VinfoPModel>::install(
        [](VinfoPModel& window) { putReceiveDisplay(&window.receiveDisplay()); },
        [](VinfoPModel& window) { takeReceiveDisplay(&window.receiveDisplay()); });
}

}  // namespace VinfoP_Module
