// The data-file record of the setup in edit, and the summary values of its zones.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "model/setup/setup_in_edit.h"
#include "support/setup_in_edit_fixture.h"
#include "support/write_seam.h"

namespace {

using namespace setup_in_edit_fixture;

// The tuple holds copies of the six fields, so a snapshot taken before a read does not follow
// later changes to the setup.
auto snapshot(const ZR5SetupClass& s) { return std::make_tuple(s.pName, s.NoOfZones, s.CatM, s.DAT_B, s.DAT_F, s.DAT_Z); }

TEST(SetupInEditRecord, IsWrittenInItsTaggedOrder) {
    ZR5SetupClass setup;
    fill(setup, "Piano Split", {zone(1), zone(2)});
    const std::string expected = "Set**Dat*>0005Set**BASE>" + setup.PackBase().toString() + "<Set**BASESet****FX>" +
                                 setup.PackFX().toString() + "<Set****FXSet**Zone>000" + setup.PackZone(0).toString() +
                                 "<Set**Zone000Set**Zone>001" + setup.PackZone(1).toString() +
                                 "<Set**Zone001<Set**Dat*0005";
    EXPECT_EQ(setup.Format_STP(5), expected);
    // The number is padded to four digits but not cut to them: 12345 takes five, so each outer tag
    // is 10 characters plus 5, the 15 compared here.
    const std::string wide = *setup.Format_STP(12345);
    EXPECT_EQ(wide.substr(0, 15), "Set**Dat*>12345");
    EXPECT_EQ(wide.substr(wide.size() - 15), "<Set**Dat*12345");
}

TEST(SetupInEditRecord, IsNotWrittenWhileAPartIsMissing) {
    ZR5SetupClass noEffects;
    fill(noEffects, "A", {zone(1)});
    noEffects.DAT_F.write(test_seam::key).clear();
    EXPECT_FALSE(noEffects.Format_STP(1));
    ZR5SetupClass zoneMissing;
    // The gap lies between two zones that are present, so the writer cannot find it by looking at
    // the first or the last zone alone.
    fill(zoneMissing, "A", {zone(1), ByteBuffer(), zone(3)});
    EXPECT_FALSE(zoneMissing.Format_STP(1));
    ZR5SetupClass noBase;
    EXPECT_FALSE(noBase.Format_STP(1));
}

TEST(SetupInEditRecord, ReadsBackEqual) {
    ZR5SetupClass written;
    fill(written, "Piano Split", {zone(1), zone(2, {1, 2, 3, 4, 0, 0, 0, 0}), zone(3)});
    const std::string record = *written.Format_STP(7);
    ZR5SetupClass read;
    // The reader starts with another name and another zone, so equality afterwards proves that the
    // record replaced them.
    fill(read, "Other", {zone(9)});
    const Taken taken = read.U_Format_STP(test_seam::key, ByteBuffer::fromString(record));
    EXPECT_TRUE(taken);
    EXPECT_TRUE(taken.problems);
    EXPECT_EQ(snapshot(read), snapshot(written));
    EXPECT_EQ(read.SetupName(), "Piano Split");
}

// A record that is not whole is refused with the reason and the setup keeps everything it held:
// no base at all, a zone too short for its own pad layout, an effects block cut short.
TEST(SetupInEditRecord, DamagedRecordIsRefusedAndChangesNothing) {
    ZR5SetupClass source;
    fill(source, "Source", {zone(1), zone(2)});
    const std::string whole = *source.Format_STP(3);
    ZR5SetupClass shortZone = source;
    // 1100 bytes are too few whatever the pad types say, since a zone takes 1136 bytes before any
    // pad entry is counted.
    shortZone.DAT_Z.write(test_seam::key)[1] = shortZone.DAT_Z[1].mid(0, 1100);
    // The base, the effects and the first zone stay whole and stand before the cut zone. A reader
    // that stored each section as it came would already have changed the target when it met the
    // damage.
    const std::string zoneCut = whole.substr(0, whole.find("Set**Zone>001")) + "Set**Zone>001" +
                                shortZone.PackZone(1).toString() + "<Set**Zone001<Set**Dat*0003";
    ZR5SetupClass shortEffects = source;
    shortEffects.DAT_F.write(test_seam::key) = shortEffects.DAT_F.mid(0, 100);
    const std::string fxStart = "Set****FX>";
    // Both effects tags stay and only the packed bytes between them get shorter. The leading <
    // makes the second search find the closing tag and not the opening one.
    const std::string fxCut = whole.substr(0, whole.find(fxStart) + fxStart.size()) + shortEffects.PackFX().toString() +
                              whole.substr(whole.find("<Set****FX"));
    const std::string noBase = whole.substr(whole.find("Set****FX>"));

    for (const std::string& text : {noBase, zoneCut, fxCut}) {
        ZR5SetupClass target;
        fill(target, "Target", {zone(5)});
        const auto before = snapshot(target);
        const Taken taken = target.U_Format_STP(test_seam::key, ByteBuffer::fromString(text));
        EXPECT_FALSE(taken);
        EXPECT_FALSE(taken.problems.text().empty());
        EXPECT_EQ(snapshot(target), before);
    }
}

// A packed byte with bit 7 set (the 8th of a section's first group, whose bit no data byte takes)
// makes the record damaged: refused with the section named, and the setup keeps what it held.
TEST(SetupInEditRecord, APackedByteWithBitSevenIsRefusedAndChangesNothing) {
    ZR5SetupClass source;
    fill(source, "Source", {zone(1), zone(2)});
    const std::string whole = *source.Format_STP(3);
    const std::pair<std::string, std::string> cases[] = {
        {"Set**BASE>", "base section"}, {"Set**Zone>001", "section of zone 2"}, {"Set****FX>", "effects section"}};
    for (const auto& [tag, what] : cases) {
        SCOPED_TRACE(tag);
        std::string crafted = whole;
        // The search result plus the tag's length leads to the section's first byte. The base has
        // 20 plain name bytes before its packed part, so they are skipped too, and 7 more bytes
        // lead to the eighth byte of the first packed group.
        char& byte = crafted[crafted.find(tag) + tag.size() + (what == "base section" ? 20 : 0) + 7];
        // F7 closes a packed block and has bit 7 set already, so on such a byte the next step
        // would change nothing.
        ASSERT_NE(byte, '\xF7');
        byte = static_cast<char>(byte | 0x80);
        ZR5SetupClass target;
        fill(target, "Target", {zone(5)});
        const auto before = snapshot(target);
        const Taken taken = target.U_Format_STP(test_seam::key, ByteBuffer::fromString(crafted));
        EXPECT_FALSE(taken);
        EXPECT_EQ(taken.problems.text(),
                  "The " + what + " of the setup record holds bytes that are not MIDI data. The record was not taken.");
        EXPECT_EQ(snapshot(target), before);
    }
}

// Format_STP writes nothing while a zone is empty, so this text is joined by hand from a base and
// one zone. It has no effects section either and is still taken, whereas a record without its base
// is refused.
TEST(SetupInEditRecord, ZonesTheRecordLacksStayAsTheyWere) {
    ZR5SetupClass source;
    fill(source, "Source", {zone(1), zone(2)});
    source.DAT_Z.write(test_seam::key)[1].clear();
    ByteBuffer base = source.PackBase();
    const std::string text = "Set**Dat*>0001Set**BASE>" + base.toString() + "<Set**BASESet**Zone>000" +
                             source.PackZone(0).toString() + "<Set**Zone000<Set**Dat*0001";
    ZR5SetupClass target;
    fill(target, "Target", {zone(5), zone(6)});
    const ByteBuffer effects = target.DAT_F;
    EXPECT_TRUE(target.U_Format_STP(test_seam::key, ByteBuffer::fromString(text)));
    EXPECT_EQ(target.DAT_Z[0], zone(1));
    EXPECT_EQ(target.DAT_Z[1], zone(6));
    EXPECT_EQ(target.DAT_F, effects);
}

TEST(SetupInEditZoneSummary, ReadsProgramKeysAndChannelBehindThePads) {
    ZR5SetupClass setup;
    fill(setup, "S", {zone(1), zone(2, {1, 2, 3, 4, 0, 0, 0, 0}), zone(3).mid(0, 1200)});
    const ByteBuffer& plain = setup.DAT_Z[0];
    EXPECT_EQ(setup.ZoneSumValues(0), (std::array<int, 5>{plain.u8(1208), plain.u8(1209), plain.u8(18), plain.u8(19), plain.u8(3)}));
    const ByteBuffer& padded = setup.DAT_Z[1];
    // Pad types 1, 2, 3, 4 and four of type 0 take 12 + 19 + 39 + 9 + 40 = 119 bytes, so the
    // program id moves to 1128 + 119 = 1247. Bytes 3, 18 and 19 stand before the pads and do not
    // move.
    EXPECT_EQ(setup.ZoneSumValues(1), (std::array<int, 5>{padded.u8(1247), padded.u8(1248), padded.u8(18), padded.u8(19), padded.u8(3)}));
    EXPECT_EQ(setup.ZoneSumValues(2), (std::array<int, 5>{}));  // shorter than its layout
    EXPECT_EQ(setup.ZoneSumValues(5), (std::array<int, 5>{}));  // never received
    EXPECT_EQ(setup.ZoneSumValues(-1), (std::array<int, 5>{}));
}

}  // namespace
