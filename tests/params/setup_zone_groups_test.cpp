// The zone decoder's groups, field by field: bytes worked out by hand at their zone positions
// behind pads of every kind, and the values the zone's row then holds.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "params/setup_zone_fixture.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"

namespace setup_zone_groups_test {
namespace {

using New_SetupModule::SetupValue;
using setup_zone_fixture::FieldCase;
using setup_zone_fixture::ZoneBytes;

void expectCells(const std::vector<FieldCase>& cases, int zone) {
    for (const FieldCase& c : cases) {
        for (const auto& [cell, value] : c.cells) EXPECT_EQ(SetupValue(zone, cell), value) << "cell " << cell;
    }
}

TEST(SetupZoneGroups, CommonGroup) {
    const std::vector<FieldCase> cases = {
        {2, {0x03}, {{2, 3}}},
        {3, {0xFF}, {{3, -1}}},
        {4, {0xFE}, {{40, 0}}},  // a negative input channel reads as 0
        {11, {0x00, 0x05}, {{11, 5}}},
        {18, {36, 96}, {{17, 36}, {18, 96}}},
        {21, {0xFF, 0xF4}, {{21, -12}}},
        {31, {0xFE, 0xD4}, {{31, -300}}},
        {37, {0x09}, {{36, 9}}},
    };
    ZoneBytes z;
    setup_zone_fixture::decodeWith(z, cases, 5);
    expectCells(cases, 5);

    ZoneBytes positive;
    positive.put(4, {0x05});
    New_SetupModule::APL_Setup_Zone(5, positive.block);
    EXPECT_EQ(SetupValue(5, 40), 5);
}

// Controller blocks 3 and 24 (bases 430 and 640): the cells do not follow the byte order.
TEST(SetupZoneGroups, ControllerBlocks) {
    const std::vector<FieldCase> cases = {
        {ZoneBytes::controller(3, 0), {0xFF, 0xFF}, {{430, -1}}},
        {ZoneBytes::controller(3, 10),
         {0xFE, 0xD4, 0xFF, 0x80, 0x90, 0x05, 0xFF, 0x7F, 0x02},
         {{432, -300}, {433, -128}, {437, -112}, {438, 5}, {434, -1}, {435, 127}, {436, 2}}},
        {ZoneBytes::controller(3, 20), {0x01}, {{431, 1}}},
        {ZoneBytes::controller(24, 0), {0x00, 0xB1}, {{640, 177}}},
        {ZoneBytes::controller(24, 10), {0x01, 0x2C}, {{642, 300}}},
        {ZoneBytes::controller(24, 18), {0x03, 0x00, 0x00}, {{646, 3}, {641, 0}}},
    };
    ZoneBytes z;
    setup_zone_fixture::cell(2, 439) = 77;  // a block's tenth cell is not written
    setup_zone_fixture::decodeWith(z, cases, 2);
    expectCells(cases, 2);
    EXPECT_EQ(SetupValue(2, 439), 77);
}

// Switch blocks 0 and 17 (bases 700 and 870); switch 18 (880) has no bytes in the zone.
TEST(SetupZoneGroups, SwitchBlocks) {
    const std::vector<FieldCase> cases = {
        {ZoneBytes::switchBlock(0, 0), {0x00, 0x0B}, {{700, 11}}},
        {ZoneBytes::switchBlock(0, 10), {0x00, 0x07}, {{701, 7}}},
        {ZoneBytes::switchBlock(0, 20),
         {0x7F, 0x00, 0xFF, 0x01, 0x01},
         {{702, 127}, {703, 0}, {704, -1}, {705, 1}, {706, 1}}},
        {ZoneBytes::switchBlock(0, 26), {0x01}, {{707, 1}}},
        {ZoneBytes::switchBlock(17, 0), {0xFF, 0xFF}, {{870, -1}}},
        {ZoneBytes::switchBlock(17, 26), {0x00}, {{877, 0}}},
    };
    ZoneBytes z;
    setup_zone_fixture::cell(2, 880) = 77;
    setup_zone_fixture::cell(2, 878) = 77;
    setup_zone_fixture::decodeWith(z, cases, 2);
    expectCells(cases, 2);
    EXPECT_EQ(SetupValue(2, 880), 77);
    EXPECT_EQ(SetupValue(2, 878), 77);
}

TEST(SetupZoneGroups, ArpeggiatorGroup) {
    ZoneBytes z;
    const std::vector<FieldCase> cases = {
        {z.arp(2), {36, 84, 1, 2, 3, 1}, {{1032, 36}, {1033, 84}, {1034, 1}, {1035, 2}, {1036, 3}, {1037, 1}}},
        {z.arp(8), {0x0A, 0x00, 0x01, 0x80, 0x00, 0x32}, {{1039, 2560}, {1041, 384}, {1043, 50}}},
        {z.arp(16), {5, 100}, {{1046, 5}, {1047, 100}}},
        {z.arp(19), {0xA8, 60, 0xFF}, {{1049, -88}, {1050, 60}, {1051, 255}}},
        {z.arp(23), {0xFF, 0xFF, 0x00, 0x0A, 0x00, 0x23, 32}, {{1054, -1}, {1058, 10}, {1055, 35}, {1056, 32}}},
    };
    setup_zone_fixture::decodeWith(z, cases, 9);
    expectCells(cases, 9);
}

// The riff's song id is three bytes, its start and stop four and never negative; after the whole
// zone is decoded the start and stop show as bar, beat and tick.
TEST(SetupZoneGroups, RiffGroup) {
    ZoneBytes z;
    const std::vector<FieldCase> cases = {
        {z.riff(2), {0x01, 0x01, 0x00, 0x00, 0x05}, {{257, 1}, {260, 5}}},  // byte 3 is not part of the song
        {z.riff(7), {2, 1, 1, 60, 0, 127, 10, 20, 1, 0, 35, 10},
         {{262, 2}, {263, 1}, {264, 1}, {265, 60}, {266, 0}, {267, 127},
          {268, 10}, {269, 20}, {270, 1}, {271, 0}, {272, 35}, {273, 10}}},
        {z.riff(23), {0xFF, 0x00, 0x00, 0x13, 0x88, 0x00, 0x00, 0x03, 0xBF},
         {{278, -1}, {281, 5000}, {250, 2}, {251, 2}, {252, 200}, {285, 959}, {253, 1}, {254, 1}, {255, 959}}},
        {z.riff(33),
         {0xC8, 0x03, 0xE8, 0xFF, 0x38, 12, 3},
         {{288, 200}, {290, 1000}, {291, -200}, {274, 12}, {275, 3}}},
    };
    setup_zone_fixture::decodeWith(z, cases, 4);
    expectCells(cases, 4);
}

// Riff positions as bar, beat and tick, and the start above the cells' range: the cell holds the
// largest value, the bar, beat and tick the exact position.
TEST(SetupZoneGroups, RiffPositionsAsBarBeatAndTick) {
    struct Case {
        std::vector<int> ticks;
        int cellValue, bar, beat, tick;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, 0, 1, 1, 0},
        {{0x00, 0x00, 0x0F, 0x00}, 3840, 2, 1, 0},
        {{0x00, 0x00, 0x03, 0xBF}, 959, 1, 1, 959},
        {{0x80, 0x00, 0x00, 0x00}, INT_MAX, 559241, 3, 128},  // 2147483648 = 559240 bars + 2048 ticks
        {{0xFF, 0xFF, 0xFF, 0xFF}, INT_MAX, 1118482, 1, 255},  // 4294967295 = 1118481 bars + 255 ticks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cellValue);
        ZoneBytes z;
        setup_zone_fixture::decodeWith(z, {{z.riff(24), c.ticks, {}}, {z.riff(28), c.ticks, {}}}, 1);
        EXPECT_EQ(SetupValue(1, 281), c.cellValue);
        EXPECT_EQ(SetupValue(1, 285), c.cellValue);
        for (const int bar : {250, 253}) {
            EXPECT_EQ(SetupValue(1, bar), c.bar);
            EXPECT_EQ(SetupValue(1, bar + 1), c.beat);
            EXPECT_EQ(SetupValue(1, bar + 2), c.tick);
        }
    }
}

// The tempo field: a tempo source when byte 19 is 255, else hundredths of a beat per minute in
// bytes 21-22; the beats per minute only for a tempo above 19, else 120.
TEST(SetupZoneGroups, RiffTempo) {
    struct Case {
        std::vector<int> bytes;
        int tempo, bpm;
    };
    const std::vector<Case> cases = {
        {{0xFF, 0xFF, 0xFF, 0xFE}, -2, 120}, {{0xFF, 0x00, 0x00, 0xFF}, -1, 120},
        {{0x00, 0x00, 0x2E, 0xE0}, 12000, 120}, {{0x00, 0x00, 0x2F, 0x13}, 12051, 120},
        {{0x00, 0x00, 0x4E, 0x20}, 20000, 200}, {{0x00, 0x00, 0x00, 0x01}, 1, 120},
        {{0x00, 0x00, 0x00, 0x13}, 19, 120},    {{0x00, 0x00, 0x00, 0x14}, 20, 0},
        {{0x12, 0x34, 0x00, 0x64}, 100, 1},  // bytes 19 and 20 are not looked at
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tempo);
        ZoneBytes z;
        setup_zone_fixture::decodeWith(z, {{z.riff(19), c.bytes, {}}}, 1);
        EXPECT_EQ(SetupValue(1, 276), c.tempo);
        EXPECT_EQ(SetupValue(1, 292), c.bpm);
    }
}

