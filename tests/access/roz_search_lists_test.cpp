// The spoken engine's search lists: the bank and category lists, the search box preparation by
// category and bank name, and the channel rows naming the channel's program.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "access/roz_class.h"
#include "editing/program/display/program_display.h"
#include "model/objects/edit_state.h"

namespace {

using SearchRows = std::vector<std::string>;
using Prepared = ROZSearchCombo::Request;

// The position of a name in these lists is the number a search request carries, so the order
// matters as much as the names. The rows checked include both ends of each list.
TEST(RozSearchLists, BankAndCategoryListsHoldTheNamesInOrder) {
    RozClass engine;
    const auto banks = engine.BY_MAKESEARCH("By Program Bank");
    ASSERT_TRUE(banks.has_value());
    ASSERT_EQ(banks->size(), 16u);
    EXPECT_EQ((SearchRows{(*banks)[0], (*banks)[1], (*banks)[4], (*banks)[7], (*banks)[8], (*banks)[15]}),
              (SearchRows{"Base 1", "Base 2", "Strings", "QH 7", "User A", "User H"}));

    // Written in lower case here, unlike the bank title above: letter case does not matter in the
    // title.
    const auto categories = engine.BY_MAKESEARCH("by category");
    ASSERT_TRUE(categories.has_value());
    ASSERT_EQ(categories->size(), 21u);
    // The dashes take up row 0, which moves the real categories to 1 through 20.
    EXPECT_EQ((*categories)[0], "-----------");
    EXPECT_EQ((*categories)[1], "Piano");
    EXPECT_EQ((*categories)[9], "Strings");
    EXPECT_EQ((*categories)[20], "Sound FX");

    // The last of these differs from a valid title only by a trailing blank, which is enough to be
    // refused.
    for (const char* other : {"By Program Name Search", "By Setup Number", "", "By Program Bank "}) {
        EXPECT_FALSE(engine.BY_MAKESEARCH(other).has_value()) << other;
    }
}

TEST(RozSearchLists, NamesPrepareTheSearchBoxCategoryFirst) {
    struct Case {
        const char* label;
        bool category;
        bool bank;
        Prepared prepared;  // what the last true call prepared
    };
    const std::vector<Case> cases = {
        {"Strings", true, true, {9, "By Category"}},      // bank 4 has the same name
        {"-----------", true, false, {0, "By Category"}},
        {"sound fx", true, false, {20, "By Category"}},
        {"Base 1", false, true, {0, "By Program Bank"}},
        {"user h", false, true, {15, "By Program Bank"}},
    };
    // Each lookup gets a fresh engine, so a request left by one cannot pass for the result of the
    // other. "Strings" is found by both, as category 9 and as bank 4; there the category engine's
    // request is the one compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RozClass byCategory;
        EXPECT_EQ(byCategory.BY_CATEGORY(c.label), c.category);
        RozClass byBank;
        EXPECT_EQ(byBank.BY_PRGBANK(c.label), c.bank);
        const RozClass& used = c.category ? byCategory : byBank;
        ASSERT_TRUE(used.SearchBox.prepared.has_value());
        EXPECT_EQ(*used.SearchBox.prepared, c.prepared);
    }
    // Banks past 15 and unknown names prepare nothing.
    for (const char* none : {"User I", "User M", "Nothing", ""}) {
        // One engine serves both lookups here, since neither may leave a request behind. "User I"
        // would follow "User H", which is row 15, the last bank.
        RozClass engine;
        EXPECT_FALSE(engine.BY_CATEGORY(none)) << none;
        EXPECT_FALSE(engine.BY_PRGBANK(none)) << none;
        EXPECT_FALSE(engine.SearchBox.prepared.has_value()) << none;
    }
}

TEST(RozSearchLists, SearchModesGoToTheSearchBoxAsTheyStand) {
    RozClass engine;
    // The row -1 and the title must reach the search box unchanged, with no lookup in between.
    engine.Z_SEARCH(-1, "By Setup Name Search");
    EXPECT_EQ(engine.SearchBox.prepared, (Prepared{-1, "By Setup Name Search"}));
}

TEST(RozSearchLists, ChannelRowsNameTheProgramTheDisplayRecorded) {
    RozClass engine;
    EXPECT_EQ(engine.PRG_CHANNEL_SEL(4), (SearchRows{"", "Select Program"}));  // not shown yet
    // The names are recorded after the engine was made and without passing through it, so the
    // engine has to read them at each call.
    ProgramDisplay::ChanName(0, "Base 1 000 Grand");
    ProgramDisplay::ChanName(15, "User A 127 Last");
    EXPECT_EQ(engine.PRG_CHANNEL_SEL(0), (SearchRows{"Base 1 000 Grand", "Select Program"}));
    EXPECT_EQ(engine.PRG_CHANNEL_SEL(15), (SearchRows{"User A 127 Last", "Select Program"}));
    // Channels 0 and 15 are the ends of the range. Numbers beyond them must still give both rows,
    // with an empty name and no read outside the recorded names.
    for (int outside : {-1, 16, 99}) {
        EXPECT_EQ(engine.PRG_CHANNEL_SEL(outside), (SearchRows{"", "Select Program"})) << outside;
    }
}

}  // namespace
