#pragma once
// Stored effect chains and effect name entries made byte for byte, for the tests of what reads
// them (the chain chooser's box display, the sorting by box type).
//
// A stored chain: the 20-byte name, chain block bytes 0 and 1, the chain block from byte 22 (its
// first byte 20, its byte 199 the box count), then one record per box: the preset id (16 bits),
// the box block (algorithm id at block bytes 2-3, the count W of the words behind at 4-5).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace test_support {

// One effect name entry of 34 bytes: id, a 20-byte name, one unread byte, parameter count and
// offset (two digits each), the four-character category.
inline std::string effectNameEntry(int id, const std::string& name, int count, const std::string& category) {
    std::string digits = std::to_string(id);
    digits.insert(0, 5 - digits.size(), '0');
    std::string padded = name;
    padded.resize(20, ' ');
    std::string counted = std::to_string(count);
    counted.insert(0, 2 - counted.size(), '0');
    return digits + padded + " " + counted + "00" + category;
}

struct ChainBox {
    int preset = 0;
    int algorithm = 0;
};

// A chain named `name` with the boxes; `countByte` replaces the box count byte when given.
inline platform::ByteBuffer storedChain(const std::string& name, const std::vector<ChainBox>& boxes,
                                        std::optional<int> countByte = std::nullopt) {
    std::string head = name;
    head.resize(20, '\0');
    platform::ByteBuffer data = platform::ByteBuffer::fromString(head);
    data.append(platform::ByteBuffer(2));
    const std::size_t s = data.size();
    data.resize(s + 200);
    data.setU8(s, 20);
    data.setU8(s + 199, static_cast<std::uint8_t>(countByte.value_or(static_cast<int>(boxes.size()))));
    for (const ChainBox& box : boxes) {
        platform::ByteBuffer record(8);
        record.setU16(0, static_cast<std::uint16_t>(box.preset));
        record.setU16(4, static_cast<std::uint16_t>(box.algorithm));
        data.append(record);
    }
    return data;
}

// An effect preset's bytes: its name in the first 20 bytes, then the algorithm id at bytes 22-23.
inline platform::ByteBuffer presetBytes(const std::string& name, int algorithm) {
    std::string bytes = name;
    bytes.resize(24, '\0');
    platform::ByteBuffer data = platform::ByteBuffer::fromString(bytes);
    data.setU16(22, static_cast<std::uint16_t>(algorithm));
    return data;
}

}  // namespace test_support
