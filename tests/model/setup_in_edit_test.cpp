/*
 * Feeds base, effects and zone blocks to the setup in edit, plain or packed, and checks what it
 * stores, what it computes from them and what it packs again. Small builders make blocks of known
 * content, and the zone builder lays out pad types because a zone's length depends on them. Most
 * tests share the setup that editState() hands out, and a separate ZR5SetupClass takes the
 * payloads where a round trip is checked. The first test needs that shared setup still empty.
 * Scripted dialogs are installed around each test to show that problems come back to the caller
 * and open no dialog.
 */
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "codec/midi_codec.h"
#include "platform/dialogs/dialogs.h"
#include "support/byte_literals.h"
#include "support/write_seam.h"

using platform::ByteBuffer;

namespace {

// Entry lengths by pad type, as the instrument defines them.
const std::map<int, int> kPadLength{{0, 10}, {1, 12}, {2, 19}, {3, 39}, {4, 9}};

// Neighbouring bytes differ and the pattern repeats only after 251 bytes, so a block shifted by a
// few bytes does not compare equal. With seed 3 it starts 3, 10, 17. Values reach 250, so bytes
// with bit 7 set go through the packing as well.
ByteBuffer patternedBlock(std::size_t size, int seed) {
    ByteBuffer block(size);
    for (std::size_t i = 0; i < size; ++i) block.setU8(i, static_cast<std::uint8_t>((i * 7 + seed) % 251));
    return block;
}

// A zone block of 1136 + padTotal bytes with its pad type bytes where each entry starts and its
// program id at 1128 + padTotal.
ByteBuffer editedZone(const std::vector<int>& padTypes, int padTotal, int programId) {
    // The caller must pass the padTotal that the types add up to, because the block size and the
    // program position are taken from it and not from the walk. Types 1, 2, 3, 4 put their type
    // bytes at 1055, 1067, 1086 and 1125, and the next entry starts at 1134.
    ByteBuffer zone = patternedBlock(static_cast<std::size_t>(1136 + padTotal), 3);
    std::size_t position = 1055;
    for (int type : padTypes) {
        zone.setU8(position, static_cast<std::uint8_t>(type));
        const auto length = kPadLength.find(type);
        if (length == kPadLength.end()) break;  // an unknown type: the walk stays on this byte
        position += static_cast<std::size_t>(length->second);
    }
    zone.setU16(static_cast<std::size_t>(1128 + padTotal), static_cast<std::uint16_t>(programId));
    return zone;
}

// Eight entries of 10 bytes make 80, so the zone has 1216 bytes and its program id stands at 1208,
// the fixed position that ZoneProgram reads.
ByteBuffer allTypeZeroZone(int programId) { return editedZone({0, 0, 0, 0, 0, 0, 0, 0}, 80, programId); }

// The zone count is the last of the 27 bytes, so a block one byte short has lost it. Both values
// are stored as single bytes and must lie in 0 to 255.
ByteBuffer baseBlock(int category, int zoneCount) {
    ByteBuffer base = patternedBlock(27, 11);
    base.setU8(2, static_cast<std::uint8_t>(category));
    base.setU8(26, static_cast<std::uint8_t>(zoneCount));
    return base;
}

// Each 7 bytes become 8 and an F7 closes the block: 27 bytes give 31 packed bytes and 32 with the
// F7.
ByteBuffer packed(const ByteBuffer& block) { return MIDI_codec_Module::Data_Pack(block); }

// The name goes in unpacked and is not padded here, so the caller must pass exactly 20 bytes for
// the packed part to start where the reader expects it.
ByteBuffer basePayload(const std::string& name20, const ByteBuffer& block) {
    return test_support::join({test_support::bytes(name20), packed(block)});
}

auto setupSnapshot(const ZR5SetupClass& s) {
    return std::make_tuple(s.pName, s.NoOfZones, s.CatM, s.DAT_B, s.DAT_F, s.DAT_Z);
}

class SetupInEditTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setDialogs(&dialogs); }
    // The platform holds a pointer to a member of this fixture, so it is reset before the fixture
    // is destroyed.
    void TearDown() override { platform::setDialogs(nullptr); }

    // A complete two-zone setup, as after receiving it.
    void fillSetup() {
        // A failed ASSERT in this helper ends the helper only; the test that called it goes on
        // with a setup that is partly filled.
        ASSERT_TRUE(editState().ZR5SET.Set_Base(test_seam::key, "Piano Split", baseBlock(4, 2)));
        ASSERT_TRUE(editState().ZR5SET.Copy_FX(test_seam::key, patternedBlock(319, 5)));
        ASSERT_TRUE(editState().ZR5SET.Set_Zone(test_seam::key, 0, allTypeZeroZone(300)));
        ASSERT_TRUE(editState().ZR5SET.Set_Zone(test_seam::key, 1, editedZone({1, 2, 3, 4, 0, 0, 0, 0}, 119, 2053)));
        dialogs.messages.clear();
    }

    platform::ScriptedDialogs dialogs;
};

