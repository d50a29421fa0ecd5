#pragma once
// The form of the chain file target's input, shared with the seed generator: an effect chain in
// edit as instrument replies carry it, its segments' packed bytes given directly, so that the
// fuzzer reaches any 7-bit text in them (a tag among them).
//
//   name field      20 bytes
//   box count       1 byte, modulo 17
//   base extra      1 byte: the base block is 202 + 2 x count + this many bytes long
//   base packed     the packed length of that block
//   per counted box:
//     absent        1 byte: bit 0 set, the box has no segment
//     word count    1 byte: the box block is 6 + 2 x this many bytes long
//     box packed    the packed length of that block
//
// Every byte is taken to its low 7 bits, and bytes past the input's end are 0. The data bytes that
// hold the box count (base block byte 201) and a box's word count (box block bytes 4 and 5) are
// written into the packed bytes from the count bytes, so that each segment is whole: the base long
// enough for its boxes, each box as long as its word count makes it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "codec/midi_codec.h"
#include "model/parameters/effect_parameter_description.h"

namespace fuzz::chain_input {

inline constexpr std::size_t kNameField = 20;
inline constexpr int kCounts = 17;  // box counts 0 to 16
inline constexpr auto kCountByte = static_cast<std::size_t>(effect_parameters::kBoxCountByte);
inline constexpr auto kWordCountByte = static_cast<std::size_t>(effect_parameters::kBoxWordCountByte);

inline std::size_t baseBlockLength(int count, int extra) {
    return static_cast<std::size_t>(effect_parameters::kPresetIdsByte + 2 * count + extra);
}
inline std::size_t boxBlockLength(int words) { return effect_parameters::boxBlockLength(words); }
inline std::size_t packedLength(std::size_t block) { return MIDI_codec_Module::PackedLength(block); }

// Writes data byte `at` into packed bytes (7 data bytes to 8 packed ones, each packed byte j of a
// group holding the low 7 - j bits of data byte j above its j low bits, which hold the high bits
// of data byte j - 1). The packed bytes must reach the data byte.
inline void setPackedByte(std::string& packed, std::size_t at, std::uint8_t value) {
    const std::size_t j = at % 7;
    const std::size_t low = 8 * (at / 7) + j;
    const unsigned lowBits = 7 - static_cast<unsigned>(j);
    const auto keepBelow = [](unsigned bits) { return (1u << bits) - 1u; };
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(packed[i])); };
    packed[low] = static_cast<char>((byteAt(low) & keepBelow(static_cast<unsigned>(j))) |
                                    ((value & keepBelow(lowBits)) << j));
    packed[low + 1] = static_cast<char>((byteAt(low + 1) & 0x7Fu & ~keepBelow(static_cast<unsigned>(j) + 1)) |
                                        (static_cast<unsigned>(value) >> lowBits));
}

}  // namespace fuzz::chain_input
