#pragma once
// The layout of a 318-byte layer block: where each layer parameter lives (byte, bits), how it is
// encoded, its catalogue label and range, as the layer parameters' rows give them
// (layer_parameter_description.h), and the bytes of the layer's own members. The layer object
// decodes and rebuilds blocks from these rows; the DSP-block region (bytes 163..272) is laid out in
// params/dsp_modulation_tables.h.

#include <cstdint>
#include <span>

#include "model/parameters/layer_parameter_description.h"

namespace layer_block_map {

using Encoding = layer_parameters::Encoding;
using Place = layer_parameters::Place;

constexpr int kNoRange = layer_parameters::kNoRange;  // marks a row without a catalogue range

struct LayerBlockRow {
    int byte;            // the byte (the high byte of a 16-bit value)
    int lowByte;         // the low byte of a 16-bit value, -1 otherwise
    int firstBit;        // 0..7
    int lastBit;         // firstBit..7
    int number;          // layer parameter number, -1 for a member or a byte of its own
    const char* label;   // catalogue label ("" none), nullptr for a member or byte of its own
    int min;             // catalogue range; min == kNoRange when the row has none
    int max;
    Encoding encoding;
    Place place;

    bool hasRange() const { return min != kNoRange; }
    int width() const { return lastBit - firstBit + 1; }
    std::uint8_t mask() const {
        return static_cast<std::uint8_t>(((1u << width()) - 1u) << firstBit);
    }
};

// A byte that holds several fields, or a field that does not fill it: when one of its fields is
// written, the bits in `kept` take their content from byte `keptFrom`, the other fields of the byte
// keep theirs, and every other bit becomes 0. `keptFrom` is the byte itself but for the flag byte,
// whose kept bit comes from byte 12 as in the message that sends the flag group, so that the
// message and the stored layer agree.
struct PackedByte {
    int byte;
    std::uint8_t kept;
    int keptFrom;
};

// Every row of the layout, in byte order.
std::span<const LayerBlockRow> Rows();
// The bytes that hold several fields or a field narrower than the byte.
std::span<const PackedByte> PackedBytes();
// The packed-byte entry of a byte, nullptr when it has none.
const PackedByte* PackedByteAt(int byte);
// The row of a layer parameter number, nullptr when the number has no place in the block.
const LayerBlockRow* RowOf(int number);

// The layer map entry of the algorithm id's high byte; the algorithm id's own number (300) names its
// low byte.
constexpr int kAlgIdHighNumber = 299;

}  // namespace layer_block_map
