#pragma once
// A virtual parameter table as the instrument sends it: version 3, the entry count, then four bytes
// an entry (subsystem 1, the synth; control 0; the value; controller 0). 255 is an entry of no value.

#include <cstdint>
#include <vector>

#include "platform/data/byte_buffer.h"

namespace test_support {

inline platform::ByteBuffer synthEntryTable(const std::vector<int>& values) {
    platform::ByteBuffer block{0, 3, 0, static_cast<std::uint8_t>(values.size())};
    for (const int v : values) block.append(platform::ByteBuffer{1, 0, static_cast<std::uint8_t>(v), 0});
    return block;
}

}  // namespace test_support
