// The setup bank panel's model: what the grid lists after each organise command, and which
// commands a click, double click, contextual click, strip click or LCD click gives.

#include "app/banks/setup_bank_panel_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/data/byte_buffer.h"
#include "support/write_seam.h"

namespace setup_bank_panel_model_test {

using SetupBank::SetupBankPanelModel;
using Calls = std::vector<std::string>;

// Drives the panel's model without a window: one recorder takes the grid's place, another that of
// the commands, and a small store of three setups feeds the lists. A call that switches the grid
// ends in ChangeMode, whose last arguments the grid recorder keeps; a command ends as a line of
// text in the other recorder, so a sequence of clicks is checked as one ordered list. The store is
// reached through the global edit state, which the fixture sets before each test and resets after
// it.
struct RecordingGrid : SetupBank::SetupGrid {
    void ChangeMode(int mode, const std::vector<int>& ids, int n, const std::string& heading) override {
        modeX = mode;
        lastIds = ids;
        rows = n;
        this->heading = heading;
        ++changes;
    }
    int ModeX() const override { return modeX; }
    int modeX = 0;
    std::vector<int> lastIds;
    int rows = 2560;
    std::string heading;
    int changes = 0;
};

struct RecordingActions : SetupBank::Actions {
    void Select_Setup(int id) override { calls.push_back("select " + std::to_string(id)); }
    void Edit_Setup(bool open) override { calls.push_back(open ? "edit setup open" : "edit setup"); }
    void Make_Zone_Current(int zone) override { calls.push_back("zone " + std::to_string(zone)); }
    void PopUpSetupInBank(int id, int x, int y) override {
        calls.push_back("menu " + std::to_string(id) + " at " + std::to_string(x) + "," + std::to_string(y));
    }
    void PREPARESEARCH(const std::string& mode) override { calls.push_back("search " + mode); }
    void ShowRename(int id, const std::string& name, int x, int y, int width, int height) override {
        calls.push_back("rename " + std::to_string(id) + " '" + name + "' " + std::to_string(x) + "," +
                        std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height));
    }
    Calls calls;
};

// The first resize cuts or fills the name to 20 bytes, the second adds zeros up to 600. "Zebra"
// gives 5 letters and 595 zeros; a name of 25 characters would lose its last 5.
platform::ByteBuffer setupBytes(const std::string& name) {
    std::string bytes = name;
    bytes.resize(20, '\0');
    bytes.resize(600, '\0');
    return platform::ByteBuffer::fromString(bytes);
}

class SetupBankPanelModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().ZR5OBJ = store.get();
        // Id order is 5, 1030, 3201; name order apple, Mango, Zebra gives 1030, 3201, 5. The small
        // a matters: a plain byte comparison would put apple last, as 3201, 5, 1030.
        store->Setup.write(test_seam::key, 5).CopyFrom(setupBytes("Zebra"));
        store->Setup.write(test_seam::key, 1030).CopyFrom(setupBytes("apple"));
        store->Setup.write(test_seam::key, 3201).CopyFrom(setupBytes("Mango"));
    }
    void TearDown() override { resetEditState(); }

    // Members are built in this order, so the grid and the actions exist before the panel that is
    // given them, and the store outlives all three.
    std::unique_ptr<ZR5Class> store = std::make_unique<ZR5Class>();
    RecordingGrid grid;
    RecordingActions actions;
    SetupBankPanelModel panel{grid, actions};
};

TEST_F(SetupBankPanelModelTest, OrganiseCommandsListTheStoredSetups) {
    struct Case {
        int button;
        int mode;
        // Starts with a 0 that is not a setup, so in mode 1 ids has one entry more than rows
        // counts: {0, 5, 1030, 3201} goes with 3.
        std::vector<int> ids;
        int rows;
    };
    const std::vector<Case> cases = {
        {SetupBank::kFound, 1, {0, 5, 1030, 3201}, 3},
        {SetupBank::kSorted, 1, {0, 1030, 3201, 5}, 3},  // by name, letter case aside
        {SetupBank::kAll, 0, {0}, 2560},
    };
    // A leftover row: the first command must replace the list, since an appended one would still
    // show 77.
    panel.SortList() = {{77, "left from before"}};
    for (const Case& c : cases) {
        panel.BOrgClick(c.button);
        EXPECT_EQ(grid.modeX, c.mode) << c.button;
        if (c.mode == 1) {
            EXPECT_EQ(grid.lastIds, c.ids) << c.button;
            std::vector<int> listed{0};  // the grid's ids are the work list's, and only those
            for (const CommandModule::WorkRow& row : panel.SortList()) listed.push_back(row.id);
            EXPECT_EQ(listed, c.ids) << c.button;
        }
        EXPECT_EQ(grid.rows, c.rows) << c.button;
        EXPECT_EQ(grid.heading, "");
    }
    panel.ButVeskDis();
    EXPECT_EQ(grid.lastIds, (std::vector<int>{0, 3201}));
    EXPECT_EQ(panel.SortList(), (CommandModule::WorkList{{3201, "Mango"}}));
    panel.ButOpalDis();
    EXPECT_EQ(grid.modeX, 1);
    EXPECT_EQ(grid.rows, 0);  // nothing stored in the piano range
    EXPECT_TRUE(panel.SortList().empty());
}

// A Multi's name shows in the list as every name shows: without a control byte and without its fill.
TEST_F(SetupBankPanelModelTest, TheNameColumnShowsANameWithoutControlBytesOrFill) {
    // The literal is in two parts because a hex escape takes all hex digits after it: written
    // together, the B and the a of Bass would join the escape. The control byte comes out as a
    // blank.
    store->Setup.write(test_seam::key, 6).CopyFrom(setupBytes("Split\x1B" "Bass"));
    store->Setup.write(test_seam::key, 7).CopyFrom(setupBytes("Stage Multi         "));
    EXPECT_EQ(SetupBankPanelModel::SpGrid_GetCaption(6, 1), "Split Bass");
    EXPECT_EQ(SetupBankPanelModel::SpGrid_GetCaption(7, 1), "Stage Multi");
}

