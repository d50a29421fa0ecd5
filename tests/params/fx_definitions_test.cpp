/*
 * Checks how effect parameter records and name entries are found in two fixed-width text tables
 * and split into fields. Most tests build a small table with the fixture builders, install it, and
 * read it back either as raw bytes through the GET functions or as parsed fields. The installed
 * tables outlive a single call, so each test installs its own before looking anything up. Missing
 * or damaged data is answered with an empty string, an empty optional or a zero count. The last
 * test takes the tables from files in a resource folder instead.
 */
#include "params/effects/fx_definitions.h"

#include <gtest/gtest.h>

#include <limits>

#include "params/fx_definition_fixture.h"
#include "support/store_fixtures.h"

using namespace FX_Module;
using fx_fixture::block;
using fx_fixture::nameEntry;
using fx_fixture::record;

namespace {

class FxDefinitionsTest : public ::testing::Test {
protected:
    // The name table is the first argument and the parameter table the second; the one passed as
    // empty is replaced by an empty table, not kept.
    static void installParameters(const std::string& table) { installDefinitions({}, table); }
    static void installNames(const std::string& table) { installDefinitions(table, {}); }
};

TEST_F(FxDefinitionsTest, RecordsComeFromTheirOwnBlock) {
    const std::string gain = record("  Gain  ", {-1, 127, 27, 1}, {0, 100, 15, 4});
    const std::string time = record("Time", {0, 65535, 72, 5});
    // Text before the first block and a line break between blocks must not disturb the lookup,
    // since blocks are found by their markers.
    installParameters("header text" + block(7, {gain, time}) + "\r\n" + block(8, {record("Mix", {})}));

    EXPECT_EQ(GETFXPAR(7, 0), gain);
    EXPECT_EQ(GETFXPAR(7, 1), time);
    EXPECT_EQ(GETFXPAR(7, 2), "");
    EXPECT_EQ(parameterRecordCount(7), 2);
    EXPECT_EQ(parameterRecordCount(8), 1);

    const auto fields = parameterRecord(7, 0);
    ASSERT_TRUE(fields);
    // The parsed parameter name loses its padding on both sides, while GETFXPAR above returns the
    // record byte for byte.
    EXPECT_EQ(fields->name, "Gain");
    EXPECT_EQ(fields->value.min, -1);
    EXPECT_EQ(fields->value.max, 127);
    EXPECT_EQ(fields->value.displayType, 27);
    EXPECT_EQ(fields->value.unitType, 1);
    EXPECT_EQ(fields->depth.max, 100);
    EXPECT_EQ(fields->depth.displayType, 15);
    EXPECT_EQ(fields->depth.unitType, 4);
    EXPECT_EQ(parameterRecord(8, 0)->name, "Mix");
}

// A minimum from 32768 up has 65536 taken off, so 32768 reads as -32768 and 65535 as -1. A maximum
// keeps its raw value, so 65535 stays 65535.
TEST_F(FxDefinitionsTest, MinimaAreTwosComplementMaximaUnsigned) {
    struct Case {
        int raw;
        int min;
    };
    for (const Case c : {Case{0, 0}, Case{32000, 32000}, Case{32001, 32001}, Case{32767, 32767},
                              Case{32768, -32768}, Case{65535, -1}}) {
        SCOPED_TRACE(c.raw);
        const auto fields = readParameterRecord(record("P", {c.raw, c.raw}, {c.raw, c.raw}));
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->value.min, c.min);
        EXPECT_EQ(fields->depth.min, c.min);
        EXPECT_EQ(fields->value.max, c.raw);
        EXPECT_EQ(fields->depth.max, c.raw);
    }
    // One byte short of the 45-byte record is refused as a whole, with no partial fields.
    EXPECT_FALSE(readParameterRecord(record("P", {}).substr(0, 44)));
}

TEST_F(FxDefinitionsTest, MissingOrDamagedDataIsNotFound) {
    const std::string whole = record("Whole", {});
    installParameters(block(3, {whole}) + "<FXP004" + record("No End", {}) +  // no end marker of its own
                      block(5, {whole, record("Cut", {}).substr(0, 30)}) +    // a record cut short
                      ">FXP006" + block(6, {}).substr(0, 7) + whole);           // end marker before start

    using Lookup = std::pair<std::int64_t, std::int64_t>;  // id, record
    // Record -1 would lie before the block body, and the largest 64-bit number times the record
    // size of 45 would overflow, so both must be refused as not found.
    for (const auto& [id, n] : std::initializer_list<Lookup>{
             {2, 0}, {4, 0}, {6, 0}, {5, 1}, {3, -1}, {3, std::numeric_limits<std::int64_t>::max()}}) {
        SCOPED_TRACE(testing::Message() << id << "/" << n);
        EXPECT_EQ(GETFXPAR(id, n), "");
        EXPECT_FALSE(parameterRecord(id, n));
    }
    EXPECT_EQ(GETFXPAR(3, 0), whole);
    EXPECT_EQ(GETFXPAR(5, 0), whole);
    // The body of block 5 holds 45 + 30 bytes, and only whole records count.
    EXPECT_EQ(parameterRecordCount(5), 1);
    EXPECT_EQ(parameterRecordCount(4), 0);
}

