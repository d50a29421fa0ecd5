/*
 * Checks the key map categories from two sides: the fixed tables and the rows built from them. The
 * table tests need no store; they compare the builder lists and button captions with stated
 * figures. The row tests fill a store through StoreKeyMap and pass it with a category name to
 * SelectMe, which picks ids by the category's rule and reads their names from the stored data. A
 * row's presence can thus depend on the list, on the data or on neither, and each rule is tested
 * separately.
 */
#include "editing/layer/key_map_categories.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"

namespace {

using KeyMapCategories::Row;

// A stored key map: the 20-byte name field, then a few body bytes.
void StoreKeyMap(ZR5Class& store, int id, const std::string& name) {
    // Zero padding brings the name to exactly 20 bytes, and a longer one would be cut. "Clav 64"
    // becomes 7 characters, 13 zeros and the 3 body bytes, 23 in all, and is read back without the
    // zeros.
    std::string bytes = name;
    bytes.resize(20, '\0');
    store.KeyMap.write(test_seam::key, id).CopyFrom(platform::ByteBuffer::fromString(bytes + "map"));
}

// Keeps order and duplicates, since the tests compare both.
std::vector<int> IdsOf(const std::vector<Row>& rows) {
    std::vector<int> ids;
    for (const Row& row : rows) ids.push_back(row.id);
    return ids;
}

struct StatedCount {
    const char* category;
    int count;
};

// The number of key maps each builder category lists.
constexpr StatedCount kStatedCounts[] = {
    {"Piano", 59}, {"Electric Piano", 30}, {"Clavier", 14}, {"Classic Key Misc", 4}, {"Vox", 29},
    {"Brass", 34}, {"Saxes", 7}, {"Winds", 17}, {"Guitar", 30}, {"Bass", 20},
    {"Synth Waveforms", 49}, {"Partials", 28}, {"Organs", 27}, {"Drums", 140},
    {"Percussion", 251}, {"Orch Percussion", 33}, {"Mallets/Tuned Percussion", 88},
    {"GM Drums", 13}, {"GM Percussion/SFX", 23}, {"Simple Strings", 19}, {"Solo Strings", 16},
    {"String Sections - Full, Single Inst.", 10}, {"String Sections - Divisi, Single Inst.", 8},
    {"String Sections - Full, Multiple Inst.", 16}, {"String Sections - Divisi, Multiple Inst.", 14},
    {"Ethnic/GM Misc", 18}, {"User", 0}, {"Other...", 21},
};

TEST(KeyMapCategoryTable, EveryBuilderListHasItsCountOfDistinctIdsWithinTheFactoryRange) {
    for (const StatedCount& stated : kStatedCounts) {
        SCOPED_TRACE(stated.category);
        const auto category = KeyMapCategories::CategoryNamed(stated.category);
        // Stops the test before an empty result is dereferenced on the next line.
        ASSERT_TRUE(category);
        ASSERT_EQ(category->rule, KeyMapCategories::Rule::Builder);
        const std::vector<int> ids = KeyMapCategories::BuilderIds(category->builder);
        EXPECT_EQ(static_cast<int>(ids.size()), stated.count);
        // A set drops repeated ids, so equal sizes mean that none occurs twice. "User" passes with
        // 0 on both sides.
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
        for (int id : ids) {
            EXPECT_GE(id, 1);
            EXPECT_LE(id, 3716);
        }
    }
}

TEST(KeyMapCategoryTable, ThirtyOneButtonsEachCaptionedByOneCategory) {
    std::set<int> buttons;
    for (const auto& category : KeyMapCategories::Categories()) buttons.insert(category.button);
    EXPECT_EQ(KeyMapCategories::Categories().size(), 31u);
    // 31 categories with 31 different numbers means that no two share a button. The checks of the
    // lowest and highest number then pin the range.
    EXPECT_EQ(buttons.size(), 31u);
    EXPECT_EQ(*buttons.begin(), 0);
    EXPECT_EQ(*buttons.rbegin(), KeyMapCategories::kButtonCount - 1);

    EXPECT_EQ(KeyMapCategories::ButtonCaption(0), "Piano");
    EXPECT_EQ(KeyMapCategories::ButtonCaption(21), "String Sections - Full, Single Inst.");
    EXPECT_EQ(KeyMapCategories::ButtonCaption(26), "Silence");
    EXPECT_EQ(KeyMapCategories::ButtonCaption(27), "All");
    EXPECT_EQ(KeyMapCategories::ButtonCaption(28), "User");
    EXPECT_EQ(KeyMapCategories::ButtonCaption(29), "Found");
    EXPECT_EQ(KeyMapCategories::ButtonCaption(30), "Other...");
    // One past the last button, and below the first, the caption is empty.
    EXPECT_EQ(KeyMapCategories::ButtonCaption(31), "");
    EXPECT_EQ(KeyMapCategories::ButtonCaption(-1), "");
}

class KeyMapCategoryRows : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each starts with its own store.
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
};