TEST_F(SetupInEditTest, StartsEmptyAndAnswersSafelyBeforeAnyBlockArrives) {
    EXPECT_EQ(editState().ZR5SET.NoOfZones, 0);
    EXPECT_TRUE(editState().ZR5SET.DAT_B.empty());
    // Zone 0 is a valid index with no block yet, and the others lie outside 0 to 15. All get the
    // answers of a zone without pad bytes, and packing gives the closing F7 alone.
    for (int zone : {-1, 0, 16, 40}) {
        EXPECT_EQ(editState().ZR5SET.x_Len_Zn_Pad(zone), 0) << zone;
        EXPECT_EQ(editState().ZR5SET.x_Len_Zone(zone), 1136) << zone;
        EXPECT_EQ(editState().ZR5SET.x_Of_Zone_Program(zone), 1128) << zone;
        EXPECT_EQ(editState().ZR5SET.ZoneProgram(zone), 0) << zone;
        EXPECT_EQ(editState().ZR5SET.PackZone(zone), ByteBuffer{0xF7}) << zone;
    }
    editState().ZR5SET.Rename(test_seam::key, "Early");
    EXPECT_TRUE(editState().ZR5SET.PackBase().empty()) << "no base block yet: nothing to pack";
    EXPECT_TRUE(editState().ZR5SET.DAT_B.empty()) << "packing wrote nothing";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SetupInEditTest, ZoneLengthFollowsThePadTypesAndPacksBackUnchanged) {
    struct Case {
        std::vector<int> types;
        int padTotal;
    };
    // The totals are sums of the entry lengths: 8 x 39 = 312 for type 3 and 8 x 9 = 72 for type 4.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 80},
        {{1, 2, 3, 4, 0, 0, 0, 0}, 119},
        {{3, 3, 3, 3, 3, 3, 3, 3}, 312},
        {{4, 4, 4, 4, 4, 4, 4, 4}, 72},
        {{5}, 0},            // an unknown first type stops the walk at once
        {{0, 0, 255}, 20},   // an unknown type later: every following entry adds 0
    };
    int zone = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.padTotal);
        const ByteBuffer block = editedZone(c.types, c.padTotal, 1000 + zone);
        ASSERT_TRUE(editState().ZR5SET.Set_Zone(test_seam::key, zone, block));
        EXPECT_EQ(editState().ZR5SET.x_Len_Zn_Pad(zone), c.padTotal);
        EXPECT_EQ(editState().ZR5SET.x_Len_Zone(zone), 1136 + c.padTotal);
        EXPECT_EQ(editState().ZR5SET.x_Of_Zone_Program(zone), 1128 + c.padTotal);
        EXPECT_EQ(block.u16(static_cast<std::size_t>(editState().ZR5SET.x_Of_Zone_Program(zone))), 1000 + zone);
        // The two bytes at 1208 and 1209 need a block of at least 1210. The type 4 zone has 1136 +
        // 72 = 1208 bytes and the two with an unknown type have 1136 and 1156, so these three
        // answer 0.
        const int fixed = block.size() >= 1210 ? block.u16(1208) : 0;
        EXPECT_EQ(editState().ZR5SET.ZoneProgram(zone), fixed) << "read at 1208/1209 whatever the pads hold";

        const platform::ByteBuffer payload = editState().ZR5SET.PackZone(zone);
        EXPECT_EQ(editState().ZR5SET.PackZone(zone), payload) << "packing changes nothing";
        ZR5SetupClass other;
        ASSERT_TRUE(other.Unpack_Zone(test_seam::key, zone, payload));
        EXPECT_EQ(other.DAT_Z[static_cast<std::size_t>(zone)], block);
        zone += 3;  // spread the cases over the zone buffers, up to zone 15
    }
    EXPECT_EQ(editState().ZR5SET.ZoneProgram(0), 1000) << "all type 0: the fixed position is the program id";
    // 1216 bytes are 173 groups of 7 and 5 left over: 173 x 8 + 6 = 1390 packed bytes, and the F7
    // makes 1391. The 11 taken off are the message bytes that the payload does not hold.
    EXPECT_EQ(editState().ZR5SET.PackZone(0).size(), 1402u - 11u) << "a 1216-byte zone fills a 1402-byte message";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SetupInEditTest, BaseAndEffectsRoundTripThroughTheirPayloads) {
    fillSetup();
    const platform::ByteBuffer base = editState().ZR5SET.PackBase();
    // The 52 bytes are 20 of name, 31 of packed base and the F7.
    ASSERT_EQ(base.size(), 63u - 11u);
    EXPECT_EQ(base.mid(0, 20), test_support::bytes("Piano Split\0\0\0\0\0\0\0\0\0"));
    EXPECT_EQ(editState().ZR5SET.PackBase(), base) << "a second pack gives the same bytes";
    const platform::ByteBuffer effects = editState().ZR5SET.PackFX();
    // 319 bytes are 45 groups of 7 and 4 left over: 360 + 5 packed bytes and the F7 make 366.
    EXPECT_EQ(effects.size(), 377u - 11u);

    ZR5SetupClass other;
    ASSERT_TRUE(other.Unpack_Base(test_seam::key, base));
    ASSERT_TRUE(other.Unpack_FX(test_seam::key, effects));
    EXPECT_EQ(other.pName, "Piano Split") << "the NUL padding is not part of the name";
    EXPECT_EQ(other.CatM, 4);
    EXPECT_EQ(other.NoOfZones, 2);
    EXPECT_EQ(other.DAT_B, editState().ZR5SET.DAT_B);
    EXPECT_EQ(other.DAT_F, editState().ZR5SET.DAT_F);
    EXPECT_EQ(other.PackBase(), base);
}

