#pragma once
// 7-in-8 data codec: every 7 data bytes of an object travel in SysEx as 8 bytes of 7 bits, one
// continuous bit stream, least significant bit first. Pure functions, no state.

#include <cstddef>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace MIDI_codec_Module {

using platform::ByteBuffer;

constexpr int kStartOfExclusive = 0xF0;
constexpr int kEndOfExclusive = 0xF7;

// Channel messages: the status byte plus the channel 0..15, data bytes of 0..127.
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kNotes = 128;                  // MIDI notes 0..127
constexpr int kHighestNote = kNotes - 1;
constexpr int kPitchBendCentre = 64;         // the data byte of a pitch wheel at rest
constexpr int kNrpnValueOffset = 8192;       // added to an NRPN value before it is split in two 7-bit parts

// The packed bytes followed by F7.
ByteBuffer Data_Pack(const ByteBuffer& data);
// The packed bytes without F7.
ByteBuffer Data_Pack_NoF7(const ByteBuffer& data);
// How many bytes Data_Pack_NoF7 makes of `bytes` data bytes: 8 for each 7, and one more than the
// rest for a last group of fewer than 7.
constexpr std::size_t PackedLength(std::size_t bytes) { return bytes / 7 * 8 + (bytes % 7 == 0 ? 0 : bytes % 7 + 1); }
// How many data bytes Data_Unpack makes of `packed` bytes (without F7): 7 for each 8, and one less
// than the rest for a last group of 2 or more; a lone last byte carries no whole data byte.
constexpr std::size_t UnpackedLength(std::size_t packed) { return packed / 8 * 7 + (packed % 8 < 2 ? 0 : packed % 8 - 1); }
// The data bytes of a packed buffer; a single F7 as its last byte is dropped first.
ByteBuffer Data_Unpack(const ByteBuffer& packed);
// The first n packed bytes of the array's whole leading groups, followed by F7. A group starting at
// index s is packed only while s is at most (last index - 8).
ByteBuffer Data_EnCode(const std::vector<int>& values, int n);
// Unpacks the buffer's bytes from 1-based position p to its end, with 8 zero bytes appended.
std::vector<int> Data_DeCode(const ByteBuffer& packed, int p);

}  // namespace MIDI_codec_Module