TEST_F(FxDefinitionsTest, BlockIdsAreNotReadIntoTheBody) {
    // Records whose first (unread) bytes are digits follow the id at once.
    const std::string a = record("Short Id", {}, {}, "77");
    const std::string b = record("Long Id", {1, 2}, {}, "56");
    const std::string c = record("Other", {}, {}, "34");
    // Block 42 begins "<FXP04277", so reading on through the digits would give id 4277. Block 1234
    // stands before block 123 on purpose: a bare search for "<FXP123" would stop in the wrong one.
    installParameters(block(42, {a}) + block(1234, {b}) + block(123, {c}));

    EXPECT_EQ(GETFXPAR(42, 0), a);
    EXPECT_EQ(GETFXPAR(1234, 0), b);
    EXPECT_EQ(GETFXPAR(123, 0), c);
    EXPECT_EQ(GETFXPAR(4277, 0), "");
    EXPECT_EQ(parameterRecord(1234, 0)->value.max, 2);
}

TEST_F(FxDefinitionsTest, NameEntriesAreCutOnTheirStride) {
    const std::string delay = nameEntry(42, "Delay 00077 00099", 3, 1, "dely");
    const std::string chorus = nameEntry(77, "Chorus", 12, 4, "Mod ");
    const std::string big = nameEntry(1234, "Big Hall", 8, 0, "verb");
    // The filler is 5 + 29 = 34 bytes, exactly one entry, so the entries behind it stay on the
    // stride. The last entry has 33 bytes and is dropped.
    installNames(delay + "xxxxx" + std::string(29, ' ') + chorus + big + nameEntry(55, "Cut", 1, 1, "cut ").substr(0, 33));

    EXPECT_EQ(GETFXNAME(42), delay);
    EXPECT_EQ(GETFXNAME(77), chorus);  // not the digits inside the name of 42
    EXPECT_EQ(GETFXNAME(99), "");      // only inside a name
    EXPECT_EQ(GETFXNAME(55), "");      // cut short at the end
    EXPECT_EQ(GETFXNAME(1234), big);
    EXPECT_FALSE(effectNameEntry(99));

    const auto entry = effectNameEntry(77);
    ASSERT_TRUE(entry);
    // Unlike a parameter name, the effect name keeps its padding to 20 bytes.
    EXPECT_EQ(entry->name, "Chorus              ");
    EXPECT_EQ(entry->parameterCount, 12);
    EXPECT_EQ(entry->parameterOffset, 4);
    EXPECT_EQ(entry->category, "Mod ");
    EXPECT_EQ(effectNameEntry(1234)->parameterCount, 8);
}

// Both spellings of the number 5 give an empty caption, but "55  " passes through, so a leading 5
// is not enough. Letters become upper case and trailing spaces stay.
TEST_F(FxDefinitionsTest, CategoryCaptions) {
    for (const auto& [category, caption] : std::initializer_list<std::pair<const char*, const char*>>{
             {"5   ", ""}, {"0005", ""}, {"verb", "VERB"}, {"Mod ", "MOD "}, {"55  ", "55  "}}) {
        EXPECT_EQ(categoryCaption(category), caption) << category;
    }
}

TEST_F(FxDefinitionsTest, ParametersInBoxStopAtTheDataEnd) {
    EffectNameEntry entry;
    entry.parameterCount = 3;
    entry.parameterOffset = 1;  // words from byte 8
    // Three two-byte words from byte 8 end at byte 14. With 13 bytes only two words are whole, and
    // with 9 not even one is.
    for (const auto& [length, words] : std::initializer_list<std::pair<std::size_t, int>>{
             {14, 3}, {100, 3}, {13, 2}, {9, 0}, {8, 0}, {0, 0}}) {
        EXPECT_EQ(parametersInBox(entry, length), words) << length;
    }
    // A negative offset gives no parameters, however long the data is.
    entry.parameterOffset = -1;
    EXPECT_EQ(parametersInBox(entry, 100), 0);
}

TEST_F(FxDefinitionsTest, TablesAreReadFromTheResourcesFolder) {
    {
        store_fixtures::ResourceFolder resources;
        EXPECT_EQ(GETFXNAME(42), "");  // no files: empty tables
        EXPECT_EQ(GETFXPAR(42, 0), "");
    }
    const std::string first = nameEntry(42, "First", 1, 0, "dely");
    {
        store_fixtures::ResourceFolder resources;
        resources.write("FXAlgNameCDat.dat", first);
        resources.write("FXAlgParDat.dat", block(42, {record("Level", {})}));
        EXPECT_EQ(GETFXNAME(42), first);
        EXPECT_EQ(parameterRecord(42, 0)->name, "Level");

        // An installed table takes precedence over the files, and the empty parameter table hides
        // the file's records too. After resetDefinitions the files are read again.
        installDefinitions(nameEntry(42, "Installed", 1, 0, "dely"), {});
        EXPECT_EQ(effectNameEntry(42)->name.substr(0, 9), "Installed");
        EXPECT_EQ(GETFXPAR(42, 0), "");
        resetDefinitions();
        EXPECT_EQ(GETFXNAME(42), first);
    }
    // Another folder, read again through the resource texts: the new table, not the one cut before.
    store_fixtures::ResourceFolder resources;
    const std::string second = nameEntry(42, "Second", 2, 0, "dely");
    resources.write("FXAlgNameCDat.dat", second);
    EXPECT_EQ(GETFXNAME(42), second);
}

}  // namespace
