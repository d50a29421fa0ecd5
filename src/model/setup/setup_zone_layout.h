#pragma once
// Layout of a setup zone block: the common part, 25 controller blocks and 18 switch blocks at fixed
// places, then eight drum-pad entries whose lengths follow from their type bytes, then (P bytes
// further on, P the pads' total length) the zone effect, the arpeggiator, the riff and the program
// group, which ends in the key-trigger entries.
//
// Every function here reads only bytes that lie inside the block: a type byte past the end of
// the block counts as an unknown type (length 0), so a short block never makes a read go astray.

#include <array>
#include <cstddef>

#include "platform/data/byte_buffer.h"

namespace setup_zone_layout {

// The groups before the pads.
constexpr int kCommonLength = 39;
constexpr int kControllersAt = kCommonLength;
constexpr int kControllerBlocks = 25;
constexpr int kControllerLength = 21;
constexpr int kSwitchesAt = kControllersAt + kControllerBlocks * kControllerLength;  // 564
constexpr int kSwitchBlocks = 18;
constexpr int kSwitchLength = 27;
constexpr int kPadsAt = kSwitchesAt + kSwitchBlocks * kSwitchLength;  // 1050

// The pad entries: the sixth byte of each is its type.
constexpr int kPadTypeByte = 5;
constexpr int kPadStart = kPadsAt + kPadTypeByte;  // position of the first pad entry's type byte
constexpr int kPadEntries = 8;                     // pad entries per zone

// The groups behind the pads, as they lie when the pads take no bytes (P = 0): add P.
constexpr int kEffectAt = kPadsAt;
constexpr int kEffectLength = 4;
constexpr int kArpeggiatorAt = kEffectAt + kEffectLength;  // 1054
constexpr int kArpeggiatorLength = 34;
constexpr int kRiffAt = kArpeggiatorAt + kArpeggiatorLength;  // 1088
constexpr int kRiffLength = 40;
constexpr int kProgramAt = kRiffAt + kRiffLength;  // 1128
constexpr int kProgramLength = 8;                  // program id to trigger count; the entries follow

constexpr int kFixedLength = kProgramAt + kProgramLength;  // 1136: zone length without its pad entries
constexpr int kKeyTriggerLength = 4;                       // one key-trigger entry after the program group
constexpr int kProgramFromEnd = kProgramLength;            // the program id's high byte is this far before the end

// Length of a pad entry, type byte included, by its type byte 0..4; other types have length 0.
constexpr std::array<int, 5> kPadEntryLength{10, 12, 19, 39, 9};

constexpr int kFixedProgramPosition = kProgramAt + kPadEntries * kPadEntryLength[0];  // all pads of type 0
static_assert(kFixedLength == 1136 && kFixedProgramPosition == 1208);

int padEntryLength(int typeByte);
// P: the total length of the eight pad entries of the zone block.
int padLength(const platform::ByteBuffer& zone);
// The same walk over any block, from the type byte of the first entry at `firstTypeByte` (a stored
// setup holds its zones one after another, so its walk starts inside the whole setup).
int padLengthAt(const platform::ByteBuffer& block, std::size_t firstTypeByte);
// 1136 + P: how long the zone block must be.
int zoneLength(const platform::ByteBuffer& zone);
// The whole record of the zone that starts at `offset` in `block`: 1136 + P and its N key-trigger
// entries of kKeyTriggerLength bytes, N being the last byte of the program group. Bytes past the
// end read as 0, so a zone that does not fit always measures longer than the bytes that are there.
std::size_t recordLengthAt(const platform::ByteBuffer& block, std::size_t offset);
// 1128 + P: the position of the high byte of the zone's program id.
int programPosition(const platform::ByteBuffer& zone);
// True when the block reaches as far as its own layout says (its tail included).
bool isComplete(const platform::ByteBuffer& zone);

}  // namespace setup_zone_layout
