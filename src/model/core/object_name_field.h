#pragma once
// The 20-byte name field at the front of a stored object's bytes, padded with NUL bytes.

#include <string>

#include "codec/object_kinds.h"
#include "platform/data/byte_buffer.h"

namespace ObjectNameField {

// The name: bytes 0 to 19 without the NUL bytes that pad them at the end (a NUL with a byte of the
// name after it stays); all 20 bytes as they stand when byte 0 is NUL; the empty text when the data
// holds fewer than 20 bytes.
std::string read(const platform::ByteBuffer& data);

// Writes the name into bytes 0 to 19: byte i of the name where it has one, else 0; a longer name is
// cut at 20 bytes. Only bytes that the data holds are written; its size never changes.
void write(platform::ByteBuffer& data, const platform::ByteBuffer& name);

}  // namespace ObjectNameField
