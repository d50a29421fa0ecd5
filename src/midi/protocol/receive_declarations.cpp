#include "midi/protocol/receive_declarations.h"

#include "midi/protocol/receive_dispatcher.h"
#include "midi/protocol/receive_hooks.h"

namespace ZR5_MIDI_Declarations_Module {

std::shared_ptr<FIFOClass> FIFO = std::make_shared<FIFOClass>();

void Reset_FIFO() { FIFO = std::make_shared<FIFOClass>(); }

void Reset_IOI() { ReceiveHooks::replyReceivers().ResetObjectMessages(); }

}  // namespace ZR5_MIDI_Declarations_Module
