/*
 * Starts reception afresh: a new FIFOClass replaces the one in protocolState(), and the
 * object-message receiver resets through the hooks.
 */
#include "midi/protocol/receive_declarations.h"

#include "midi/protocol/receive_dispatcher.h"
#include "midi/protocol/receive_hooks.h"
#include "midi/protocol/protocol_state.h"

namespace ZR5_MIDI_Declarations_Module {

void Reset_FIFO() { protocolState().FIFO = std::make_shared<FIFOClass>(); }

void Reset_IOI() { ReceiveHooks::replyReceivers().ResetObjectMessages(); }

}  // namespace ZR5_MIDI_Declarations_Module
