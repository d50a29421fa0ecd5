#pragma once
// The layout of a 318-byte layer block: where each layer parameter lives (byte, bits), how it is
// encoded, its catalogue label and range. The layer object decodes and rebuilds blocks from these
// rows; the DSP-block region (bytes 163..272) is laid out in params/dsp_modulation_tables.h.

#include <cstdint>
#include <span>

namespace layer_block_map {

enum class Encoding {
    Unsigned,       // value = byte
    Signed,         // two's complement byte
    Field,          // value = bits firstBit..lastBit
    InvertedField,  // value = (2^width - 1) - bits
    Word16,         // high byte at `byte`, low byte at `lowByte`
    AlgId,          // 16 bits, high byte at `byte`, low byte at `lowByte` (not adjacent)
    EnableMin,      // Enable Min code
    EnableMax,      // Enable Max code
    LfoMinRate,     // LFO Min Rate code
    XPose,          // signed byte plus Timbre Shift
    PitchCoarse,    // signed byte minus Timbre Shift
    OutGain,        // signed byte; its sign also goes into the byte before it
    OutGainSign,    // 0 or 255 after the sign of Out Gain (written with it, never read)
    Tag,            // member LayerTag
    VersionMajor,   // member L_VersionMj (read only)
    VersionMinor,   // member L_VersionMn (read only)
};

// Where the decoder finds the byte: through the layer map (LMN of the parameter number, and for the
// algorithm id LMN(299) and LMN(300)) or at the row's own fixed byte.
enum class Place { Map, Fixed };

constexpr int kNoRange = 0x7fffffff;  // marks a row without a catalogue range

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
