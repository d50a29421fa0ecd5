#pragma once
// Layout of a setup zone block: 1055 bytes of zone parameters, eight drum-pad entries whose
// lengths follow from their type bytes, then an 81-byte tail that holds the zone's program id.
//
// Every function here reads only bytes that lie inside the block: a type byte past the end of
// the block counts as an unknown type (length 0), so a short block never makes a read go astray.

#include <array>
#include <cstddef>

#include "platform/byte_buffer.h"

namespace setup_zone_layout {

constexpr int kPadStart = 1055;         // position of the first pad entry's type byte
constexpr int kPadEntries = 8;          // pad entries per zone
constexpr int kFixedLength = 1136;      // zone length without its pad entries
constexpr int kProgramFromEnd = 8;      // the program id's high byte is this far before the end
constexpr int kFixedProgramPosition = 1208;  // program id of a zone whose pads are all of type 0

// Length of a pad entry, type byte included, by its type byte 0..4; other types have length 0.
constexpr std::array<int, 5> kPadEntryLength{10, 12, 19, 39, 9};

int padEntryLength(int typeByte);
// P: the total length of the eight pad entries of the zone block.
int padLength(const platform::ByteBuffer& zone);
// The same walk over any block, from the type byte of the first entry at `firstTypeByte` (a stored
// setup holds its zones one after another, so its walk starts inside the whole setup).
int padLengthAt(const platform::ByteBuffer& block, std::size_t firstTypeByte);
// 1136 + P: how long the zone block must be.
int zoneLength(const platform::ByteBuffer& zone);
// 1128 + P: the position of the high byte of the zone's program id.
int programPosition(const platform::ByteBuffer& zone);
// True when the block reaches as far as its own layout says (its tail included).
bool isComplete(const platform::ByteBuffer& zone);

}  // namespace setup_zone_layout