TEST_F(SetupBankPanelModelTest, SearchReturnsAChosenListToAllSetupsAndShowsTheBox) {
    panel.BOrgClick(SetupBank::kFound);
    panel.BOrgClick(SetupBank::kSearchName);
    EXPECT_EQ(grid.modeX, 0);
    EXPECT_EQ(grid.rows, 2560);
    EXPECT_TRUE(panel.SearchBoxVisible());
    panel.BOrgClick(SetupBank::kSearchNumber);  // already mode 0: the grid is not switched again
    EXPECT_EQ(grid.changes, 2);
    EXPECT_EQ(actions.calls, (Calls{"search By Setup Name Search", "search By Setup Number"}));

    panel.SpGrid_MouseEnter();
    EXPECT_FALSE(panel.SearchBoxVisible());
    // The box is opened again before each way of closing it, or the next check would pass on a box
    // already hidden.
    panel.BOrgClick(SetupBank::kSearchName);
    panel.ButVeskDis();
    EXPECT_FALSE(panel.SearchBoxVisible());
    panel.BOrgClick(SetupBank::kSearchName);
    panel.MouseDownPanel();
    EXPECT_FALSE(panel.SearchBoxVisible());
}

TEST_F(SetupBankPanelModelTest, ClicksBecomeNavigationCommands) {
    panel.SpGrid_ValueChanged(1030, 1);
    panel.SpGrid_Double_Click();
    panel.SpGrid_ValueChanged(5, 0);
    // The menu's place is the sum of both pairs: 10 + 100 and 30 + 200 give 110,230.
    panel.SpGrid_Pop(5, 0, 10, 30, 100, 200);
    // Column 2 gives two commands from one click, the selection and then the editor, where columns
    // 0 and 1 only select.
    panel.SpGrid_ValueChanged(5, 2);
    panel.SpGrid_Pop(5, 2, 10, 30, 100, 200);  // not column 0 or 1: no menu
    panel.ZoneSum_Click(3);
    EXPECT_EQ(actions.calls, (Calls{"select 1030", "edit setup open", "select 5", "menu 5 at 110,230", "select 5",
                                    "edit setup open", "zone 3"}));
}

TEST_F(SetupBankPanelModelTest, AnEmptyGridRowSelectsNothing) {
    panel.SpGrid_ValueChanged(-1, 0);
    panel.SpGrid_ValueChanged(0, 1);
    panel.SpGrid_Pop(-1, 0, 1, 1, 0, 0);
    EXPECT_TRUE(actions.calls.empty());
}

TEST_F(SetupBankPanelModelTest, TheTitleBoxOfTheLcdRenamesTheCurrentSetup) {
    editState().CUR_SetNo = 1030;
    panel.LCD_Click(1, "apple", 500, 300);
    panel.LCD_Click(2, "apple", 500, 300);
    panel.LCD_Click(0, "apple", 500, 300);
    EXPECT_EQ(actions.calls, (Calls{"rename 1030 'apple' 500,300 293x25"}));

    // The menus' Rename names the setup it was opened on, with its stored name.
    panel.RenameSetup(5, 500, 300);
    // Nothing is stored at 4000, and the rename is still asked for, with an empty name.
    panel.RenameSetup(4000, 500, 300);
    EXPECT_EQ(actions.calls[1], "rename 5 'Zebra' 500,300 293x25");
    EXPECT_EQ(actions.calls[2], "rename 4000 '' 500,300 293x25");
}

TEST_F(SetupBankPanelModelTest, RenameTakesSixteenCharactersForIdsAboveZero) {
    ASSERT_TRUE(SetupBankPanelModel::CommitRename(1030, "A name far longer than sixteen").ok());
    EXPECT_EQ(store->Setup(1030).Name(), "A name far longe");
    // Id 0 is accepted without an error and writes nothing, so the store still has no setup there.
    ASSERT_TRUE(SetupBankPanelModel::CommitRename(0, "Nothing").ok());
    EXPECT_FALSE(store->Setup(0).OK());
}

TEST_F(SetupBankPanelModelTest, CaptionsReadTheStoreEachTime) {
    EXPECT_EQ(SetupBankPanelModel::SpGrid_GetCaption(5, 0), "5");
    EXPECT_EQ(SetupBankPanelModel::SpGrid_GetCaption(5, 1), "Zebra");
    EXPECT_EQ(SetupBankPanelModel::SpGrid_GetCaption(6, 1), "");
    EXPECT_EQ(SetupBankPanelModel::SpGrid_GetCaption(5, 2), "");
    // Written past the model, so the new name shows only if the caption is read from the store and
    // not from a copy.
    store->Setup.write(test_seam::key, 5).CopyFrom(setupBytes("Yak"));
    EXPECT_EQ(SetupBankPanelModel::SpGrid_GetCaption(5, 1), "Yak");
}

TEST_F(SetupBankPanelModelTest, TheExpansionButtonFollowsTheInstalledMarkOnceTheSearchBoxLosesFocus) {
    EXPECT_TRUE(panel.ButVeskVisible());
    // The button starts visible although the mark is not set; this call brings it in line with
    // VESK32.
    panel.SearchBox_LostFocus();
    EXPECT_FALSE(panel.ButVeskVisible());
    editState().VESK32 = true;
    panel.SearchBox_LostFocus();
    EXPECT_TRUE(panel.ButVeskVisible());
}

}  // namespace setup_bank_panel_model_test
