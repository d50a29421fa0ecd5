/*
 * Keeps the ports' state in one constant-initialised holder, ready before dynamic initialisers
 * run.
 */
#include "midi/ports/port_state.h"

namespace {

constinit platform::HeldPart<PortState> portStateHeld("The ports' state");

}  // namespace

PortState& portState() { return portStateHeld.get(); }

platform::HeldPart<PortState>& heldPortState() { return portStateHeld; }
