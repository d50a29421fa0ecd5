#pragma once
// The instrument's own byte codings, kept apart from the editor's so that the simulated instrument
// checks the editor instead of agreeing with it by construction:
// - 7-in-8 packing: a block of 8-bit bytes travels as one bit stream, least significant bit first,
//   cut into 7-bit bytes (7 data bytes become 8, a tail of t bytes becomes t + 1);
// - numbers of the object messages: groups of 7 bits, least significant group first.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/data/byte_buffer.h"
#include "support/byte_literals.h"

namespace sim {

using Bytes = platform::ByteBuffer;
using test_support::join;

inline std::uint8_t at(const Bytes& bytes, std::size_t i) { return bytes.u8(i); }
inline void put(Bytes& bytes, int value) { bytes.append(static_cast<std::uint8_t>(value & 0xFF)); }

// Bytes [offset, offset + length), cut at the end of bytes; offset must lie inside bytes or at its end.
Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t length = std::numeric_limits<std::size_t>::max());
// bytes with [offset, offset + removed) taken out and inserted put in its place.
Bytes spliced(const Bytes& bytes, std::size_t offset, std::size_t removed, const Bytes& inserted);

// The packed form of data, without any terminator.
Bytes pack7(const Bytes& data);
// The data of a packed block (which carries no terminator); a lone trailing byte carries no data
// bit of its own and is ignored.
Bytes unpack7(const Bytes& packed);
// pack7(data) followed by F7: the payload of a section.
Bytes packedSection(const Bytes& data);

// A number in n groups of 7 bits, low group first.
void putGroups(Bytes& out, int value, int groups);
// The number in the n groups from position i on.
int getGroups(const Bytes& bytes, std::size_t i, int groups);

// A name field of the given width: the name's characters cut to width, NUL padded.
Bytes nameField(const std::string& name, std::size_t width);
// The name in a field, up to its first NUL, one character per byte.
std::string nameOf(const Bytes& field);

}  // namespace sim
