/*
 * Keeps a stack of borrowed display pointers, so a display must be taken away before it is
 * destroyed.
 */
#include "model/views/receive_display.h"

#include <vector>

namespace {

std::vector<ReceiveDisplay*>& displays() {
    static std::vector<ReceiveDisplay*> inFront;
    return inFront;
}

}  // namespace

ReceiveDisplay& receiveDisplayInFront() {
    static ReceiveDisplay fallback;
    return displays().empty() ? fallback : *displays().back();
}

void putReceiveDisplay(ReceiveDisplay* display) {
    if (display != nullptr) displays().push_back(display);
}

// Erases every entry of this display, wherever it stands in the stack.
void takeReceiveDisplay(ReceiveDisplay* display) { std::erase(displays(), display); }

void resetReceiveDisplays() { displays().clear(); }
