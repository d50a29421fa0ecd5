// The user bank listing: the present user programs and setups at ids 1024 to 2047, at the range's
// edges, into the panel's grid; the program panel's search box; and which panel an arrangement's
// mode reaches.

#include "editing/banks/user_bank_listing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "support/write_seam.h"

namespace {

using platform::ByteBuffer;

// Gives an object of the wanted size with its name at the front and NUL bytes after it. An empty
// name yields NUL bytes throughout, which still counts as data.
ByteBuffer named(const std::string& name, std::size_t size) {
    std::string bytes = name;
    bytes.resize(size, '\0');
    return ByteBuffer::fromString(bytes);
}

struct RecordingGrid : CommandModule::ObjectGrid {
    void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) override {
        // A failed ASSERT returns from this function, so a call with another mode records nothing
        // and the checks on shown fail as well.
        ASSERT_EQ(mode, 1);
        // Each list is kept, so a test can count the fills, while rows and title hold only the
        // latest call.
        shown.push_back(ids);
        rows = n;
        title = heading;
    }
    std::vector<std::vector<int>> shown;
    // The starting values of rows and title are ones a listing does not give, so a later 0 or
    // empty title proves that ChangeMode really ran.
    int rows = -1;
    std::string title = "untouched";
};

// Has no base class: the listing works with it through the members it offers.
struct RecordingPanel {
    CommandModule::ObjectGrid& Grid() { return grid; }
    CommandModule::WorkList& SortList() { return sortList; }
    void HideSearchBox() { ++hidden; }
    RecordingGrid grid;
    // Starts with a stale row. A listing that appended without clearing would give 5 rows instead
    // of 4, or 1 where none is expected.
    CommandModule::WorkList sortList{{5, "left from before"}};
    int hidden = 0;
};

class UserBankListingTest : public ::testing::Test {
protected:
    void SetUp() override { editState().ZR5OBJ = store.get(); }
    void TearDown() override { editState().ZR5OBJ = nullptr; }
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingPanel programs;
    RecordingPanel setups;
};

TEST_F(UserBankListingTest, ListsExactlyTheUserIdsInAscendingOrder) {
    // The ids are written out of order, and 1023 and 2048 lie just outside the range, so the
    // result shows both the sorting and the two limits.
    for (const int id : {1023, 2047, 1024, 2048, 1500}) store->Program.write(test_seam::key, id).CopyFrom(named("P" + std::to_string(id), 300));
    store->Program.write(test_seam::key, 1600).CopyFrom(named("", 300));  // a name of NUL bytes only: listed all the same
    for (const int id : {1023, 1024, 2047, 2048}) store->Setup.write(test_seam::key, id).CopyFrom(named("S" + std::to_string(id), 600));

    UserBankListing::Org_User_Prg(programs);
    ASSERT_EQ(programs.grid.shown.size(), 1u);
    // The list opens with a 0 that stands for no program, and the ids begin at index 1. Four
    // programs therefore make five entries, while the row count below is 4.
    EXPECT_EQ(programs.grid.shown[0], (std::vector<int>{0, 1024, 1500, 1600, 2047}));
    EXPECT_EQ(programs.grid.rows, 4);
    EXPECT_EQ(programs.grid.title, "");
    EXPECT_EQ(programs.hidden, 1);
    ASSERT_EQ(programs.sortList.size(), 4u) << "the work list holds the listed rows only";
    // The work list has no such leading entry: its first program is at index 0, and its name comes
    // without the NUL padding.
    EXPECT_EQ(programs.sortList[0], (CommandModule::WorkRow{1024, "P1024"}));

    UserBankListing::Org_User_Mlt(setups);
    EXPECT_EQ(setups.grid.shown.at(0), (std::vector<int>{0, 1024, 2047}));
    EXPECT_EQ(setups.sortList.size(), 2u);
    EXPECT_EQ(setups.hidden, 0);  // the setup panel's search box is not touched
}

TEST_F(UserBankListingTest, AnEmptyUserBankEmptiesTheGrid) {
    store->Program.write(test_seam::key, 1023).CopyFrom(named("Factory", 300));
    UserBankListing::Org_User_Prg(programs);
    // The grid is still called, with the leading 0 alone and no rows. Skipping the call would
    // leave the previous listing on show.
    EXPECT_EQ(programs.grid.shown.at(0), std::vector<int>{0});
    EXPECT_TRUE(programs.sortList.empty());
    EXPECT_EQ(programs.grid.rows, 0);
    EXPECT_EQ(programs.grid.title, "");
    EXPECT_EQ(programs.hidden, 1);
}

TEST_F(UserBankListingTest, TheEditorModeChoosesThePanel) {
    // Each panel lists its user bank when told for its mode.
    const Subscription programPanel = changeHub().subscribe(
        {Subject::UserBankLists, kAny, kAny, UserBankListing::kProgramPanelMode},
        [this](const Change&) { UserBankListing::Org_User_Prg(programs); });
    const Subscription setupPanel = changeHub().subscribe(
        {Subject::UserBankLists, kAny, kAny, UserBankListing::kSetupPanelMode},
        [this](const Change&) { UserBankListing::Org_User_Mlt(setups); });
    struct Case {
        int mode;
        std::size_t programFills, setupFills;
    };
    // The expected numbers are running totals, as the panels are not reset between cases. Mode 0
    // fills the program panel, mode 1 adds the setup panel's first fill, and mode 2 reaches
    // neither, so both stay at 1.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{2, 1, 1}}) {
        editState().ZR5_Mode = c.mode;
        UserBankListing::UpdateUserLists();
        EXPECT_EQ(programs.grid.shown.size(), c.programFills) << "mode " << c.mode;
        EXPECT_EQ(setups.grid.shown.size(), c.setupFills) << "mode " << c.mode;
    }
}

}  // namespace