TEST_F(KeyMapCategoryRows, BuilderListsKeepTheirOrderAndSkipKeyMapsWithoutName) {
    for (int id : KeyMapCategories::BuilderIds(KeyMapCategories::Builder::F_Clavier))
        StoreKeyMap(*store, id, "Clav " + std::to_string(id));
    // The expected order is the list's own, not ascending: 830, 833 and 834 stand between 67 and
    // 68.
    EXPECT_EQ(IdsOf(KeyMapCategories::SelectMe(*store, "Clavier")),
              (std::vector<int>{64, 65, 66, 67, 830, 833, 834, 68, 69, 72, 73, 74, 3203, 3255}));

    // A key map with data too short for a name gets no row in a builder list, nor one without data.
    store->KeyMap.write(test_seam::key, 830).CopyFrom(platform::ByteBuffer{1, 2, 3});
    store->KeyMap.write(test_seam::key, 66).DATA = platform::ByteBuffer{};
    const std::vector<Row> rows = KeyMapCategories::SelectMe(*store, "Clavier");
    // 14 ids less the two spoiled ones leave 12, with the others still in place.
    EXPECT_EQ(IdsOf(rows), (std::vector<int>{64, 65, 67, 833, 834, 68, 69, 72, 73, 74, 3203, 3255}));
    EXPECT_EQ(rows.front(), (Row{64, "Clav 64"}));
}

TEST_F(KeyMapCategoryRows, PercussionWithEveryKeyMapNamedShowsEachIdOnce) {
    // Naming every id up to 3716 rules out skipped rows, so the row count must equal the list's
    // 251.
    for (int id = 1; id <= 3716; ++id) StoreKeyMap(*store, id, "K" + std::to_string(id));
    const std::vector<int> ids = IdsOf(KeyMapCategories::SelectMe(*store, "Percussion"));
    EXPECT_EQ(ids.size(), 251u);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 251u);
    EXPECT_EQ(ids.front(), 260);
    EXPECT_EQ(ids.back(), 3651);
}

TEST_F(KeyMapCategoryRows, SilenceIsOneFixedRowWhateverTheStoreHolds) {
    // A different name under the same id shows that the row's text is not read from the store.
    StoreKeyMap(*store, 999, "Not Silence");
    EXPECT_EQ(KeyMapCategories::SelectMe(*store, "Silence"), (std::vector<Row>{{999, "Silence"}}));
    store->KeyMap.write(test_seam::key, 999).DATA = platform::ByteBuffer{};
    EXPECT_EQ(KeyMapCategories::SelectMe(*store, "Silence"), (std::vector<Row>{{999, "Silence"}}));
}

TEST_F(KeyMapCategoryRows, FoundListsKeyMapsWithDataAndAllListsEveryId) {
    EXPECT_TRUE(KeyMapCategories::SelectMe(*store, "Found").empty());

    // Stored in descending order, so the ascending result below comes from the scan by id.
    StoreKeyMap(*store, 5120, "Last");
    StoreKeyMap(*store, 7, "Seven");
    store->KeyMap.write(test_seam::key, 300).CopyFrom(platform::ByteBuffer{1, 2, 3});  // data, too short for a name
    EXPECT_EQ(KeyMapCategories::SelectMe(*store, "Found"),
              (std::vector<Row>{{7, "Seven"}, {300, ""}, {5120, "Last"}}));

    const std::vector<Row> all = KeyMapCategories::SelectMe(*store, "All");
    // Must hold before the indexing below. Ids start at 1, so all[6] is id 7.
    ASSERT_EQ(all.size(), 5120u);
    for (std::size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(all[6], (Row{7, "Seven"}));
    EXPECT_EQ(all[7], (Row{8, ""}));
    EXPECT_EQ(all.back(), (Row{5120, "Last"}));
}

TEST_F(KeyMapCategoryRows, UserAndUnknownNamesGiveNoRows) {
    // Filled so that an empty result cannot be blamed on an empty store. The match is exact: case,
    // a trailing space and the missing dots of "Other..." each make a name unknown, while "User"
    // is known but has an empty list.
    for (int id = 1; id <= 100; ++id) StoreKeyMap(*store, id, "K");
    for (const char* name : {"User", "", "piano", "Piano ", "Other"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(KeyMapCategories::SelectMe(*store, name).empty());
    }
}

}  // namespace
