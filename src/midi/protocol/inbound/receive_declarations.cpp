/*
 * Replaces the shared receive object through the factory kept in protocolState(), and resets the
 * object-message receiver through the receive hooks.
 */
#include "midi/protocol/inbound/receive_declarations.h"

#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/receive_hooks.h"

namespace ZR5_MIDI_Declarations_Module {

void Reset_FIFO() { protocolState().FIFO = protocolState().makeFIFO(); }

void Reset_IOI() { ReceiveHooks::replyReceivers().ResetObjectMessages(); }

}  // namespace ZR5_MIDI_Declarations_Module
