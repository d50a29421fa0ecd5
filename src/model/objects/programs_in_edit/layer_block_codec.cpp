/*
 * Turns the raw bytes of a layer block into parameter values and back, one row of the layout table
 * at a time. For a row, offsetsOf finds the bytes, and decodeRow or encodeRow applies the row's
 * encoding. Decode and Encode loop over the table and pass by rows with a negative parameter
 * number; Encode writes only where the stored value differs. The code does not check the block's
 * length, and it takes mapped offsets from the shared state in edit, so both must be ready before
 * a call.
 */
#include "model/objects/programs_in_edit/layer_block_codec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/objects/programs_in_edit/layer_map.h"
#include "model/objects/programs_in_edit/programs_in_edit_state.h"
#include "model/parameters/layer_block_map.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/lfo_rate_coding.h"

namespace layer_block_codec {

namespace {

using layer_block_map::Encoding;
using layer_block_map::LayerBlockRow;
using layer_block_map::Place;

using layer_parameters::kTimbreShift;
constexpr std::size_t kOutGainSignByte = 222;

struct Offsets {
    std::size_t high;
    std::size_t low;  // second byte of a 16-bit value
};

// A number outside the map makes at() throw; a negative one does too, since the cast turns it into
// a huge index.
std::size_t mapped(int number) {
    return static_cast<std::size_t>(programsInEditState().LMN.at(static_cast<std::size_t>(number)));
}

Offsets offsetsOf(const LayerBlockRow& row) {
    if (row.place == Place::Fixed) {
        // A negative lowByte becomes 0, so the cast cannot give a huge offset; low is used only
        // for Word16 and AlgId.
        return {static_cast<std::size_t>(row.byte), static_cast<std::size_t>(std::max(row.lowByte, 0))};
    }
    // The algorithm id's two bytes are not adjacent, so each half has its own map entry instead of
    // at + 1.
    if (row.encoding == Encoding::AlgId) return {mapped(layer_block_map::kAlgIdHighNumber), mapped(row.number)};
    const std::size_t at = mapped(row.number);
    return {at, at + 1};
}

int signedOf(int byte) { return byte >= 128 ? byte - 256 : byte; }
std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(value & 0xFF); }
int fieldMax(const LayerBlockRow& row) { return (1 << row.width()) - 1; }
int fieldOf(const LayerBlockRow& row, int byte) { return (byte >> row.firstBit) & fieldMax(row); }
// Reads the shift from the block, not from the values, so a relative row decodes or encodes
// against whatever shift the block holds at that moment.
int timbreShift(const platform::ByteBuffer& block) { return signedOf(block.u8(mapped(kTimbreShift))); }
bool isRelative(const LayerBlockRow& row) {
    return row.encoding == Encoding::XPose || row.encoding == Encoding::PitchCoarse;
}
bool isParameter(const LayerBlockRow& row) { return row.number >= 0; }

// The codes wrap: bytes 0..63 give 64..127, 64..128 give -127..-63 and 129..255 give -63..63.
// Bytes 128 and 129 both read as -63.
int decodeEnableMin(int byte) {
    if (byte <= 63) return byte + 64;
    if (byte <= 128) return byte - 191;
    return byte - 192;
}

// Byte 128 has no code of its own; it reads like its neighbour 129, as 0.
int decodeEnableMax(int byte) {
    // Byte 0 holds the top value 127; 1..127 give -127..-1 and 129..255 give 0..126.
    if (byte == 0) return 127;
    if (byte <= 127) return byte - 128;
    if (byte == 128) return 0;
    return byte - 129;
}

int decodeLfoMinRate(int byte) { return lfo_rate_coding::decodeMinRate(byte); }

// Of the two codes for -63 this picks 129, never 128. Neighbouring values can lie far apart: 63
// becomes 255, 64 becomes 0.
int encodeEnableMin(int value) {
    value = std::clamp(value, -128, 127);
    if (value <= -64) return value + 191;
    if (value <= 63) return value + 192;
    return value - 64;
}

int encodeEnableMax(int value) {
    // The lower limit is -127 because -128 + 128 would give byte 0, which reads back as 127.
    value = std::clamp(value, -127, 127);
    if (value == 127) return 0;
    if (value >= 0) return value + 129;
    return value + 128;
}

// Bytes 185..188 stand for -4..-1, so a stored rate above 184 would read back as another value.
int encodeLfoMinRate(int value) { return lfo_rate_coding::encodeMinRate(value); }

int decodeRow(const LayerBlockRow& row, const platform::ByteBuffer& block) {
    const Offsets at = offsetsOf(row);
    const int byte = block.u8(at.high);
    switch (row.encoding) {
        case Encoding::Unsigned: return byte;
        case Encoding::Signed: return signedOf(byte);
        case Encoding::Field: return fieldOf(row, byte);
        // Counts down from the field's maximum: in a 2-bit field, stored 3 reads as 0 and stored 1
        // as 2.
        case Encoding::InvertedField: return fieldMax(row) - fieldOf(row, byte);
        case Encoding::Word16:
        case Encoding::AlgId: return byte * 256 + block.u8(at.low);
        case Encoding::EnableMin: return decodeEnableMin(byte);
        case Encoding::EnableMax: return decodeEnableMax(byte);
        case Encoding::LfoMinRate: return decodeLfoMinRate(byte);
        // XPose adds the shift and PitchCoarse subtracts it; encodeRow does the reverse. With
        // shift 12, XPose byte 250 is -6 and reads as 6.
        case Encoding::XPose: return signedOf(byte) + timbreShift(block);
        case Encoding::PitchCoarse: return signedOf(byte) - timbreShift(block);
        case Encoding::OutGain: return signedOf(byte);
        // These encodings give no value here and encodeRow leaves their bytes alone; the layer
        // object reads tag and versions from the block itself.
        case Encoding::OutGainSign:
        case Encoding::Tag:
        case Encoding::VersionMajor:
        case Encoding::VersionMinor: break;
    }
    return 0;
}

// Bits of the row's byte that belong to the other fields of that byte.
std::uint8_t otherFields(const LayerBlockRow& row) {
    std::uint8_t bits = 0;
    // Rows are told apart by address, so `row` must be the table's own entry; a copy would count
    // its own bits as another field's.
    for (const LayerBlockRow& other : layer_block_map::Rows()) {
        if (&other != &row && other.byte == row.byte && isParameter(other)) bits |= other.mask();
    }
    return bits;
}

// The bits of the row's byte that stay: the other fields, and the kept bits from their own byte.
std::uint8_t keptBits(const LayerBlockRow& row, const platform::ByteBuffer& block, std::size_t at) {
    const std::uint8_t old = block.u8(at);
    const layer_block_map::PackedByte* packed = layer_block_map::PackedByteAt(row.byte);
    // Without a packed entry the whole old byte is returned, the row's own bits included;
    // writeField clears those.
    if (packed == nullptr) return old;
    const std::uint8_t keptSource = block.u8(static_cast<std::size_t>(packed->keptFrom));
    return static_cast<std::uint8_t>((old & otherFields(row)) | (keptSource & packed->kept));
}

// The field must already fit its width, since a larger one would spill into its neighbours; both
// callers clamp it. Example: field 3 at bit 4 with mask 0x30 turns kept bits 0x85 into 0xB5.
void writeField(const LayerBlockRow& row, platform::ByteBuffer& block, std::size_t at, int field) {
    const std::uint8_t kept = keptBits(row, block, at);
    block.setU8(at, static_cast<std::uint8_t>((kept & ~row.mask()) | (field << row.firstBit)));
}

void encodeRow(const LayerBlockRow& row, int value, platform::ByteBuffer& block) {
    const Offsets at = offsetsOf(row);
    switch (row.encoding) {
        case Encoding::Unsigned: block.setU8(at.high, byteOf(std::clamp(value, 0, 255))); return;
        case Encoding::Signed: block.setU8(at.high, byteOf(std::clamp(value, -128, 127))); return;
        case Encoding::Field: writeField(row, block, at.high, std::clamp(value, 0, fieldMax(row))); return;
        case Encoding::InvertedField:
            writeField(row, block, at.high, fieldMax(row) - std::clamp(value, 0, fieldMax(row)));
            return;
        case Encoding::Word16:
        case Encoding::AlgId: {
            // 300 is stored as high byte 1 and low byte 44.
            const int word = std::clamp(value, 0, 0xFFFF);
            block.setU8(at.high, byteOf(word / 256));
            block.setU8(at.low, byteOf(word % 256));
            return;
        }
        case Encoding::EnableMin: block.setU8(at.high, byteOf(encodeEnableMin(value))); return;
        case Encoding::EnableMax: block.setU8(at.high, byteOf(encodeEnableMax(value))); return;
        case Encoding::LfoMinRate: block.setU8(at.high, byteOf(encodeLfoMinRate(value))); return;
        case Encoding::XPose:
            block.setU8(at.high, byteOf(std::clamp(value - timbreShift(block), -128, 127)));
            return;
        case Encoding::PitchCoarse:
            block.setU8(at.high, byteOf(std::clamp(value + timbreShift(block), -128, 127)));
            return;
        case Encoding::OutGain: {
            const int gain = std::clamp(value, -128, 127);
            block.setU8(at.high, byteOf(gain));
            // A gain of -3 stores 253 and sets the sign byte to 0xFF. Decoding OutGain does not
            // look at the sign byte, so both must be written together.
            block.setU8(kOutGainSignByte, gain < 0 ? 0xFF : 0x00);
            return;
        }
        case Encoding::OutGainSign:
        case Encoding::Tag:
        case Encoding::VersionMajor:
        case Encoding::VersionMinor: return;
    }
}

}  // namespace

void Decode(const platform::ByteBuffer& block, Values& values) {
    for (const LayerBlockRow& row : layer_block_map::Rows()) {
        if (isParameter(row)) values[static_cast<std::size_t>(row.number)] = decodeRow(row, block);
    }
}

void Encode(const Values& values, platform::ByteBuffer& block) {
    // Timbre Shift goes in before the two values stored relative to it.
    for (const bool relative : {false, true}) {
        for (const LayerBlockRow& row : layer_block_map::Rows()) {
            // The second pass compares against the new shift. If it goes from 0 to 12 while XPose
            // stays 5, stored 5 now reads as 17, so the byte is rewritten as -7.
            if (!isParameter(row) || isRelative(row) != relative) continue;
            const int value = values[static_cast<std::size_t>(row.number)];
            // Skipping equal values also keeps a byte that is a second code for the same value,
            // such as 128 for an EnableMax of 0.
            if (decodeRow(row, block) != value) encodeRow(row, value, block);
        }
    }
}

}  // namespace layer_block_codec