TEST(SetupZoneGroups, ProgramGroupAndKeyTriggers) {
    ZoneBytes z(setup_zone_fixture::kEveryPadKind,
                {{0x3C, 0x00, 0x05, 0x7F}, {0x3C, 0x00, 0x06, 0x10}, {0x40, 0xFF, 0xFF, 0xC8},
                 {0x00, 0x00, 0x0B, 0x21}});
    const std::vector<FieldCase> cases = {
        {z.program(0), {0x04, 0x01, 0xFF, 0x64}, {{93, 1025}, {95, -1}, {96, 100}, {39, 4}}},
    };
    setup_zone_fixture::cell(3, 5000 + 61) = 9;  // keys without an entry lose their trigger
    setup_zone_fixture::cell(3, 5200 + 61) = 9;
    setup_zone_fixture::decodeWith(z, cases, 3);
    expectCells(cases, 3);
    EXPECT_EQ(SetupValue(3, 5060), 6) << "the later entry of a key wins";
    EXPECT_EQ(SetupValue(3, 5260), 16);
    EXPECT_EQ(SetupValue(3, 5064), -1);
    EXPECT_EQ(SetupValue(3, 5264), 200) << "a value is read without sign";
    EXPECT_EQ(SetupValue(3, 5000), 11);
    EXPECT_EQ(SetupValue(3, 5200), 33);
    EXPECT_EQ(SetupValue(3, 5061), -1);
    EXPECT_EQ(SetupValue(3, 5261), 0);
    EXPECT_TRUE(New_SetupModule::Stp_Key_Trig(3, 60));
    EXPECT_FALSE(New_SetupModule::Stp_Key_Trig(3, 61));

    ZoneBytes lowest;
    lowest.put(lowest.program(0), {0x80, 0x00});
    New_SetupModule::APL_Setup_Zone(3, lowest.block);
    EXPECT_EQ(SetupValue(3, 93), -32768);
    EXPECT_EQ(SetupValue(3, 39), 0);
    EXPECT_EQ(SetupValue(3, 5060), -1) << "no entries: every key without a trigger";
}

// A key byte above 127 names no key: the entry writes nothing, not even into the cells that
// 5000 + key or 5200 + key would reach (the values of keys 0..55, cells past the values).
TEST(SetupZoneGroups, KeyTriggerOfNoKeyWritesNothing) {
    ZoneBytes z(setup_zone_fixture::kEveryPadKind, {{200, 0x00, 0x07, 0x05}, {0x80, 0x00, 0x07, 0x05}});
    setup_zone_fixture::cell(3, 5400) = 77;
    setup_zone_fixture::cell(3, 5328) = 77;
    New_SetupModule::APL_Setup_Zone(3, z.block);
    EXPECT_EQ(SetupValue(3, 5200), 0);
    EXPECT_EQ(SetupValue(3, 5400), 77);
    EXPECT_EQ(SetupValue(3, 5328), 77);
    EXPECT_EQ(SetupValue(3, 5128), 0);
    EXPECT_EQ(SetupValue(3, 39), 2);
}

}  // namespace
}  // namespace setup_zone_groups_test
