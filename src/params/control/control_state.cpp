/*
 * Keeps the one ControlState and remembers the active control with its window, so that
 * activeInInputWindow answers it only while input goes there.
 */
#include "params/control/control_state.h"

namespace {

constinit platform::HeldPart<ControlState> controlStateHeld("The controls' state");

}  // namespace

ControlState& controlState() { return controlStateHeld.get(); }

void makeActive(StSVirPRGCont* control) {
    ControlState& state = controlState();
    state.STSACT = control;
    state.ACT_READY = true;
    state.STSACT_WINDOW = state.INPUT_WINDOW;
}

StSVirPRGCont* activeInInputWindow() {
    const ControlState& state = controlState();
    // Two null tokens compare equal, so the active control is found without windows too.
    if (!state.ACT_READY || state.STSACT_WINDOW != state.INPUT_WINDOW) return nullptr;
    return state.STSACT;
}

platform::HeldPart<ControlState>& heldControlState() { return controlStateHeld; }