TEST_F(SetupInEditTest, NamesLoseOnlyTheirNulPadOnTheWayInAndAreFixedToTwentyBytesOnTheWayOut) {
    const std::string inner = std::string("abc") + std::string(1, '\0') + std::string(16, 'd');
    ASSERT_TRUE(editState().ZR5SET.Set_Base(test_seam::key, inner, baseBlock(0, 1)));
    EXPECT_EQ(editState().ZR5SET.pName, inner) << "a NUL with bytes after it is a byte of the name";
    // The explicit length keeps the two NULs in the string; without it the text would end at the
    // first one and there would be no pad to strip.
    ASSERT_TRUE(editState().ZR5SET.Set_Base(test_seam::key, std::string("abc\0\0", 5), baseBlock(0, 1)));
    EXPECT_EQ(editState().ZR5SET.pName, "abc");
    ASSERT_TRUE(editState().ZR5SET.Set_Base(test_seam::key, "Strings and Pad     ", baseBlock(0, 1)));
    EXPECT_EQ(editState().ZR5SET.pName, "Strings and Pad     ") << "trailing blanks kept";

    editState().ZR5SET.Rename(test_seam::key, "Twenty-five bytes of name");
    const platform::ByteBuffer cut = editState().ZR5SET.PackBase();
    // The payload keeps its 52 bytes whatever the length of the name, since the name field is cut
    // or filled to 20 and the packed base follows it.
    EXPECT_EQ(cut.size(), 52u);
    EXPECT_EQ(cut.mid(0, 20), test_support::bytes("Twenty-five bytes of"));
    EXPECT_EQ(editState().ZR5SET.pName, "Twenty-five bytes of name") << "the name itself is not cut";
    editState().ZR5SET.Rename(test_seam::key, "Pad");
    EXPECT_EQ(editState().ZR5SET.PackBase().mid(0, 20), test_support::join({test_support::bytes("Pad"), ByteBuffer(17)}));
}

