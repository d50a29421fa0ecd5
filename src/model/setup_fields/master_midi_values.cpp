/*
 * Converts single values between plain integers and their byte encodings in a block that the
 * caller owns; nothing is kept here between calls. Both directions test first that the block
 * reaches the place, and a write also tests the value, so a refusal comes before any byte changes.
 * The switches in holds, readPlace and writePlace must agree on every encoding, so that a written
 * value reads back unchanged.
 */
#include "model/setup_fields/master_midi_values.h"

#include <cstddef>
#include <cstdint>

namespace master_parameters {

namespace {

constexpr int kCentsPerBeat = 100;

// Testing for a negative byte first keeps the cast to an unsigned size from turning it into a huge
// offset.
bool reaches(const platform::ByteBuffer& block, int byte, int width) {
    return byte >= 0 && static_cast<std::size_t>(byte + width) <= block.size();
}

int word(const platform::ByteBuffer& block, int byte) {
    return block.u8(static_cast<std::size_t>(byte)) * 256 + block.u8(static_cast<std::size_t>(byte + 1));
}

void setWord(platform::ByteBuffer& block, int byte, int value) {
    block.setU8(static_cast<std::size_t>(byte), static_cast<std::uint8_t>((value >> 8) & 0xFF));
    block.setU8(static_cast<std::size_t>(byte + 1), static_cast<std::uint8_t>(value & 0xFF));
}

// These are the limits of the encoding, not the narrower range of a parameter's row. TempoWhole
// stops at 65535 / 100 - 1 = 654, because 655 beats with 99 hundredths would make 65599 and
// overflow the word. Channel is stored one higher, so -1..254 fills bytes 0..255.
bool holds(Encoding encoding, int value) {
    switch (encoding) {
        case Encoding::Byte: return value >= 0 && value <= 255;
        case Encoding::SignedPair: return value >= -256 && value <= 255;
        case Encoding::Word: return value >= 0 && value <= 0xFFFF;
        case Encoding::TempoWhole: return value >= 0 && value <= 0xFFFF / kCentsPerBeat - 1;
        case Encoding::TempoCents: return value >= 0 && value < kCentsPerBeat;
        case Encoding::IsOne: return value == 0 || value == 1;
        case Encoding::Channel: return value >= -1 && value <= 254;
    }
    return false;
}

}  // namespace

std::optional<int> readPlace(const platform::ByteBuffer& block, BytePlace place) {
    if (!reaches(block, place.byte, widthOf(place.encoding))) return std::nullopt;
    const int first = block.u8(static_cast<std::size_t>(place.byte));
    switch (place.encoding) {
        case Encoding::Byte: return first;
        case Encoding::IsOne: return first == 1 ? 1 : 0;
        case Encoding::Channel: return first - 1;
        case Encoding::SignedPair: {
            const int second = block.u8(static_cast<std::size_t>(place.byte + 1));
            // The first byte gives only the sign: bytes 255, 156 read as 156 - 256 = -100.
            return first >= 128 ? second - 256 : second;
        }
        case Encoding::Word: return word(block, place.byte);
        case Encoding::TempoWhole: return word(block, place.byte) / kCentsPerBeat;
        case Encoding::TempoCents: return word(block, place.byte) % kCentsPerBeat;
    }
    return std::nullopt;
}

bool writePlace(platform::ByteBuffer& block, BytePlace place, int value) {
    if (!reaches(block, place.byte, widthOf(place.encoding)) || !holds(place.encoding, value)) return false;
    const auto at = static_cast<std::size_t>(place.byte);
    switch (place.encoding) {
        case Encoding::Byte:
        case Encoding::IsOne: block.setU8(at, static_cast<std::uint8_t>(value)); break;
        case Encoding::Channel: block.setU8(at, static_cast<std::uint8_t>(value + 1)); break;
        case Encoding::SignedPair:
            block.setU8(at, value < 0 ? 0xFF : 0);
            block.setU8(at + 1, static_cast<std::uint8_t>(value & 0xFF));
            break;
        case Encoding::Word: setWord(block, place.byte, value); break;
        case Encoding::TempoWhole:
            // The old hundredths are carried over: with 12050 in the word, writing 90 beats stores
            // 9050.
            setWord(block, place.byte, value * kCentsPerBeat + word(block, place.byte) % kCentsPerBeat);
            break;
        case Encoding::TempoCents:
            // The integer division drops the old hundredths before the new ones are added: 12050
            // with 25 written becomes 12025.
            setWord(block, place.byte, word(block, place.byte) / kCentsPerBeat * kCentsPerBeat + value);
            break;
    }
    return true;
}

}  // namespace master_parameters
