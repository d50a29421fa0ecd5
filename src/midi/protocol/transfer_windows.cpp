#include "midi/protocol/transfer_windows.h"

#include "model/change_hub.h"

namespace TransferWindows {

void View::ShowRecR(int code, int kind, int a, int b, int c) {
    if (auto* window = changeHub().view<ProgressWindow>()) window->ShowRecR(code, kind, a, b, c);
}

View& view() {
    static View noWindows;
    if (auto* attached = changeHub().view<View>()) return *attached;
    return noWindows;
}

}  // namespace TransferWindows
