#pragma once
// A setup in edit with patterned blocks: zones of any pad layout, a base naming its zone count,
// and an effects block.

#include <cstdint>
#include <string>
#include <vector>

#include "model/setup_in_edit.h"
#include "platform/byte_buffer.h"

namespace setup_in_edit_fixture {

using platform::ByteBuffer;

inline ByteBuffer patterned(std::size_t size, int seed) {
    ByteBuffer block(size);
    for (std::size_t i = 0; i < size; ++i) block.setU8(i, static_cast<std::uint8_t>((i * 7 + seed) % 251));
    return block;
}

// A zone of 1136 + P bytes whose eight pad entries have the given types (lengths 10, 12, 19, 39, 9).
inline ByteBuffer zone(int seed, const std::vector<int>& padTypes = {0, 0, 0, 0, 0, 0, 0, 0}) {
    static const int kLength[] = {10, 12, 19, 39, 9};
    int pads = 0;
    for (int type : padTypes) pads += kLength[type];
    ByteBuffer block = patterned(static_cast<std::size_t>(1136 + pads), seed);
    std::size_t at = 1055;
    for (int type : padTypes) {
        block.setU8(at, static_cast<std::uint8_t>(type));
        at += static_cast<std::size_t>(kLength[type]);
    }
    return block;
}

// The setup in edit named `name` with the given zones, category 2, a base and an effects block.
inline void fill(ZR5SetupClass& setup, const std::string& name, const std::vector<ByteBuffer>& zones) {
    setup.Constructor();
    ByteBuffer base = patterned(ZR5SetupClass::kBaseLength, 11);
    base.setU8(ZR5SetupClass::kCategoryByte, 2);
    base.setU8(ZR5SetupClass::kZoneCountByte, static_cast<std::uint8_t>(zones.size()));
    (void)setup.Set_Base(name, base);  // a whole base block is always taken
    setup.DAT_F = patterned(ZR5SetupClass::kEffectsLength, 5);
    for (std::size_t z = 0; z < zones.size(); ++z) setup.DAT_Z[z] = zones[z];
}

}  // namespace setup_in_edit_fixture
