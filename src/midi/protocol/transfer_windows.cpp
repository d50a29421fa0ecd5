/*
 * Answers the transfer windows attached to the change hub, or one shared default View.
 */
#include "midi/protocol/transfer_windows.h"

#include "model/change_hub.h"

namespace TransferWindows {

View& view() {
    static View noWindows;
    if (auto* attached = changeHub().view<View>()) return *attached;
    return noWindows;
}

}  // namespace TransferWindows
