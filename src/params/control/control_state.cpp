#include "params/control/control_state.h"

namespace {

constinit platform::HeldPart<ControlState> controlStateHeld("The controls' state");

}  // namespace

ControlState& controlState() { return controlStateHeld.get(); }

platform::HeldPart<ControlState>& heldControlState() { return controlStateHeld; }
