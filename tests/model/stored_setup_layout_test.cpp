// The stored setup's bytes: walking its zones (every drum-pad type, key triggers), cutting and
// packing its sections, and taking received sections back.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_zone_layout.h"
#include "model/stored_setup_fixture.h"
#include "support/instrument_codec.h"
#include "support/write_seam.h"

namespace {

using namespace stored_setup_fixture;

ByteBuffer simulatorPacked(const ByteBuffer& block) { return sim::packedSection(block); }

// Zones of every pad type, a mixed zone, a zone whose first pad type is unknown, and key triggers.
const std::vector<ZoneShape> kZones = {
    {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 1025, 1, 1},
    {{1, 1, 1, 1, 1, 1, 1, 1}, 2, 7, 2, 2},
    {{2, 2, 2, 2, 2, 2, 2, 2}, 0, 300, 3, 3},
    {{3, 3, 3, 3, 3, 3, 3, 3}, 1, 4000, 4, 4},
    {{4, 4, 4, 4, 4, 4, 4, 4}, 0, 65535, 5, 5},
    {{1, 2, 3, 4, 0, 0, 0, 0}, 3, 128, 6, 6},
    {{7, 7, 7, 7, 7, 7, 7, 7}, 1, 2047, 7, 7},
};

std::vector<ByteBuffer> zoneBlocks() {
    std::vector<ByteBuffer> blocks;
    for (const ZoneShape& shape : kZones) blocks.push_back(makeZone(shape));
    return blocks;
}

TEST(StoredSetupLayout, WalksZonesOfEveryPadType) {
    const ObjSetupClass setup = setupOf(makeSetup("Walk", zoneBlocks()));
    std::size_t offset = 369;
    for (int z = 0; z < static_cast<int>(kZones.size()); ++z) {
        const ZoneShape& shape = kZones[static_cast<std::size_t>(z)];
        SCOPED_TRACE(z);
        EXPECT_EQ(setup.OF_Zone(z), offset);
        EXPECT_EQ(setup.Len_Zone(z), zoneLength(shape));
        EXPECT_EQ(setup.Len_Zn_Pad(z, offset + 1050), static_cast<int>(padsLength(shape)));
        EXPECT_EQ(setup.Of_Zone_Program(z), offset + 1128 + padsLength(shape));
        EXPECT_EQ(setup.FUN_Zone_Program(z), shape.program);
        EXPECT_EQ(setup.FUN_Zone_Channel(z), shape.channel);
        EXPECT_EQ(setup.FUN_Zone_Status(z), shape.seed);
        EXPECT_EQ(setup.ZoneSumValues(z), (std::array<int, 5>{shape.program / 256, shape.program % 256, 20 + shape.seed,
                                                              100 + shape.seed, shape.channel}));
        EXPECT_EQ(setup.GET_ZONE(z), makeZone(shape));
        offset += zoneLength(shape);
    }
    EXPECT_EQ(setup.OF_Zone(static_cast<int>(kZones.size())), setup.DATA.size());
    // The riff zone: 1136 + 72 bytes, its program id at zone byte 1200.
    EXPECT_EQ(setup.Len_Zone(4), 1208u);
    EXPECT_EQ(setup.Of_Zone_Program(4) - setup.OF_Zone(4), 1200u);
    // An unknown first type leaves every entry on the same byte: no pad bytes at all.
    EXPECT_EQ(setup.Len_Zone(6), 1136u + 4u);
    EXPECT_EQ(setup.Get_ObjDep_Setup(), (std::vector<int>{1025, 7, 300, 4000, 65535, 128, 2047}));
}

// The stored setup puts its pad entries at zone byte 1050 with the type in entry byte 5; the setup
// in edit puts them at 1055 with the type first. Both read the same type bytes, so a zone walks to the
// same pad length, zone length and program position in either.
TEST(StoredSetupLayout, PadWalkAgreesWithTheSetupInEdit) {
    const ObjSetupClass setup = setupOf(makeSetup("Agree", zoneBlocks()));
    ZR5SetupClass edit;
    for (int z = 0; z < static_cast<int>(kZones.size()); ++z) {
        SCOPED_TRACE(z);
        const ByteBuffer zone = setup.GET_ZONE(z);
        ASSERT_TRUE(edit.Set_Zone(test_seam::key, 0, zone));
        const std::size_t o = setup.OF_Zone(z);
        EXPECT_EQ(setup.Len_Zn_Pad(z, o + 1050), edit.x_Len_Zn_Pad(0));
        EXPECT_EQ(setup.Of_Zone_Program(z) - o, static_cast<std::size_t>(edit.x_Of_Zone_Program(0)));
        EXPECT_EQ(setup.Len_Zone(z), static_cast<std::size_t>(setup_zone_layout::zoneLength(zone)) + 4u * kZones[static_cast<std::size_t>(z)].triggers);
    }
    EXPECT_EQ(setup.OF_Pad(0), 1419u);
    EXPECT_EQ(setup.OF_Pad(0), setup.OF_Zone(0) + 1050);
}

// The pad-area walk leaves out earlier zones' key triggers: two of them in zone 0 put OF_Pad(1)
// eight bytes before the pad entries of zone 1.
TEST(StoredSetupLayout, PadAreaWalkLeavesOutKeyTriggers) {
    const ZoneShape withTriggers{{0, 1, 0, 0, 0, 0, 0, 0}, 2, 5, 1, 1};
    const ZoneShape plain{{4, 4, 4, 4, 4, 4, 4, 4}, 0, 6, 2, 2};
    const ObjSetupClass setup = setupOf(makeSetup("Pads", {makeZone(withTriggers), makeZone(plain), makeZone(plain)}));
    EXPECT_EQ(setup.OF_Zone(1) + 1050 - setup.OF_Pad(1), 8u);
    // Without key triggers the two walks meet.
    const ObjSetupClass plainSetup = setupOf(makeSetup("Pads", {makeZone(plain), makeZone(withTriggers), makeZone(plain)}));
    EXPECT_EQ(plainSetup.OF_Pad(1), plainSetup.OF_Zone(1) + 1050);
    EXPECT_EQ(plainSetup.OF_Pad(2), 1419u + 72 + 1136 + 82 + 1136);
}

TEST(StoredSetupLayout, CutsAndPacksItsSections) {
    const ByteBuffer data = makeSetup("Sections", zoneBlocks());
    const ObjSetupClass setup = setupOf(data);
    EXPECT_EQ(setup.Name(), "Sections");
    EXPECT_EQ(setup.CatM(), data.u8(25));
    EXPECT_EQ(setup.GET_BASE(), data.mid(23, 27));
    EXPECT_EQ(setup.GET_FXData(), data.mid(50, 319));
    ByteBuffer base = data.mid(0, 20);
    base.append(simulatorPacked(data.mid(23, 27)));
    EXPECT_EQ(setup.PACK_Base(), base);
    EXPECT_EQ(setup.EXPORT_Base(), base);
    EXPECT_EQ(setup.PACK_FX(), simulatorPacked(data.mid(50, 319)));
    EXPECT_EQ(setup.EXPORT_FXData(), setup.PACK_FX());
    for (int z = 0; z < static_cast<int>(kZones.size()); ++z) {
        EXPECT_EQ(setup.PACK_Zone(z), simulatorPacked(makeZone(kZones[static_cast<std::size_t>(z)]))) << z;
        EXPECT_EQ(setup.EXPORT_Zone(z), setup.PACK_Zone(z)) << z;
    }
    // Zone numbers outside the zones the count names give nothing.
    EXPECT_TRUE(setup.GET_ZONE(7).empty() && setup.GET_ZONE(-1).empty() && setup.PACK_Zone(99).empty());
    EXPECT_EQ(setup.Len_Zone(7), 0u);
}

TEST(StoredSetupLayout, AnEmptySetupAnswersWithNothing) {
    const ObjSetupClass setup;
    EXPECT_FALSE(setup.OK());
    EXPECT_EQ(setup.OF_Zone(0), 369u);
    EXPECT_EQ(setup.Name(), "");
    EXPECT_EQ(setup.CatM(), 0);
    EXPECT_EQ(setup.FUN_Zone_Count(), 0);
    EXPECT_TRUE(setup.Get_ObjDep_Setup().empty());
    EXPECT_TRUE(setup.GET_BASE().empty() && setup.GET_FXData().empty() && setup.GET_ZONE(0).empty());
    EXPECT_TRUE(setup.PACK_Base().empty() && setup.EXPORT_FXData().empty() && setup.EXPORT_Zone(0).empty());
    EXPECT_EQ(setup.ZoneSumValues(0), (std::array<int, 5>{}));
}

// Bytes from a file may not hold what the count says: nothing is read past the end, and a zone that
// does not fit gives nothing.
TEST(StoredSetupLayout, ACutOrOvercountedSetupIsReadOnlyWithinItsBytes) {
    ByteBuffer data = makeSetup("Cut", {makeZone(kZones[0]), makeZone(kZones[3])}, 20);
    data.resize(data.size() - 5);
    const ObjSetupClass setup = setupOf(data);
    EXPECT_EQ(setup.GET_ZONE(0), makeZone(kZones[0]));
    EXPECT_TRUE(setup.GET_ZONE(1).empty());
    EXPECT_EQ(setup.ZoneSumValues(1), (std::array<int, 5>{}));
    EXPECT_EQ(setup.FUN_Zone_Program(5), 0);
    const std::vector<int> programs = setup.Get_ObjDep_Setup();
    ASSERT_EQ(programs.size(), 16u);  // the count of 20 is cut at 16
    EXPECT_EQ(programs[0], 1025);
    EXPECT_EQ(programs[1], 4000);  // its program bytes are still there
    EXPECT_EQ(programs[15], 0);

    ByteBuffer header = makeSetup("Short", {});
    header.resize(40);
    const ObjSetupClass shortSetup = setupOf(header);
    EXPECT_TRUE(shortSetup.GET_BASE().empty() && shortSetup.PACK_Base().empty() && shortSetup.PACK_FX().empty());
    EXPECT_EQ(shortSetup.FUN_Zone_Count(), 0);
}

TEST(StoredSetupLayout, NameAndWholeBlockOperations) {
    ObjSetupClass setup = setupOf(makeSetup("Old", {}));
    setup.ReName(ByteBuffer::fromString("abc"));
    EXPECT_EQ(setup.DATA.str(0, 20), std::string("abc") + std::string(17, '\0'));
    setup.ReName(ByteBuffer::fromString(std::string(25, 'x')));
    EXPECT_EQ(setup.Name(), std::string(20, 'x'));

    setup.PUT(ByteBuffer{1, 2, 3}, ByteBuffer{8, 9});
    EXPECT_EQ(setup.DATA, (ByteBuffer{8, 9, 1, 2, 3}));

    const ByteBuffer before = setup.DATA;
    setup.mCopyFrom(ByteBuffer{4, 4});
    EXPECT_EQ(setup.mDATA, (ByteBuffer{4, 4}));
    EXPECT_EQ(setup.DATA, before);

    ObjSetupClass empty;
    empty.ReName(ByteBuffer::fromString("abc"));
    empty.New_Setup();
    EXPECT_FALSE(empty.OK());

    ObjSetupClass fresh = setupOf(ByteBuffer(369));
    fresh.New_Setup();
    EXPECT_EQ(fresh.DATA.str(0, 25), std::string("INITIAL") + std::string(13, '\0') + std::string("ZR5\x03\x09", 5));
    EXPECT_EQ(fresh.DATA.size(), 369u);
}

TEST(StoredSetupLayout, ReceivedBaseAndEffectsAreTakenAndStamped) {
    ObjSetupClass setup = setupOf(makeSetup("Two", {makeZone(kZones[0]), makeZone(kZones[1])}));
    ByteBuffer base(27);
    for (std::size_t i = 0; i < 27; ++i) base.setU8(i, static_cast<std::uint8_t>(200 + i));
    base.setU8(26, 3);  // names three zones; the setup holds two
    ByteBuffer section = ByteBuffer::fromString(std::string("Renamed") + std::string(13, '\0'));
    section.append(simulatorPacked(base));
    const ByteBuffer zonesBefore = setup.DATA.mid(369, setup.DATA.size() - 369);
    ASSERT_TRUE(setup.UNPACK_Base(section));
    EXPECT_EQ(setup.Name(), "Renamed");
    EXPECT_EQ(setup.DATA.str(20, 5), std::string("ZR5\x03\x09", 5));
    EXPECT_EQ(setup.DATA.mid(25, 24), base.mid(2, 24));
    EXPECT_EQ(setup.FUN_Zone_Count(), 2);  // the count stays with the zones
    EXPECT_EQ(setup.DATA.mid(369, setup.DATA.size() - 369), zonesBefore);

    ByteBuffer effects(319);
    for (std::size_t i = 0; i < 319; ++i) effects.setU8(i, static_cast<std::uint8_t>(i));
    ASSERT_TRUE(setup.UNPACK_FX(simulatorPacked(effects)));
    EXPECT_EQ(setup.DATA.u8(50), 1);
    EXPECT_EQ(setup.DATA.u8(51), 5);
    EXPECT_EQ(setup.DATA.mid(52, 317), effects.mid(2, 317));

    // Short sections are refused and change nothing.
    const ByteBuffer kept = setup.DATA;
    ByteBuffer shortBase = section.mid(0, 20);
    shortBase.append(simulatorPacked(base.mid(0, 26)));
    EXPECT_FALSE(setup.UNPACK_Base(shortBase));
    EXPECT_FALSE(setup.UNPACK_FX(simulatorPacked(effects.mid(0, 318))));
    EXPECT_EQ(setup.DATA, kept);
    ObjSetupClass empty;
    EXPECT_FALSE(empty.UNPACK_Base(section) || empty.UNPACK_FX(simulatorPacked(effects)));
    EXPECT_FALSE(empty.OK());
}

// A received zone replaces the stored one at its own length, so a zone with other pad types or key
// triggers leaves the zones after it whole.
TEST(StoredSetupLayout, ReceivedZoneIsSplicedAtItsOwnLength) {
    const ByteBuffer zone0 = makeZone(kZones[0]);
    const ByteBuffer zone1 = makeZone(kZones[1]);
    ObjSetupClass setup = setupOf(makeSetup("Splice", {zone0, zone1}));
    ByteBuffer longer = makeZone(kZones[5]);
    longer.setU8(0, 9);  // a stamp the unpack puts right
    ByteBuffer trailing = longer;
    trailing.append(ByteBuffer{1, 2, 3});  // bytes past the zone's own length are not part of it
    ASSERT_TRUE(setup.UNPACK_Zone(0, simulatorPacked(trailing)));
    EXPECT_EQ(setup.GET_ZONE(0), makeZone(kZones[5]));
    EXPECT_EQ(setup.GET_ZONE(1), zone1);
    EXPECT_EQ(setup.DATA.size(), 369 + zoneLength(kZones[5]) + zone1.size());

    ASSERT_TRUE(setup.UNPACK_Zone(1, simulatorPacked(makeZone(kZones[4]))));  // a shorter zone
    EXPECT_EQ(setup.GET_ZONE(1), makeZone(kZones[4]));
    EXPECT_EQ(setup.OF_Zone(2), setup.DATA.size());

    const ByteBuffer kept = setup.DATA;
    ByteBuffer cut = makeZone(kZones[3]);
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(setup.UNPACK_Zone(0, simulatorPacked(cut)));
    EXPECT_FALSE(setup.UNPACK_Zone(2, simulatorPacked(zone0)));  // no zone 2 to replace
    EXPECT_FALSE(setup.UNPACK_Zone(-1, simulatorPacked(zone0)));
    EXPECT_EQ(setup.DATA, kept);
}

TEST(StoredSetupLayout, ImportsGiveAnEmptySetupRoomFirst) {
    ByteBuffer base(27);
    base.setU8(2, 4);
    base.setU8(26, 5);
    ByteBuffer baseSection = ByteBuffer::fromString(std::string("Imported") + std::string(12, '\0'));
    baseSection.append(simulatorPacked(base));

    ObjSetupClass setup;
    ASSERT_TRUE(setup.IMPORT_Base(baseSection));
    EXPECT_EQ(setup.DATA.size(), 369u);
    EXPECT_EQ(setup.Name(), "Imported");
    EXPECT_EQ(setup.CatM(), 4);
    EXPECT_EQ(setup.FUN_Zone_Count(), 0);

    ObjSetupClass effects;
    ASSERT_TRUE(effects.IMPORT_FXData(simulatorPacked(ByteBuffer(319))));
    EXPECT_EQ(effects.Name(), "INITIAL");
    EXPECT_EQ(effects.DATA.u8(50), 1);

    // A zone equal to the count is appended and counted; one further on is refused.
    ObjSetupClass zones;
    EXPECT_FALSE(zones.IMPORT_Zone(1, simulatorPacked(makeZone(kZones[0]))));
    EXPECT_FALSE(zones.OK());
    ASSERT_TRUE(zones.IMPORT_Zone(0, simulatorPacked(makeZone(kZones[2]))));
    ASSERT_TRUE(zones.IMPORT_Zone(1, simulatorPacked(makeZone(kZones[3]))));
    ASSERT_TRUE(zones.IMPORT_Zone(0, simulatorPacked(makeZone(kZones[4]))));
    EXPECT_EQ(zones.Name(), "INITIAL");
    EXPECT_EQ(zones.FUN_Zone_Count(), 2);
    EXPECT_EQ(zones.GET_ZONE(0), makeZone(kZones[4]));
    EXPECT_EQ(zones.GET_ZONE(1), makeZone(kZones[3]));
    EXPECT_EQ(zones.DATA.size(), 369 + zoneLength(kZones[4]) + zoneLength(kZones[3]));
}

}  // namespace
