// The data-file record of a stored setup: written in the byte form and read back equal, and read
// equal from the older block form that carries the same setup as packed sections.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "codec/decimal_text.h"
#include "model/stored_setup_fixture.h"
#include "support/store_fixtures.h"

namespace {

using namespace stored_setup_fixture;

class StoredSetupRecord : public store_fixtures::StoreTest {};

// A setup of three zones (note, switch and riff pads, key triggers) whose bytes run through 0..255.
ByteBuffer wholeSetup() {
    const ByteBuffer data = makeSetup("Record Multi", {makeZone({{1, 1, 1, 1, 1, 1, 1, 1}, 2, 1025, 3, 1}),
                                                       makeZone({{3, 0, 2, 0, 3, 0, 4, 0}, 0, 77, 0, 2}),
                                                       makeZone({{4, 4, 4, 4, 4, 4, 4, 4}, 1, 2047, 15, 3})});
    return data;
}

std::string zoneDigits(int z) { return DecimalText::padded(z, 3); }

// The block form of a setup, as the setup in edit writes its record: each section between its tags,
// the zones in the given order.
std::string blockForm(const ObjSetupClass& setup, const std::vector<int>& zoneOrder) {
    std::string text = "Set**BASE>" + setup.EXPORT_Base().toString() + "<Set**BASE";
    for (int z : zoneOrder) {
        text += "Set**Zone>" + zoneDigits(z) + setup.EXPORT_Zone(z).toString() + "<Set**Zone" + zoneDigits(z);
    }
    text += "Set****FX>" + setup.EXPORT_FXData().toString() + "<Set****FX";
    return text;
}

TEST_F(StoredSetupRecord, WritesTheByteForm) {
    ObjSetupClass empty;
    const std::string emptyRecord = empty.Format_STP(1234);
    EXPECT_EQ(emptyRecord, "Set**Dat*>1234Set*-Dat*><Set*-Dat*<Set**Dat*1234");
    EXPECT_EQ(emptyRecord.size(), 48u);

    ObjSetupClass two = setupOf(ByteBuffer{'A', 0});
    EXPECT_EQ(two.Format_STP(7), std::string("Set**Dat*>0007Set*-Dat*>A\0<Set*-Dat*<Set**Dat*0007", 50));
    EXPECT_EQ(two.Format_STP(12345).substr(0, 15), "Set**Dat*>12345");
}

TEST_F(StoredSetupRecord, ByteFormReadsBackEqual) {
    const ObjSetupClass written = setupOf(wholeSetup());
    const std::string record = written.Format_STP(1024);
    const std::string inner = ZR5_File_Module::GET_DATA_FROM_FILE("Set**Dat*>1024", "<Set**Dat*1024", record);
    ObjSetupClass read;
    ASSERT_TRUE(read.U_Format_STP(ByteBuffer::fromString(inner)));
    EXPECT_EQ(read.DATA, written.DATA);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(StoredSetupRecord, BlockFormReadsBackEqualInAnyOrder) {
    const ObjSetupClass written = setupOf(wholeSetup());
    for (const std::vector<int>& order : {std::vector<int>{0, 1, 2}, std::vector<int>{2, 0, 1}}) {
        ObjSetupClass read = setupOf(ByteBuffer::fromString("old"));
        ASSERT_TRUE(read.U_Format_STP(ByteBuffer::fromString(blockForm(written, order))));
        EXPECT_EQ(read.DATA, written.DATA);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// A section's packed bytes (7-bit, as an instrument's data can be) may spell a tag: each section is
// read to its own end, so the bytes are its own and no other section is taken from them, in any
// order of the sections. A zone spelling the effects' start tag keeps its bytes and the effects come
// from their own section; a base spelling its own end tag is read whole, first or last.
TEST_F(StoredSetupRecord, ASectionWhoseBytesSpellATagIsReadAsItselfInAnyOrder) {
    const ObjSetupClass written = setupOf(wholeSetup());
    const auto spelling = [](std::string packed, std::string_view tag) {
        packed.replace(packed.size() - 1 - tag.size() - 2, tag.size(), tag);  // just before the F7
        return packed;
    };
    const std::string base = spelling(written.EXPORT_Base().toString(), "<Set**BASE");
    const std::string zone = spelling(written.EXPORT_Zone(1).toString(), "Set****FX>");
    const std::string effects = "Set****FX>" + written.EXPORT_FXData().toString() + "<Set****FX";
    const std::string baseSection = "Set**BASE>" + base + "<Set**BASE";
    std::string zones;
    for (int z = 0; z < 3; ++z) {
        zones += "Set**Zone>" + zoneDigits(z) + (z == 1 ? zone : written.EXPORT_Zone(z).toString()) + "<Set**Zone" + zoneDigits(z);
    }
    const std::vector<std::string> orders = {baseSection + effects + zones, baseSection + zones + effects,
                                             zones + effects + baseSection, effects + zones + baseSection};
    ObjSetupClass first;
    ASSERT_TRUE(first.U_Format_STP(ByteBuffer::fromString(orders[0])));
    EXPECT_EQ(first.EXPORT_Base().toString(), base);
    EXPECT_EQ(first.EXPORT_Zone(1).toString(), zone);
    EXPECT_EQ(first.EXPORT_FXData(), written.EXPORT_FXData());
    for (std::size_t k = 1; k < orders.size(); ++k) {
        SCOPED_TRACE(k);
        ObjSetupClass read;
        ASSERT_TRUE(read.U_Format_STP(ByteBuffer::fromString(orders[k])));
        EXPECT_EQ(read.DATA, first.DATA);
    }
}

// A base section is the Multi's name field, then its packed bytes: a name of an older file with a
// byte above 127 ("Seed \xC4ulti", a Latin-1 letter) is no part of the packed bytes, and a base
// whose packed bytes spell its end tag is read whole with that name, first or last.
TEST_F(StoredSetupRecord, AnEightBitNameDoesNotCutABaseSpellingItsEndTag) {
    ByteBuffer data = wholeSetup();
    const std::string name = "Seed \xC4ulti";
    for (std::size_t i = 0; i < name.size(); ++i) data.setU8(i, static_cast<std::uint8_t>(name[i]));
    const ObjSetupClass written = setupOf(data);
    std::string base = written.EXPORT_Base().toString();
    base.replace(base.size() - 1 - 10 - 2, 10, "<Set**BASE");  // just before the F7
    const std::string baseSection = "Set**BASE>" + base + "<Set**BASE";
    const std::string rest = blockForm(written, {0, 1, 2}).substr(("Set**BASE>" + written.EXPORT_Base().toString() + "<Set**BASE").size());
    for (const std::string& text : {baseSection + rest, rest + baseSection}) {
        ObjSetupClass read;
        ASSERT_TRUE(read.U_Format_STP(ByteBuffer::fromString(text)));
        EXPECT_EQ(read.EXPORT_Base().toString(), base);
    }
}

// The record is told apart by its structure: the byte form starts with its inner tag. A block-form
// record whose zone bytes spell that tag is read as the block form, the zone whole.
TEST_F(StoredSetupRecord, ABlockFormRecordSpellingTheInnerTagIsReadAsTheBlockForm) {
    const ObjSetupClass written = setupOf(wholeSetup());
    std::string zone = written.EXPORT_Zone(1).toString();
    const std::string_view innerTag = "Set*-Dat*>";
    zone.replace(zone.size() - 1 - innerTag.size() - 2, innerTag.size(), innerTag);  // just before the F7
    const std::string clean = blockForm(written, {0, 1, 2});
    const std::string oldZone = "Set**Zone>001" + written.EXPORT_Zone(1).toString() + "<Set**Zone001";
    std::string spelling = clean;
    spelling.replace(spelling.find(oldZone), oldZone.size(), "Set**Zone>001" + zone + "<Set**Zone001");
    ObjSetupClass read;
    ASSERT_TRUE(read.U_Format_STP(ByteBuffer::fromString(spelling)));
    EXPECT_EQ(read.EXPORT_Zone(1).toString(), zone);
    EXPECT_EQ(read.EXPORT_Zone(0), written.EXPORT_Zone(0));
}

// Bytes outside every section of a block-form Multi, in front of, between or behind them, belong to
// no part of it: the record is damaged and the setup keeps its bytes.
TEST_F(StoredSetupRecord, ABlockFormRecordWithBytesOutsideItsSectionsIsRefused) {
    const ObjSetupClass written = setupOf(wholeSetup());
    const std::string clean = blockForm(written, {0, 1, 2});
    const std::string stray(26, 's');
    const std::size_t between = clean.find("Set**Zone>001");
    for (const std::string& text : {stray + clean, clean.substr(0, between) + stray + clean.substr(between), clean + stray}) {
        ObjSetupClass read = setupOf(ByteBuffer::fromString("kept"));
        EXPECT_FALSE(read.U_Format_STP(ByteBuffer::fromString(text)));
        EXPECT_EQ(read.DATA.toString(), "kept");
    }
}

// A section holding more than its reader takes (16 packed bytes more in front of the base's F7,
// bytes between a zone's F7 and its end tag) would lose them when the Multi is written again: the
// record is damaged and the setup keeps its bytes.
TEST_F(StoredSetupRecord, ABlockFormRecordWhoseSectionHoldsMoreThanItsReaderTakesIsRefused) {
    const ObjSetupClass written = setupOf(wholeSetup());
    const std::string clean = blockForm(written, {0, 1, 2});
    const std::string f7(1, '\xF7');
    std::string longBase = clean;
    longBase.insert(longBase.find(f7), std::string(16, 'p'));
    std::string zoneTail = clean;
    zoneTail.insert(zoneTail.find("<Set**Zone001"), "tail");
    for (const std::string& text : {longBase, zoneTail}) {
        ObjSetupClass read = setupOf(ByteBuffer::fromString("kept"));
        EXPECT_FALSE(read.U_Format_STP(ByteBuffer::fromString(text)));
        EXPECT_EQ(read.DATA.toString(), "kept");
    }
}

// The record's bytes would end at the first copy of the inner end tag, so such a setup is not
// written at all; the writer of the data file tells the user.
TEST_F(StoredSetupRecord, DataHoldingTheEndTagIsNotWritten) {
    ByteBuffer data = wholeSetup();
    EXPECT_TRUE(setupOf(data).RecordReadsBack());
    data.setStr(0, "<Set*-Dat*");
    const ObjSetupClass setup = setupOf(data);
    EXPECT_FALSE(setup.RecordReadsBack());
    EXPECT_EQ(setup.Format_STP(5), "");
    EXPECT_TRUE(dialogs.messages.empty());
}

// A block-form record whose base names more than 16 zones: the first 16 zone sections are read, and
// the answer tells it for the caller to show.
TEST_F(StoredSetupRecord, BlockFormNamingMoreThanSixteenZones) {
    std::vector<ByteBuffer> zones;
    for (int z = 0; z < 17; ++z) zones.push_back(makeZone({{0, 0, 0, 0, 0, 0, 0, 0}, 0, z, 0, z}));
    const ObjSetupClass written = setupOf(makeSetup("Many", zones));
    std::vector<int> order;
    for (int z = 0; z < 17; ++z) order.push_back(z);
    ObjSetupClass read;
    const Taken taken = read.U_Format_STP(ByteBuffer::fromString(blockForm(written, order)));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken.problems.text(), "Multi \"Many\" names 17 zones; only the first 16 were read.");
    EXPECT_EQ(read.FUN_Zone_Count(), 16);
    EXPECT_EQ(read.DATA.size(), 369u + 16 * 1216);
    EXPECT_EQ(read.FUN_Zone_Program(15), 15);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