// SetZoneCount and SetCategory change only the fields, and PackBase then writes them into bytes 26
// and 2 of the stored block. Code that reads DAT_B between the two calls still sees the old
// values.
TEST_F(SetupInEditTest, ZoneCountAndCategoryReachTheBaseBlockAtTheNextPack) {
    ASSERT_TRUE(editState().ZR5SET.Copy_Base(test_seam::key, baseBlock(2, 5)));
    EXPECT_EQ(editState().ZR5SET.NoOfZones, 0) << "Copy_Base takes the bytes only";
    ASSERT_TRUE(editState().ZR5SET.Set_Base(test_seam::key, "S", baseBlock(2, 3)));
    EXPECT_EQ(editState().ZR5SET.NoOfZones, 3);

    editState().ZR5SET.SetZoneCount(test_seam::key, 2);
    editState().ZR5SET.SetCategory(test_seam::key, 9);
    EXPECT_EQ(editState().ZR5SET.DAT_B.u8(26), 3);
    editState().ZR5SET.PackBase();
    EXPECT_EQ(editState().ZR5SET.DAT_B.u8(26), 2);
    EXPECT_EQ(editState().ZR5SET.DAT_B.u8(2), 9);
}

TEST_F(SetupInEditTest, ZoneCountFromOutsideIsCutToSixteen) {
    struct Case {
        int countByte;
        int zones;
        bool told;
    };
    const Case cases[] = {{0, 0, false}, {1, 1, false}, {16, 16, false}, {17, 16, true}, {255, 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countByte);
        const Taken base = editState().ZR5SET.Unpack_Base(test_seam::key, basePayload(std::string(20, 'N'), baseBlock(1, c.countByte)));
        ASSERT_TRUE(base);
        EXPECT_EQ(editState().ZR5SET.NoOfZones, c.zones);
        // Only the field is limited to 16 on the way in. The block changes at the next PackBase,
        // so a count byte of 17 reads 17 here and 16 after the pack below.
        EXPECT_EQ(editState().ZR5SET.DAT_B.u8(26), c.countByte) << "the received block is kept as it came";
        EXPECT_EQ(base.problems.text(), c.told ? "The setup names " + std::to_string(c.countByte) +
                                                     " zones; only the first 16 are used."
                                               : "");
        EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
        editState().ZR5SET.PackBase();
        EXPECT_EQ(editState().ZR5SET.DAT_B.u8(26), c.zones);
    }
}

