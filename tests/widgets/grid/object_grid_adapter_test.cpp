// A bank fill reaches a grid: its rows stand for the bank's ids, under its heading, with no row
// selected and the first row at the top, whatever the grid showed before.

#include "widgets/grid/object_grid_adapter.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectGridAdapter, ABankFillResetsTheGridToTheBank) {
    Widgets::GridModel grid;
    grid.Width = 300;
    grid.Height = 439;
    grid.HeadHeight = 24;
    grid.Initialize(40, 160, 100, 3);
    grid.ChangeMode(0, {}, 500, "All Programs:");
    grid.SetValue(400, true);
    ASSERT_GT(grid.indexTop(), 0);

    Widgets::ObjectGridAdapter adapter(grid);
    CommandModule::FillList_Bank(8, adapter);
    EXPECT_EQ(grid.getRows(), 128);
    EXPECT_EQ(grid.Heading, "User A");
    EXPECT_EQ(grid.rowValue(0), 1025);
    EXPECT_EQ(grid.rowValue(127), 1152);
    EXPECT_EQ(grid.GetValue(), -1);
    EXPECT_EQ(grid.indexTop(), 0);
}

}  // namespace
