#pragma once
// The program's model takes a dump the send spool has delivered, so that the editors hold exactly
// what the instrument received. It runs when the instrument has acknowledged the message, through
// the same routines that take sections received from the instrument.
//
//   stored effect chain (mode 32, domain 13): its base (segment 0) or box segment - 16;
//   edit buffers (any other mode): program common, layer and organ section of channel `mode`,
//   and, off line only, its info pages and virtual parameter table (so that a whole program taken
//   locally is the program sent in every section); setup base, effects and zone, effect chain
//   base and boxes 0 to 15 (segments 16 to 31).
// Object messages and every other dump change nothing.

#include "platform/data/byte_buffer.h"

namespace SpoolModelUpdate {

void Update(const platform::ByteBuffer& message);
// An object message: it changes nothing in the model.
void UpdateOBJ(const platform::ByteBuffer& message);

}  // namespace SpoolModelUpdate
