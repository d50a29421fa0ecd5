#include "midi/protocol/exchange/protocol_state.h"

namespace {

constinit platform::HeldPart<ProtocolState> held("The protocol's state");

}  // namespace

ProtocolState& protocolState() { return held.get(); }

platform::HeldPart<ProtocolState>& heldProtocolState() { return held; }
