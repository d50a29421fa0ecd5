// The favourites organiser's logic: the working copy and its rows, the buttons at and past their
// edges, "OK" handing the copy back and "Cancel" dropping it, "Browse" applying the selected row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/program/layer_mixer/favourites_organiser_model.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "support/favourites_lists.h"

namespace favourites_organiser_model_test {
namespace {

using FavouritesOrganiser::ColStrClass;
using FavouritesOrganiser::Columns;
using FavouritesOrganiser::Model;

using favourites_lists::firsts;
using favourites_lists::listOf;

// Each case runs on a fresh Model, so no selection or edit carries over. A moved row keeps its
// selection: with row 2 of five selected, "up" gives 0, 2, 1, 3, 4 and the selection becomes 1.
TEST(FavouritesOrganiserModel, ButtonsMoveAndRemoveTheSelectedFavouriteOfTheCopyOnly) {
    struct Case {
        const char* what;
        int count;
        // Zero-based row passed to ListF_Change; -1 stands for no selection.
        int selected;
        int button;
        // First column of each remaining row, in order, which is enough to identify the rows
        // listOf builds.
        std::vector<int> after;
        int selectedAfter;
    };
    // Removal keeps the selected index while a row still exists there: removing row 1 of 3 leaves
    // index 1 on the former row 2. Removing row 2 of 3 leaves nothing at index 2, so the selection
    // drops to -1.
    const Case cases[] = {
        {"up", 5, 2, FavouritesOrganiser::kUp, {0, 2, 1, 3, 4}, 1},
        {"down", 5, 2, FavouritesOrganiser::kDown, {0, 1, 3, 2, 4}, 3},
        {"up on the first row", 5, 0, FavouritesOrganiser::kUp, {0, 1, 2, 3, 4}, 0},
        {"down on the last row", 5, 4, FavouritesOrganiser::kDown, {0, 1, 2, 3, 4}, 4},
        {"up on a single row", 1, 0, FavouritesOrganiser::kUp, {0}, 0},
        {"down on a single row", 1, 0, FavouritesOrganiser::kDown, {0}, 0},
        {"up with none selected", 3, -1, FavouritesOrganiser::kUp, {0, 1, 2}, -1},
        {"remove row 1 of 3", 3, 1, FavouritesOrganiser::kRemove, {0, 2}, 1},
        {"remove the last row", 3, 2, FavouritesOrganiser::kRemove, {0, 1}, -1},
        {"remove the only row", 1, 0, FavouritesOrganiser::kRemove, {}, -1},
        {"remove with none selected", 3, -1, FavouritesOrganiser::kRemove, {0, 1, 2}, -1},
        {"another index", 3, 1, 7, {0, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        const ColStrClass list = listOf(c.count);
        Model m;
        m.Browse = false;
        m.ShowMe(list);
        // Selecting has to follow ShowMe, which resets the selection to -1.
        m.ListF_Change(c.selected);
        const FavouritesOrganiser::Action action = m.PushB_Action(c.button);
        EXPECT_FALSE(action.close) << c.what;
        EXPECT_EQ(firsts(m.FAVOR()), c.after) << c.what;
        EXPECT_EQ(m.selected(), c.selectedAfter) << c.what;
        EXPECT_EQ(list, listOf(c.count)) << c.what;  // the list shown from stays as it was
    }
}

TEST(FavouritesOrganiserModel, OkHandsTheCopyBackAndCancelDropsIt) {
    Model m;
    m.ShowMe(listOf(3));
    m.ListF_Change(2);
    // Moves row 2 above row 1, so the copy differs from the list passed in and "OK" must return 0,
    // 2, 1.
    m.PushB_Action(FavouritesOrganiser::kUp);
    const FavouritesOrganiser::Action ok = m.PushB_Action(FavouritesOrganiser::kOk);
    EXPECT_TRUE(ok.close);
    // A fatal check, because the next line dereferences the optional.
    ASSERT_TRUE(ok.accepted);
    EXPECT_EQ(firsts(*ok.accepted), (std::vector<int>{0, 2, 1}));
    // The same model still answers after "OK"; an empty accepted tells the caller to keep its own
    // list.
    const FavouritesOrganiser::Action cancel = m.PushB_Action(FavouritesOrganiser::kCancel);
    EXPECT_TRUE(cancel.close);
    EXPECT_FALSE(cancel.accepted);

    // An empty list: nothing to move or remove, and "OK" hands back an empty list.
    m.ShowMe(ColStrClass{});
    for (int b : {FavouritesOrganiser::kUp, FavouritesOrganiser::kDown, FavouritesOrganiser::kRemove})
        EXPECT_FALSE(m.PushB_Action(b).close);
    const auto empty = m.PushB_Action(FavouritesOrganiser::kOk).accepted;
    // Accepted must hold a value even for an empty list, since no value means "Cancel".
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
}

TEST(FavouritesOrganiserModel, RowsNameTheParametersAndBrowseAppliesTheSelectedRow) {
    // The labels are loaded before RowText and LR_Label are asked for them.
    GEN_StrLayer_Module::LoadVLYRLabels();
    Model m;
    m.ShowMe(ColStrClass(std::vector<Columns>{{0, 1, 2, 3, 4}, {2, 3, 4, 5, 7}}));
    std::string names;
    // The first row holds parameters 0 to 4, so p serves as both column and parameter number; the
    // separator goes only between labels.
    for (int p = 0; p < 5; ++p) names += std::string(p > 0 ? " | " : "") + std::string(GEN_StrLayer_Module::LR_Label(p));
    EXPECT_EQ(m.RowText(0), names);
    EXPECT_EQ(m.RowTexts().size(), 2u);
    EXPECT_EQ(m.selected(), -1);

    EXPECT_TRUE(m.Browse);  // checked at first
    EXPECT_EQ(m.ListF_Change(1), (Columns{2, 3, 4, 5, 7}));
    EXPECT_EQ(m.ListF_Change(-1), std::nullopt);
    EXPECT_EQ(m.ListF_Change(5), std::nullopt);  // no such row: none selected
    EXPECT_EQ(m.selected(), -1);
    m.Browse = false;
    // With Browse off nothing is returned for applying, yet row 0 becomes selected, so nullopt
    // alone doesn't mean that no row is selected.
    EXPECT_EQ(m.ListF_Change(0), std::nullopt);
    EXPECT_EQ(m.selected(), 0);

    // A second ShowMe replaces the copy and the rows.
    m.ShowMe(listOf(4));
    // Appending would give 6 rows instead of 2, and the earlier selection of row 0 must be cleared
    // too.
    m.ShowMe(listOf(2));
    EXPECT_EQ(m.Count(), 2);
    EXPECT_EQ(m.selected(), -1);
}

}  // namespace
}  // namespace favourites_organiser_model_test
