#include "midi/ports/port_state.h"

namespace {

constinit platform::HeldPart<PortState> held("The ports' state");

}  // namespace

PortState& portState() { return held.get(); }

platform::HeldPart<PortState>& heldPortState() { return held; }
