/*
 * Turns 8-bit data into the 7-bit bytes a MIDI message may carry and back, and cuts and joins the
 * byte buffers around them. Both packing directions add new bits above the pending ones and take
 * finished bytes off the bottom, so unpack7 restores what pack7 was given.
 */
#include "support/instrument_codec.h"

#include <algorithm>

namespace sim {

Bytes pack7(const Bytes& data) {
    Bytes packed;
    unsigned bits = 0;  // pending bits, low first
    int count = 0;      // how many are pending
    for (std::size_t i = 0; i < data.size(); ++i) {
        bits |= static_cast<unsigned>(at(data, i)) << count;
        count += 8;
        while (count >= 7) {
            put(packed, static_cast<int>(bits & 0x7F));
            bits >>= 7;
            count -= 7;
        }
    }
    // The single byte 0xFF leaves as 0x7F in the loop and its last bit as 0x01 here; after seven
    // bytes nothing is pending and nothing is added.
    if (count > 0) put(packed, static_cast<int>(bits & 0x7F));
    return packed;
}

Bytes unpack7(const Bytes& packed) {
    Bytes data;
    unsigned bits = 0;
    int count = 0;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        bits |= static_cast<unsigned>(at(packed, i) & 0x7F) << count;
        count += 7;
        if (count >= 8) {
            put(data, static_cast<int>(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    }
    // Up to seven bits may still be pending; in a block from pack7 they are zero padding.
    return data;
}

Bytes packedSection(const Bytes& data) {
    Bytes section = pack7(data);
    put(section, 0xF7);
    return section;
}

void putGroups(Bytes& out, int value, int groups) {
    // 300 in two groups goes out as 0x2C, 0x02; bits above the last group are dropped.
    for (int g = 0; g < groups; ++g) put(out, (value >> (7 * g)) & 0x7F);
}

int getGroups(const Bytes& bytes, std::size_t i, int groups) {
    int value = 0;
    for (int g = 0; g < groups; ++g) value |= (at(bytes, i + static_cast<std::size_t>(g)) & 0x7F) << (7 * g);
    return value;
}

Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t length) {
    return bytes.mid(offset, std::min(length, bytes.size() - offset));
}

Bytes spliced(const Bytes& bytes, std::size_t offset, std::size_t removed, const Bytes& inserted) {
    return join({bytes.mid(0, offset), inserted, slice(bytes, offset + removed)});
}

Bytes nameField(const std::string& name, std::size_t width) {
    Bytes field = Bytes::fromString(name.substr(0, width));
    field.resize(width);
    return field;
}

std::string nameOf(const Bytes& field) {
    std::string name;
    for (const std::uint8_t byte : field) {
        if (byte == 0) break;
        name.push_back(static_cast<char>(byte));
    }
    return name;
}

}  // namespace sim
