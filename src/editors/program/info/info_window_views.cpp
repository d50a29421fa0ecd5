#include "editors/program/info/info_window_views.h"

#include "editors/program/info/info_window_model.h"
#include "model/core/window_views.h"
#include "model/views/receive_display.h"
#include "params/control/parameter_domains.h"

namespace VinfoP_Module {

void installInfoWindowViews() {
    WindowViews<VinfoPModel>::install(
        [](VinfoPModel& window) {
            putReceiveDisplay(&window.receiveDisplay());
            ParameterDomains::attachPage(&window.entryPage(), ParameterDomains::kInfoPage);
        },
        [](VinfoPModel& window) {
            takeReceiveDisplay(&window.receiveDisplay());
            ParameterDomains::detachPage(&window.entryPage(), ParameterDomains::kInfoPage);
        });
}

}  // namespace VinfoP_Module
