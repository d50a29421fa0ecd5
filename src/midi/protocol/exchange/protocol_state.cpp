/*
 * Holds the single ProtocolState; constinit has its holder initialised statically, before dynamic
 * initialisers run.
 */
#include "midi/protocol/exchange/protocol_state.h"

namespace {

constinit platform::HeldPart<ProtocolState> protocolStateHeld("The protocol's state");

}  // namespace

ProtocolState& protocolState() { return protocolStateHeld.get(); }

platform::HeldPart<ProtocolState>& heldProtocolState() { return protocolStateHeld; }
