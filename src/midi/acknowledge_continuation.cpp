/*
 * Defines the armed continuation code, which starts and resets to 0.
 */
#include "midi/acknowledge_continuation.h"

namespace Opcode_Module {

int ACK_OPCODE = 0;

void reset() { ACK_OPCODE = 0; }

}  // namespace Opcode_Module
