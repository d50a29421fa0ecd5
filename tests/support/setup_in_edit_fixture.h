#pragma once
// A setup in edit with patterned blocks: zones of any pad layout, a base naming its zone count,
// and an effects block.

#include <cstdint>
#include <string>
#include <vector>

#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "platform/data/byte_buffer.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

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

// A zone with its MIDI channel (byte 3) and program id (after its eight 10-byte pads) set, no key
// triggers.
inline ByteBuffer zoneOf(int seed, int channel, int program) {
    ByteBuffer block = zone(seed);
    block.setU8(3, static_cast<std::uint8_t>(channel));
    const std::size_t at = 1128 + 80;
    block.setU8(at, static_cast<std::uint8_t>(program >> 8));
    block.setU8(at + 1, static_cast<std::uint8_t>(program & 0xFF));
    block.setU8(block.size() - 1, 0);
    return block;
}

// A stored setup named `name` whose count byte says `count` and which holds `held` zones of
// zoneOf(20 + z, 5, program + z).
inline ByteBuffer storedSetup(const std::string& name, int count, int held, int program = 7) {
    ByteBuffer data = patterned(ObjSetupClass::kFirstZoneAt, 3);
    for (std::size_t i = 0; i < 20; ++i) data.setU8(i, i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
    data.setU8(ObjSetupClass::kZoneCountByte, static_cast<std::uint8_t>(count));
    for (int z = 0; z < held; ++z) data = test_support::join({data, zoneOf(20 + z, 5, program + z)});
    return data;
}

// The setup in edit named `name` with the given zones, category 2, a base and an effects block.
inline void fill(ZR5SetupClass& setup, const std::string& name, const std::vector<ByteBuffer>& zones) {
    setup.Constructor(test_seam::key);
    ByteBuffer base = patterned(ZR5SetupClass::kBaseLength, 11);
    base.setU8(ZR5SetupClass::kCategoryByte, 2);
    base.setU8(ZR5SetupClass::kZoneCountByte, static_cast<std::uint8_t>(zones.size()));
    (void)setup.Set_Base(test_seam::key, name, base);  // a whole base block is always taken
    setup.DAT_F.write(test_seam::key) = patterned(ZR5SetupClass::kEffectsLength, 5);
    for (std::size_t z = 0; z < zones.size(); ++z) setup.DAT_Z.write(test_seam::key)[z] = zones[z];
}

}  // namespace setup_in_edit_fixture
