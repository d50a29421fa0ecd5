#pragma once
// A zone block for the zone decoder's tests: patterned bytes with eight pad entries of the given
// kinds (by default one of every kind, P = 119) and the given key-trigger entries, the places of its
// groups worked out by hand, and cells of a zone's row set and read.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "platform/data/byte_buffer.h"
#include "support/setup_in_edit_fixture.h"
#include "support/setup_value_seed.h"

namespace setup_zone_fixture {

using platform::ByteBuffer;
using Trigger = std::array<int, 4>;  // key, destination high and low byte, value

inline const std::vector<int> kEveryPadKind = {0, 1, 2, 3, 4, 0, 0, 0};  // 10+12+19+39+9 + 3 * 10

struct ZoneBytes {
    ByteBuffer block;
    int pads = 0;  // P

    explicit ZoneBytes(const std::vector<int>& kinds = kEveryPadKind, const std::vector<Trigger>& triggers = {},
                       int seed = 3) {
        static const int kLength[] = {10, 12, 19, 39, 9};
        for (const int kind : kinds) pads += kLength[kind];
        block = setup_in_edit_fixture::zone(seed, kinds);
        block.setU8(block.size() - 1, static_cast<std::uint8_t>(triggers.size()));
        for (const Trigger& t : triggers)
            for (const int b : t) block.append(static_cast<std::uint8_t>(b));
    }

    // Zone byte positions of the groups.
    static int controller(int i, int offset) { return 39 + 21 * i + offset; }
    static int switchBlock(int i, int offset) { return 564 + 27 * i + offset; }
    int arp(int offset) const { return 1054 + pads + offset; }
    int riff(int offset) const { return 1088 + pads + offset; }
    int program(int offset) const { return 1128 + pads + offset; }

    void put(int at, std::initializer_list<int> bytes) {
        for (const int b : bytes) block.setU8(static_cast<std::size_t>(at++), static_cast<std::uint8_t>(b));
    }
    ByteBuffer cut(int length) const { return block.mid(0, static_cast<std::size_t>(length)); }
};

inline test_support::SeededSetupValue cell(int zone, int parameter) {
        return test_support::setupSeed(zone, parameter);
}

// A field case: bytes at a zone byte, and the (cell, value) pairs the decoded row then holds.
struct FieldCase {
    int at;
    std::vector<int> bytes;
    std::vector<std::pair<int, int>> cells;
};

// The cases' bytes written into one zone, which is decoded into row `zone`.
inline void decodeWith(ZoneBytes& z, const std::vector<FieldCase>& cases, int zone) {
    for (const FieldCase& c : cases)
        for (std::size_t b = 0; b < c.bytes.size(); ++b) z.put(c.at + static_cast<int>(b), {c.bytes[b]});
    New_SetupModule::APL_Setup_Zone(zone, z.block);
}

}  // namespace setup_zone_fixture