TEST_F(SetupInEditTest, ShortBlocksAndBadZoneIndexesAreRefusedAndChangeNothing) {
    fillSetup();
    // Its pads ask for 1136 + 119 = 1255 bytes and it has 1254. That is more than a whole zone of
    // type 0 pads needs, so only a check against the zone's own pad types refuses it.
    const ByteBuffer shortPadZone = editedZone({1, 2, 3, 4, 0, 0, 0, 0}, 119, 1).mid(0, 1254);
    struct Case {
        const char* what;
        std::function<platform::Outcome()> action;
    };
    // Calls that answer with Taken hand over its problems, so each case yields an Outcome. The
    // cases with a bad index pass a whole zone block, which leaves the index as the only reason to
    // refuse.
    const std::vector<Case> cases = {
        {"base one byte short",
         [] { return editState().ZR5SET.Unpack_Base(test_seam::key, basePayload(std::string(20, 'x'), patternedBlock(26, 1))).problems; }},
        {"base payload of a name only", [] { return editState().ZR5SET.Unpack_Base(test_seam::key, test_support::bytes("Only a name")).problems; }},
        {"Set_Base short", [] { return editState().ZR5SET.Set_Base(test_seam::key, "x", patternedBlock(26, 1)).problems; }},
        {"Copy_Base empty", [] { return editState().ZR5SET.Copy_Base(test_seam::key, ByteBuffer()); }},
        {"effects one byte short", [] { return editState().ZR5SET.Unpack_FX(test_seam::key, packed(patternedBlock(318, 1))); }},
        {"Copy_FX short", [] { return editState().ZR5SET.Copy_FX(test_seam::key, patternedBlock(100, 1)); }},
        {"zone one byte short", [] { return editState().ZR5SET.Unpack_Zone(test_seam::key, 0, packed(allTypeZeroZone(1).mid(0, 1215))); }},
        {"zone shorter than its own pads", [&] { return editState().ZR5SET.Unpack_Zone(test_seam::key, 1, packed(shortPadZone)); }},
        {"Set_Zone empty", [] { return editState().ZR5SET.Set_Zone(test_seam::key, 0, ByteBuffer()); }},
        {"zone index 16", [] { return editState().ZR5SET.Unpack_Zone(test_seam::key, 16, packed(allTypeZeroZone(1))); }},
        {"zone index -1", [] { return editState().ZR5SET.Unpack_Zone(test_seam::key, -1, packed(allTypeZeroZone(1))); }},
        {"Copy_Zones index 99", [] { return editState().ZR5SET.Copy_Zones(test_seam::key, 99, allTypeZeroZone(1)); }},
    };
    // Taken once for the whole list, so a change that slips through in one case makes the later
    // cases fail too.
    const auto before = setupSnapshot(editState().ZR5SET);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.messages.clear();
        const platform::Outcome refused = c.action();
        EXPECT_NE(refused.text().find("was not taken"), std::string::npos);
        EXPECT_TRUE(dialogs.messages.empty()) << "the caller tells it";
        EXPECT_TRUE(setupSnapshot(editState().ZR5SET) == before);
    }
}

TEST_F(SetupInEditTest, KeepsCopiesOfTheCallersBlocks) {
    ByteBuffer effects = patternedBlock(319, 2);
    ByteBuffer zone = allTypeZeroZone(77);
    ASSERT_TRUE(editState().ZR5SET.Copy_FX(test_seam::key, effects));
    ASSERT_TRUE(editState().ZR5SET.Copy_Zones(test_seam::key, 15, zone));
    // The two patterns start with 2 and 3, so EE could appear in the stored blocks only if they
    // shared memory with the caller's.
    effects.setU8(0, 0xEE);
    zone.setU8(0, 0xEE);
    EXPECT_NE(editState().ZR5SET.DAT_F.u8(0), 0xEE);
    EXPECT_NE(editState().ZR5SET.DAT_Z[15].u8(0), 0xEE);
    EXPECT_EQ(editState().ZR5SET.ZoneProgram(15), 77);
}

TEST_F(SetupInEditTest, ZoneNamesCountFromOne) {
    EXPECT_EQ(editState().ZR5SET.ZoneName(0), "Zone 1");
    EXPECT_EQ(editState().ZR5SET.ZoneName(15), "Zone 16");
}

TEST_F(SetupInEditTest, DisplayCallsReachOnlyARegisteredView) {
    struct RecordingView : SetupInEditView {
        void displayBase() override { calls.push_back("base"); }
        void displayFX() override { calls.push_back("fx"); }
        void displayZone(int zone) override { calls.push_back("zone " + std::to_string(zone)); }
        std::vector<std::string> calls;
    } view;
    editState().ZR5SET.Display_Base();  // no view: nothing happens
    installSetupInEditView(&view);
    editState().ZR5SET.Display_Base();
    editState().ZR5SET.Display_FX();
    editState().ZR5SET.Display_Zone(3);
    // The view is a local object, so it is taken out again before it goes out of scope; the call
    // for zone 4 then reaches nobody.
    installSetupInEditView(nullptr);
    editState().ZR5SET.Display_Zone(4);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"base", "fx", "zone 3"}));
}

}  // namespace
