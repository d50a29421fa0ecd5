// The walk of a record in the older block form: the sections it finds do not hang on the order they
// stand in, and what a section holds beyond what its reader takes is seen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/block_form_sections.h"
#include "codec/record_tags.h"

namespace {

using RecordTags::kSetupZone;

std::string zone(int z, const std::string& bytes) {
    return RecordTags::zoneTag(kSetupZone.start, z) + bytes + RecordTags::zoneTag(kSetupZone.end, z);
}

// Every rotation of the sections, and their reverse order.
std::vector<std::vector<std::string>> orders(const std::vector<std::string>& sections) {
    std::vector<std::vector<std::string>> all;
    for (std::size_t r = 0; r < sections.size(); ++r) {
        std::vector<std::string> rotated(sections.begin() + static_cast<std::ptrdiff_t>(r), sections.end());
        rotated.insert(rotated.end(), sections.begin(), sections.begin() + static_cast<std::ptrdiff_t>(r));
        all.push_back(rotated);
    }
    all.emplace_back(sections.rbegin(), sections.rend());
    return all;
}

// Sections whose bytes spell tags, each set read in every order: every byte placed, and each
// section holding the same bytes. The first is a zone written without its F7 beside one whose bytes
// hold an F7 and then the first zone's end tag: that F7 ends neither zone, whichever stands first.
TEST(BlockFormSections, SectionsReadAlikeInEveryOrder) {
    const std::string f7(1, '\xF7');
    const std::vector<std::vector<std::string>> sets = {
        {zone(0, "abcdefgh"), zone(1, "xy" + f7 + RecordTags::zoneTag(kSetupZone.end, 0) + "0123456789abc")},
        {zone(0, "ab" + RecordTags::zoneTag(kSetupZone.end, 0) + "cd" + f7), zone(1, "ef" + f7),
         "Set****FX>gh" + f7 + "<Set****FX"},
        {"Set**BASE>" + std::string("<Set**BASESet****FX>") + "ij" + f7 + "<Set**BASE", zone(2, "kl" + f7),
         "Set****FX>" + RecordTags::zoneTag(kSetupZone.start, 3) + "mn" + f7 + "<Set****FX"},
    };
    for (const std::vector<std::string>& set : sets) {
        std::vector<std::string> bytes;
        for (const std::vector<std::string>& order : orders(set)) {
            std::string record;
            for (const std::string& section : order) record += section;
            SCOPED_TRACE(record);
            const BlockFormSections read(record, BlockFormSections::setupKinds());
            ASSERT_TRUE(read.allPlaced());
            ASSERT_EQ(read.spans().size(), set.size());
            const std::vector<std::string> found = {read.numbered(kSetupZone, 0), read.numbered(kSetupZone, 1),
                                                    read.numbered(kSetupZone, 2),
                                                    read.section(RecordTags::kSetupBase),
                                                    read.section(RecordTags::kSetupEffects)};
            if (bytes.empty()) bytes = found;
            EXPECT_EQ(found, bytes);
        }
    }
}

// What a reader that takes some data bytes leaves of a section: bytes behind the F7, or packed
// bytes that unpack to more data bytes. The slack of the packing (a lone last byte of a group,
// which carries no whole data byte) may go, and a section without F7 is read to its end.
TEST(BlockFormSections, ASectionHoldingMoreThanItsReaderTakesIsSeen) {
    const std::string f7(1, '\xF7');
    struct Case {
        std::string section;
        std::size_t plain;
        std::size_t taken;
        bool whole;
    };
    const std::string eight(8, 'p');  // 7 data bytes
    const Case cases[] = {
        {eight + f7, 0, 7, true},
        {eight, 0, 7, true},                       // written without its F7
        {eight + "q" + f7, 0, 7, true},            // a lone last byte: slack
        {eight + "qq" + f7, 0, 7, false},          // one more data byte
        {eight + f7 + "r", 0, 7, false},           // a byte behind the F7
        {eight + eight + f7, 0, 7, false},         // 16 packed bytes where 8 are taken
        {"name" + eight + f7, 4, 7, true},         // plain bytes are no packed ones
        {"", 0, 7, true},                          // an absent section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        EXPECT_EQ(BlockFormSections::takenWhole(c.section, c.plain, c.taken), c.whole);
    }
}

}  // namespace
