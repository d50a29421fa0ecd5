// How the zone decoder cuts a zone block: the pad walk and the groups behind it, blocks that end
// early in each group, and the bytes no value is taken from.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "params/setup_zone_fixture.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace setup_zone_decoder_test {
namespace {

using New_SetupModule::APL_Setup_Zone;
using New_SetupModule::SetupValue;
using platform::ByteBuffer;
using setup_zone_fixture::ZoneBytes;

// A patterned zone block whose pad kinds are the given bytes at the given zone positions.
ByteBuffer withPadKinds(const std::vector<std::pair<int, int>>& kinds, int pads) {
    ByteBuffer block = setup_in_edit_fixture::patterned(static_cast<std::size_t>(1136 + pads), 4);
    for (const auto& [at, kind] : kinds) block.setU8(static_cast<std::size_t>(at), static_cast<std::uint8_t>(kind));
    return block;
}

// The pad walk finds P, and the groups behind the pads are read P bytes on: the arpeggiator's low
// key, the riff's song and the program id each land in their cells.
TEST(SetupZoneDecoder, GroupsBehindThePadsFollowThePadWalk) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> kinds;
        int pads;
    };
    const std::vector<Case> cases = {
        {"all eight of kind 0",
         {{1055, 0}, {1065, 0}, {1075, 0}, {1085, 0}, {1095, 0}, {1105, 0}, {1115, 0}, {1125, 0}},
         80},
        {"every kind", {{1055, 0}, {1065, 1}, {1077, 2}, {1096, 3}, {1135, 4}, {1144, 0}, {1154, 0}, {1164, 0}}, 119},
        {"the first of an unknown kind", {{1055, 7}}, 0},
        {"kinds 1 and 2, then an unknown one", {{1055, 1}, {1067, 2}, {1086, 9}}, 31},
        {"kind 4, then kind 255", {{1055, 4}, {1064, 255}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ByteBuffer block = withPadKinds(c.kinds, c.pads);
        const auto at = [&](int fixed) { return static_cast<std::size_t>(fixed + c.pads); };
        const auto put = [&](int fixed, std::initializer_list<int> bytes) {
            for (const int b : bytes) block.setU8(at(fixed++), static_cast<std::uint8_t>(b));
        };
        put(1054 + 2, {21});          // arpeggiator low key
        put(1088 + 4, {0, 0, 42});    // riff song
        put(1128, {0x04, 0x01});      // program id 1025
        put(1135, {0});               // no key triggers
        APL_Setup_Zone(6, block);
        EXPECT_EQ(SetupValue(6, 1032), 21);
        EXPECT_EQ(SetupValue(6, 260), 42);
        EXPECT_EQ(SetupValue(6, 93), 1025);
        EXPECT_EQ(SetupValue(5, 93), 0) << "other rows are not touched";
    }
}

// One cell of each group with the zone byte that ends its field; a block cut before that byte
// leaves the cell as it was, a block that holds it decodes it.
struct Probe {
    int cell;
    int lastByte;
};

std::vector<Probe> probes(const ZoneBytes& z) {
    return {
        {21, 22},                                    // common: transpose
        {400, ZoneBytes::controller(0, 1)},          // first controller's destination
        {641, ZoneBytes::controller(24, 20)},        // last controller's destination type
        {700, ZoneBytes::switchBlock(0, 1)},
        {877, ZoneBytes::switchBlock(17, 26)},       // last switch's destination type
        {1032, z.arp(2)},
        {1056, z.arp(29)},
        {260, z.riff(6)},
        {276, z.riff(22)},                           // the tempo needs its four bytes
        {292, z.riff(22)},
        {281, z.riff(27)},
        {250, z.riff(27)},                           // bar, beat and tick follow their position
        {252, z.riff(27)},
        {285, z.riff(31)},
        {255, z.riff(31)},
        {275, z.riff(39)},
        {93, z.program(1)},
        {96, z.program(3)},
        {39, z.program(7)},
    };
}

TEST(SetupZoneDecoder, ShortBlocksReadNothingPastTheirEnd) {
    ZoneBytes z;
    z.put(z.riff(19), {0, 0, 0x2E, 0xE0});  // a tempo of 120, and positions inside the cells' range
    z.put(z.riff(24), {0, 0, 0x13, 0x88, 0, 0, 0x03, 0xBF});
    APL_Setup_Zone(0, z.block);  // the whole zone, for the values a cut block must still read
    const std::vector<int> cuts = {
        10,                                          // common group
        40, 300, ZoneBytes::controller(24, 20),      // controllers: the first, one in the middle, the last byte
        600, ZoneBytes::switchBlock(17, 26),         // switches
        1060, 1100,                                  // pads (the walk meets their end)
        z.arp(10), z.arp(34),                        // arpeggiator
        z.riff(21), z.riff(26), z.riff(30), z.riff(39),  // riff: in the tempo, start, stop, last byte
        z.program(1), z.program(5),                  // program group
    };
    for (const int cut : cuts) {
        SCOPED_TRACE(cut);
        for (const Probe& p : probes(z)) setup_zone_fixture::cell(1, p.cell) = 77777;
        APL_Setup_Zone(1, z.cut(cut));
        for (const Probe& p : probes(z)) {
            const int expected = p.lastByte < cut ? SetupValue(0, p.cell) : 77777;
            EXPECT_EQ(SetupValue(1, p.cell), expected) << "cell " << p.cell;
        }
    }
}

// A block that ends inside the key-trigger entries: every key is reset, the entries it holds whole
// are read, the cut one is not.
TEST(SetupZoneDecoder, ShortBlockInsideTheKeyTriggers) {
    ZoneBytes z(setup_zone_fixture::kEveryPadKind, {{60, 0, 5, 100}, {61, 0, 6, 101}});
    setup_zone_fixture::cell(1, 5062) = 9;
    APL_Setup_Zone(1, z.cut(z.program(8 + 4 + 3)));
    EXPECT_EQ(SetupValue(1, 5060), 5);
    EXPECT_EQ(SetupValue(1, 5260), 100);
    EXPECT_EQ(SetupValue(1, 5061), -1);
    EXPECT_EQ(SetupValue(1, 5261), 0);
    EXPECT_EQ(SetupValue(1, 5062), -1);
}

// The bytes no value comes from (the unused common, controller, switch, arpeggiator, riff and
// program bytes, the pads but their kinds, the zone effect): changing all of them changes no cell.
TEST(SetupZoneDecoder, UnusedBytesChangeNoCell) {
    ZoneBytes z;
    APL_Setup_Zone(0, z.block);
    std::vector<int> unused = {0, 1, 16, 17, 24, 25, 26, 38};
    for (int i = 0; i < 25; ++i) {
        for (int b = 2; b <= 9; ++b) unused.push_back(ZoneBytes::controller(i, b));
        unused.push_back(ZoneBytes::controller(i, 19));
    }
    for (int i = 0; i < 18; ++i) {
        for (const int b : {2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 25}) {
            unused.push_back(ZoneBytes::switchBlock(i, b));
        }
    }
    const std::vector<int> padKinds = {1055, 1065, 1077, 1096, 1135, 1144, 1154, 1164};
    for (int at = 1050; at < 1050 + z.pads + 4; ++at) {
        if (std::find(padKinds.begin(), padKinds.end(), at) == padKinds.end()) unused.push_back(at);
    }
    for (const int b : {0, 1, 14, 15, 18, 22, 30, 31, 32, 33}) unused.push_back(z.arp(b));
    z.put(z.riff(19), {0, 0, 0, 0x64});  // with byte 19 not 255, byte 20 is not looked at
    for (const int b : {0, 1, 3, 20, 32}) unused.push_back(z.riff(b));
    for (const int b : {4, 5, 6}) unused.push_back(z.program(b));
    APL_Setup_Zone(0, z.block);

    for (const int at : unused) z.put(at, {z.block.u8(static_cast<std::size_t>(at)) ^ 0x5A});
    APL_Setup_Zone(1, z.block);
    for (int c = 0; c < New_SetupModule::kSetupValueCells; ++c) {
        if (SetupValue(1, c) != SetupValue(0, c)) ADD_FAILURE() << "cell " << c;
    }
}

}  // namespace
}  // namespace setup_zone_decoder_test
