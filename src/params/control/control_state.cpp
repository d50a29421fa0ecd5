#include "params/control/control_state.h"

namespace {

constinit platform::HeldPart<ControlState> held("The controls' state");

}  // namespace

ControlState& controlState() { return held.get(); }

platform::HeldPart<ControlState>& heldControlState() { return held; }
