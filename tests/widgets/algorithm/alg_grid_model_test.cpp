// The algorithm grid's rules without a screen: the lines a paint draws, the press, the drags, the
// thumb, the wheel, the keys and selecting from the program.

#include "widgets/algorithm/alg_grid_model.h"

#include <gtest/gtest.h>

#include "model/objects/edit_state.h"
#include "support/byte_literals.h"
#include "support/store_fixtures.h"
#include "support/write_seam.h"

namespace {

using Widgets::AlgGridModel;

// A grid placed as a window places it, opened, counting its events and repaints.
struct Grid {
    explicit Grid(const Widgets::AlgGridPlacement& placement = Widgets::kAlgBankGrid) {
        Widgets::PlaceAlgGrid(model, placement);
        model.Open();
        model.ValueChanged = [this](int row) { changed.push_back(row); };
        model.Pop = [this](int row, int column) { pops.emplace_back(row, column); };
        model.reDraw = [this] { ++redraws; };
        model.refresh = [this] { ++refreshes; };
    }
    AlgGridModel model;
    std::vector<int> changed;
    std::vector<std::pair<int, int>> pops;
    int redraws = 0;
    int refreshes = 0;
};

TEST(AlgGridModel, EachPlacementDrawsItsLinesFromItsFirstId) {
    struct Case {
        Widgets::AlgGridPlacement placement;
        std::size_t lines;
        int firstId;
    };
    const Case cases[] = {{Widgets::kAlgBankGrid, 14, 1}, {Widgets::kWriteAlgGrid, 5, 2}, {Widgets::kAlgWinGrid, 8, 1}};
    for (const Case& c : cases) {
        Grid grid(c.placement);
        EXPECT_EQ(grid.model.Row, -1);
        const AlgGridModel::RowsPlan plan = grid.model.RePaint();
        ASSERT_EQ(plan.lines.size(), c.lines) << c.placement.height;
        EXPECT_EQ(plan.lines.front().row, 1);
        EXPECT_EQ(plan.lines.front().id, c.firstId);
        EXPECT_EQ(plan.lines.back().top, 30 * static_cast<int>(c.lines - 1));
        EXPECT_EQ(plan.columnLines, std::vector<int>{160});
        EXPECT_EQ(plan.pictureWidth, 161);
    }
}

TEST(AlgGridModel, APressSelectsTheRowAndAContextualClickReportsTheColumn) {
    Grid grid;
    grid.model.IndexTop = 10;
    EXPECT_TRUE(grid.model.MouseDown(100, 65, false));
    EXPECT_EQ(grid.model.Row, 13);
    EXPECT_EQ(grid.model.DragType, 1);
    EXPECT_EQ(grid.changed, std::vector<int>{13});
    EXPECT_EQ(grid.refreshes, 1);

    for (const auto& [x, column] : {std::pair{41, 1}, {10, 0}, {165, 2}, {40, 0}}) {
        EXPECT_FALSE(grid.model.MouseDown(x, 65, true)) << x;
        EXPECT_EQ(grid.pops.back(), std::make_pair(13, column)) << x;
    }
    // Above the first row and below the last the row is held to 0..Rows.
    grid.model.IndexTop = 3190;
    grid.model.MouseDown(10, 400, false);
    EXPECT_EQ(grid.model.Row, 3201);
}

TEST(AlgGridModel, DraggingPastAnEdgeScrollsOneRowAndTheSelectionStays) {
    Grid grid;
    grid.model.MouseDown(10, 10, false);
    grid.model.MouseDrag(10, 421);
    grid.model.MouseDrag(10, 500);
    EXPECT_EQ(grid.model.IndexTop, 2);
    grid.model.MouseDrag(10, 200);  // inside: nothing
    EXPECT_EQ(grid.model.IndexTop, 2);
    grid.model.MouseDrag(10, -1);
    EXPECT_EQ(grid.model.IndexTop, 1);
    EXPECT_EQ(grid.model.Row, 1);
}

TEST(AlgGridModel, TheThumbScrollsFromTopToLastPageAndRepeatsNothing) {
    Grid grid;
    // Right after Open a drag to the very top leaves a view the wheel scrolled where it is.
    grid.model.MouseWheel(1);
    EXPECT_TRUE(grid.model.MouseDown(170, 5, false));
    EXPECT_EQ(grid.model.DragType, 2);
    grid.model.MouseDrag(170, 0);
    EXPECT_EQ(grid.model.IndexTop, 1);

    grid.model.MouseDrag(170, 420);
    EXPECT_EQ(grid.model.IndexTop, 3201 - 14);
    const int redraws = grid.redraws;
    grid.model.MouseDrag(170, 900);  // further beyond the end: nothing, no repaint
    EXPECT_EQ(grid.redraws, redraws);
    grid.model.MouseDrag(170, -50);
    EXPECT_EQ(grid.model.IndexTop, 0);
    EXPECT_EQ(grid.model.thumbTop(), 0);
    EXPECT_TRUE(grid.changed.empty());
}

TEST(AlgGridModel, TheWheelScrollsOneRowWithinThePages) {
    Grid grid;
    grid.model.MouseWheel(-120);
    EXPECT_EQ(grid.model.IndexTop, 0);
    EXPECT_EQ(grid.redraws, 0);
    grid.model.MouseWheel(1000);
    EXPECT_EQ(grid.model.IndexTop, 1);
    grid.model.TopIndex(5000, false);
    EXPECT_EQ(grid.model.IndexTop, 3201 - 14);
    const int redraws = grid.redraws;
    grid.model.MouseWheel(1);
    EXPECT_EQ(grid.model.IndexTop, 3201 - 14);
    EXPECT_EQ(grid.redraws, redraws + 1);
}

TEST(AlgGridModel, ArrowKeysMoveTheSelectionWithoutAnEvent) {
    Grid grid;
    grid.model.KeyDown(AlgGridModel::Key::Up);
    EXPECT_EQ(grid.model.Row, -1);
    grid.model.KeyDown(AlgGridModel::Key::Down);
    EXPECT_EQ(grid.model.Row, 0);
    grid.model.KeyDown(AlgGridModel::Key::Right);
    EXPECT_EQ(grid.model.Row, 1);
    grid.model.KeyDown(AlgGridModel::Key::Other);
    EXPECT_EQ(grid.model.Row, 1);
    EXPECT_TRUE(grid.changed.empty());
}

TEST(AlgGridModel, SelectingFromTheProgramScrollsOnlyWhenTheSelectedRowWasNotDrawn) {
    Grid grid;
    grid.model.setListIndex(3);  // nothing drawn yet: the row becomes the first line
    EXPECT_EQ(grid.model.IndexTop, 2);
    (void)grid.model.RePaint();
    EXPECT_TRUE(grid.model.HL);
    grid.model.setListIndex(500);  // the selected row was drawn: only the highlight moves
    EXPECT_EQ(grid.model.Row, 500);
    EXPECT_EQ(grid.model.IndexTop, 2);
    (void)grid.model.RePaint();
    EXPECT_FALSE(grid.model.HL);
    grid.model.setListIndex(600);
    EXPECT_EQ(grid.model.IndexTop, 599);
    grid.model.setListIndex(99999);
    EXPECT_EQ(grid.model.Row, 3201);
    EXPECT_TRUE(grid.changed.empty());
}

TEST(AlgGridModel, WhenAllRowsFitThereIsNoStripAndNoScrolling) {
    Grid grid(Widgets::kAlgWinGrid);
    grid.model.Rows = 7;  // 210 < 240
    EXPECT_FALSE(grid.model.stripShown());
    grid.model.TopIndex(5, false);
    EXPECT_EQ(grid.model.IndexTop, 0);
    EXPECT_EQ(grid.model.RePaint().lines.size(), 7u);
    grid.model.Rows = 8;  // 240: equal still shows the strip
    EXPECT_TRUE(grid.model.stripShown());
}

// A grid no taller than its thumb has no thumb travel, and a layout may give no row height: the
// factor stays 0, the thumb at the top, and nothing divides by zero.
TEST(AlgGridModel, AGridTooShortForItsThumbNeitherDividesByZeroNorScrollsByTheThumb) {
    for (const int height : {41, 30, 0}) {
        Grid grid;
        grid.model.height = height;
        grid.model.MouseDown(170, 5, false);
        grid.model.MouseDrag(170, 40);
        EXPECT_EQ(grid.model.SFactor, 0.0f) << height;
        EXPECT_EQ(grid.model.Suv_Value, 0) << height;
        EXPECT_EQ(grid.model.IndexTop, 0) << height;
        (void)grid.model.RePaint();
        EXPECT_EQ(grid.model.SFactor, 0.0f) << height;
        EXPECT_EQ(grid.model.thumbTop(), 0) << height;
    }
    Grid flat;
    flat.model.RowHeight = 0;
    flat.model.TopIndex(3, true);
    flat.model.MouseDown(10, 10, false);
    EXPECT_FALSE(flat.model.RePaint().lines.empty());
}

class AlgGridStore : public store_fixtures::StoreTest {};

// Rows whose id lies beyond the store, or whose slot is empty, show their number only.
TEST_F(AlgGridStore, OnlyIdsTheStoreHoldsGiveAThumbnail) {
    store->Alg.write(test_seam::key, 7).DATA = test_support::repeated(24, 0);
    const int last = store->Alg.lastId();
    store->Alg.write(test_seam::key, last).DATA = test_support::repeated(24, 0);
    EXPECT_TRUE(Widgets::StoredAlgorithmBytes(7));
    EXPECT_TRUE(Widgets::StoredAlgorithmBytes(last));
    EXPECT_FALSE(Widgets::StoredAlgorithmBytes(8));
    EXPECT_FALSE(Widgets::StoredAlgorithmBytes(last + 1));
    EXPECT_FALSE(Widgets::StoredAlgorithmBytes(-1));
    editState().ZR5OBJ = nullptr;
    EXPECT_FALSE(Widgets::StoredAlgorithmBytes(7));
}

}  // namespace
