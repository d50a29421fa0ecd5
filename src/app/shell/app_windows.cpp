/*
 * Looks up the attached windows afresh on each call, falling back to a shared do-nothing instance.
 */
#include "app/shell/app_windows.h"

#include "model/core/change_hub.h"

namespace app {

AppWindows& windows() {
    static AppWindows none;
    if (auto* attached = changeHub().view<AppWindows>()) return *attached;
    return none;
}

}  // namespace app
