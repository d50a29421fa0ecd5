#pragma once
// Reading instrument blocks that travel packed 7 in 8 and end with F7.

#include "platform/data/byte_buffer.h"

namespace PackedPayload {

// The data bytes of a packed payload: its bytes before the first F7 (the end of a SysEx payload),
// unpacked 7 in 8.
platform::ByteBuffer unpack(const platform::ByteBuffer& packed);

}  // namespace PackedPayload
