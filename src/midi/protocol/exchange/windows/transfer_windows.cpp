/*
 * Falls back to one shared do-nothing view, so callers need no null check.
 */
#include "midi/protocol/exchange/windows/transfer_windows.h"

#include "model/core/change_hub.h"

namespace TransferWindows {

View& view() {
    static View noWindows;
    if (auto* attached = changeHub().view<View>()) return *attached;
    return noWindows;
}

}  // namespace TransferWindows
