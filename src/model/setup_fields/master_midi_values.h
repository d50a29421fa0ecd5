#pragma once
// The master common and MIDI values read from and written into the master's MIDI-mode block
// (MasterClass::DAT_M) at the places the master description gives their rows: the block's bytes
// are the values' one copy, the decoder of a received section and the parameter store read them
// there.

#include <optional>

#include "model/setup_fields/master_parameter_description.h"
#include "platform/data/byte_buffer.h"

namespace master_parameters {

// The value a place holds; nothing when the block does not reach its bytes.
std::optional<int> readPlace(const platform::ByteBuffer& block, BytePlace place);

// Writes a value into a place; false (nothing written) when the block does not reach its bytes or
// the encoding cannot hold the value. A tempo's whole beats and hundredths share one word: writing
// one keeps the other.
bool writePlace(platform::ByteBuffer& block, BytePlace place, int value);

}  // namespace master_parameters
