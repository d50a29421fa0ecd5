#pragma once
// Reading instrument blocks that travel packed 7 in 8 and end with F7.

#include <cstddef>

#include "platform/data/byte_buffer.h"

namespace PackedPayload {

// The data bytes of a packed payload: its bytes before the first F7 (the end of a SysEx payload),
// unpacked 7 in 8.
platform::ByteBuffer unpack(const platform::ByteBuffer& packed);
// Whether the bytes that unpack reads (those before the first F7) carry 7 bits each, as packed
// bytes do: one with bit 7 set holds a bit that no data byte takes, or that is added into the data
// byte before, so a payload read from a file that holds one is damaged.
bool sevenBit(const platform::ByteBuffer& packed);
// The number of bytes behind the first F7, which unpack does not read (0 when there is no F7).
std::size_t bytesBehindEnd(const platform::ByteBuffer& packed);

}  // namespace PackedPayload
