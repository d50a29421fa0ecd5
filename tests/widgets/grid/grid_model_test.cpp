// The list grid's model: rows and selection, scroll arithmetic, hit tests, presses, the wheel, the
// arrow keys, the double click on the grid's own clock, and the guards of its arrays and divisions.

#include <gtest/gtest.h>

#include <vector>

#include "widgets/grid/grid_colour_schemes.h"
#include "widgets/grid/grid_model.h"

namespace {

using Widgets::GridModel;

// A bank browser's grid: 439 high with a 24-pixel header and 20-pixel rows, 300 wide, columns
// 40/160/100, recording its events on a hand-driven clock.
struct Grid {
    explicit Grid(int rows = 100) {
        g.Width = 300;
        g.Height = 439;
        g.HeadHeight = 24;
        g.RowHeight = 20;
        g.Initialize(40, 160, 100, 3);
        g.ChangeMode(0, {}, rows, "All Programs:");
        g.Clock = [this] { return clock; };
        g.ValueChanged = [this](int v, int c) { changed.push_back({v, c}); };
        g.Pop = [this](int v, int c, int, int) { pops.push_back({v, c}); };
        g.PopHeader = [this](int r) { headers.push_back(r); };
        g.Double_Click = [this] { ++doubles; };
        g.StartDrag = [this](int, int) { ++drags; };
    }
    bool press(int x, int y, bool contextual = false, bool shift = false) {
        return g.MouseDown({x, y, contextual, shift});
    }
    struct Pair {
        int value, column;
        bool operator==(const Pair&) const = default;
    };
    GridModel g;
    std::int64_t clock = 1000;
    std::vector<Pair> changed, pops;
    std::vector<int> headers;
    int doubles = 0;
    int drags = 0;
};

TEST(GridModel, ValuesOfNumberedAndIdRows) {
    Grid t(2560);
    EXPECT_EQ(t.g.GetValue(), -1);
    EXPECT_TRUE(t.g.Selected().empty());
    t.g.SetValue(2560, true);
    EXPECT_EQ(t.g.GetValue(), 2560);
    EXPECT_EQ(t.g.indexTop(), 2559 / 20 * 20);  // the page that holds row 2559
    t.g.SetValue(0, false);
    EXPECT_EQ(t.g.GetValue(), -1);

    t.g.ChangeMode(1, {0, 5, 9, 5}, 3, "Bank");
    EXPECT_EQ(t.g.GetValue(), -1);
    t.g.SetValue(5, false);
    EXPECT_EQ(t.g.Row, 0);
    t.g.SetValue(7, false);
    EXPECT_EQ(t.g.GetValue(), -1);
}

TEST(GridModel, SelectionIsOneRangeFromRowToRowSel) {
    Grid t(10);
    t.g.SelectAll();
    EXPECT_EQ(t.g.Selected(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    t.g.ChangeMode(1, {0, 21, 22, 23}, 3, "");
    t.g.SelectAll();
    EXPECT_EQ(t.g.Selected(), (std::vector<int>{21, 22, 23}));
    t.g.Row = 2;
    t.g.RowSel = 0;
    EXPECT_EQ(t.g.GetValue(), 23);
    EXPECT_TRUE(t.g.isSelected(1));

    Grid empty(0);
    empty.g.SelectAll();
    EXPECT_FALSE(empty.g.MultiSelectON);
    EXPECT_EQ(empty.g.Row, -1);
}

TEST(GridModel, IdsBeyondTheArrayGivenAreNotRead) {
    Grid t;
    t.g.ChangeMode(1, {0, 7, 8}, 5, "short");  // the host claims 5 rows but gives 2 ids
    EXPECT_EQ(t.g.Rows, 2);
    t.g.SelectAll();
    EXPECT_EQ(t.g.Selected(), (std::vector<int>{7, 8}));
    t.g.ChangeMode(1, {}, 3, "none");
    EXPECT_EQ(t.g.Rows, 0);
    // A mode that keeps the earlier ids, with more rows than ids: the extra rows stand for no id.
    t.g.ChangeMode(1, {0, 4}, 1, "");
    t.g.ChangeMode(2, {}, 3, "");
    t.g.setRow(2);
    EXPECT_EQ(t.g.GetValue(), -1);
}

TEST(GridModel, InitializeAndResize) {
    Grid t;
    t.g.ColWidth[3] = 77;
    t.g.Initialize(40, 200, 0, 2);
    EXPECT_EQ(t.g.ColWidth[3], 77);
    EXPECT_EQ(t.g.Row, -1);
    EXPECT_EQ(t.g.ResizeMe(439, 999), 424);
}

TEST(GridModel, ScrollArithmetic) {
    Grid t(100);
    t.g.SetMax(false);
    EXPECT_EQ(t.g.Max, 80);
    EXPECT_TRUE(t.g.i_ScrollON());
    t.g.setRow(45);
    EXPECT_EQ(t.g.CalculateTopInd(), 40);
    t.g.Value = 80;
    EXPECT_EQ(t.g.CalculateTop(), static_cast<int>(80 * ((439.0f - 24 - 41) / 80)));

    Grid few(15);
    EXPECT_FALSE(few.g.i_ScrollON());
    EXPECT_TRUE(few.g.MouseWheel(1));
    EXPECT_EQ(few.g.indexTop(), 0);
    EXPECT_TRUE(few.press(290, 100));  // the strip takes the press, selects nothing
    EXPECT_EQ(few.g.Row, -1);
}

TEST(GridModel, ThumbDragFollowsThePointerWithinTheTrack) {
    Grid t(100);
    ASSERT_TRUE(t.press(290, 100));
    t.g.MouseDrag(290, 24 + 41 / 2, false);
    EXPECT_EQ(t.g.Value, 0);
    t.g.MouseDrag(290, 5000, false);
    EXPECT_EQ(t.g.Value, 80);
    EXPECT_EQ(t.g.indexTop(), 80);
    t.g.MouseDrag(290, -5000, false);
    EXPECT_EQ(t.g.Value, 0);
}

TEST(GridModel, HitTests) {
    Grid t;
    t.g.TopIndex(5, false);
    EXPECT_EQ(t.g.GetCurRow(10), 5);
    EXPECT_EQ(t.g.GetCurRow(-100), 0);
    EXPECT_EQ(t.g.GetCurRow(100000), 99);
    const struct {
        int x, column;
    } cases[] = {{0, 0}, {38, 0}, {39, 0}, {40, 1}, {198, 1}, {199, 0}, {200, 2}, {298, 2}, {299, 0}, {500, 0}};
    for (const auto& k : cases) EXPECT_EQ(t.g.GetCurCol(k.x), k.column) << k.x;

    Grid empty(0);
    EXPECT_EQ(empty.g.GetCurRow(100), -1);
}

TEST(GridModel, ColumnsAreReadOnlyInsideTheColumnArrays) {
    Grid t;
    t.g.Cols = 500;
    t.g.ColWidth.fill(1);
    EXPECT_EQ(t.g.GetCurCol(100000), 0);
    const auto x = t.g.textX();
    EXPECT_EQ(x[50], 4 + 50);
}

TEST(GridModel, APressMakesTheRowCurrentAndReportsIt) {
    Grid t;
    EXPECT_FALSE(t.press(50, 24 + 3 * 20 + 5));
    EXPECT_EQ(t.g.GetValue(), 4);
    EXPECT_EQ(t.changed, (std::vector<Grid::Pair>{{4, 1}}));
    t.press(10, 24 + 5, true);
    EXPECT_EQ(t.changed.back(), (Grid::Pair{1, 0}));
    EXPECT_EQ(t.pops, (std::vector<Grid::Pair>{{1, 0}}));
    t.g.setRow(7);
    t.press(50, 10);
    EXPECT_EQ(t.headers, (std::vector<int>{7}));
}

TEST(GridModel, DoubleClickIsTwoPressesAtOnePointWithinThePeriodOfThisGrid) {
    Grid t;
    t.press(50, 100);
    t.clock += 200;
    t.press(50, 100);
    EXPECT_EQ(t.doubles, 1);
    EXPECT_EQ(t.changed.size(), 1u);  // the second press changes nothing else

    t.press(50, 100);  // a third press starts again
    t.clock += 600;
    t.press(50, 100);
    EXPECT_EQ(t.doubles, 1);

    // Another grid's recent press does not arm this one.
    Grid other;
    t.press(60, 120);
    t.clock += 600;
    other.press(1, 50);
    t.press(60, 120);
    EXPECT_EQ(t.doubles, 1);

    // A context click at the point is a new click; so is a press after a wheel turn over the rows.
    t.press(70, 140);
    t.press(70, 140, true);
    EXPECT_EQ(t.doubles, 1);
    t.press(80, 160);
    t.g.MouseMove(80);
    t.g.MouseWheel(1);
    t.press(80, 160);
    EXPECT_EQ(t.doubles, 1);
}

// A click, a pause, then two quick presses at the same pixel. Within the period the second press
// completes the double click; after it the second press is a click of its own and the third completes
// the double click.
TEST(GridModel, DoubleClickAfterAPauseAtTheSamePixel) {
    struct Case {
        int pauseMs;                   // between the first and the second press
        std::vector<int> doubles;      // the count of double clicks after each press
        std::vector<int> clicks;       // the count of clicks (ValueChanged) after each press
    };
    const std::vector<Case> cases{
        {100, {0, 1, 1}, {1, 1, 2}},
        {499, {0, 1, 1}, {1, 1, 2}},
        {500, {0, 0, 1}, {1, 2, 2}},
        {700, {0, 0, 1}, {1, 2, 2}},
        {5000, {0, 0, 1}, {1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pauseMs);
        Grid t;
        std::vector<int> doubles, clicks;
        for (const int before : {0, c.pauseMs, 150}) {
            t.clock += before;
            t.press(50, 100);
            doubles.push_back(t.doubles);
            clicks.push_back(static_cast<int>(t.changed.size()));
        }
        EXPECT_EQ(doubles, c.doubles);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(GridModel, WheelMovesOneRowOverTheRowsAndBackwardOverTheStrip) {
    Grid t;
    t.g.SetMax(false);  // as a paint does
    t.g.MouseMove(50);
    t.g.MouseWheel(120);
    EXPECT_EQ(t.g.indexTop(), 1);
    EXPECT_EQ(t.g.Value, 1);
    t.g.MouseWheel(-1);
    t.g.MouseWheel(-1);
    EXPECT_EQ(t.g.indexTop(), 0);
    t.g.SetPosition(10, false);
    t.g.MouseMove(295);
    t.g.MouseWheel(1);
    EXPECT_EQ(t.g.Value, 9);
    t.g.MouseWheel(-1);
    EXPECT_EQ(t.g.Value, 10);
}

TEST(GridModel, ArrowKeysMoveOnlyOntoExistingRows) {
    Grid t(3);
    EXPECT_TRUE(t.g.KeyDown(31, false));
    EXPECT_EQ(t.g.Row, 0);
    t.g.KeyDown(29, false);
    t.g.KeyDown(31, false);
    EXPECT_EQ(t.g.Row, 2);
    t.g.KeyDown(31, false);  // the last row stays and raises nothing again
    t.g.KeyDown(30, false);
    t.g.KeyDown(28, false);
    t.g.KeyDown(28, false);  // up on row 0
    EXPECT_EQ(t.changed, (std::vector<Grid::Pair>{{1, 1}, {2, 1}, {3, 1}, {2, 1}, {1, 1}}));
    EXPECT_FALSE(t.g.KeyDown('a', false));

    Grid empty(0);
    empty.g.KeyDown(31, false);
    EXPECT_TRUE(empty.changed.empty());
    EXPECT_EQ(empty.g.Row, -1);

    Grid paged(100);
    paged.g.setRow(19);
    paged.g.KeyDown(31, false);
    EXPECT_EQ(paged.g.indexTop(), 20);
}

TEST(GridModel, MultiSelectPressesExtendDragAndCollapse) {
    Grid t;
    t.g.MultiSelect = true;
    t.press(50, 24 + 2 * 20 + 1);  // row 2
    EXPECT_TRUE(t.press(50, 24 + 5 * 20 + 1, false, true));  // Shift: row 5 current, range follows the drag
    t.g.MouseDrag(50, 24 + 8 * 20 + 1, true);
    EXPECT_EQ(t.g.Selected(), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_EQ(t.changed.size(), 1u);

    t.press(50, 24 + 6 * 20 + 3);  // on the selection: drag it
    EXPECT_EQ(t.drags, 1);
    EXPECT_EQ(t.g.Selected().size(), 4u);
    t.press(50, 24 + 7 * 20 + 3);  // again: that row alone
    EXPECT_EQ(t.g.Selected(), (std::vector<int>{8}));

    t.press(50, 24 + 1, true);  // a context click keeps the selection
    EXPECT_EQ(t.pops.back(), (Grid::Pair{8, 1}));
    EXPECT_EQ(t.g.Selected(), (std::vector<int>{8}));
    EXPECT_TRUE(t.g.KeyDown(31, false));  // keys do not move a multi-select grid
    EXPECT_EQ(t.g.Row, 7);
}

TEST(GridModel, DivisionsSurviveDegenerateSizes) {
    Grid t(0);
    t.g.SetMax(false);
    t.g.SetPosition(5, false);
    t.g.Increase_n(3);
    EXPECT_EQ(t.g.Value, 0);
    EXPECT_EQ(t.g.CalculateTop(), 0);
    t.g.RowHeight = 0;
    t.g.setRows(10);
    EXPECT_EQ(t.g.GetCurRow(100), 9);
    EXPECT_EQ(t.g.CalculateTopInd(), 0);
    t.g.Height = 10;
    t.g.RowHeight = 20;
    t.g.setRow(3);
    EXPECT_EQ(t.g.CalculateTopInd(), 0);  // no whole row below the header
}

TEST(GridModel, ColourSchemes) {
    Grid t;
    int paints = 0;
    t.g.PaintRequest = [&] { ++paints; };
    t.g.RGB_C[0] = {1, 2, 3};
    t.g.SetCustomColors(8, false);
    EXPECT_EQ(t.g.ColorFore, 0xD7FFFFu);
    EXPECT_EQ(t.g.RGB_C[1], (std::array<int, 3>{21, 23, 38}));
    EXPECT_EQ(t.g.RGB_C[0], (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(paints, 0);
    t.g.SetCustomColors(1, true);
    EXPECT_EQ(t.g.ColorFixBack, 0x122025u);
    EXPECT_EQ(t.g.ColorForeSel, 0xF8CC7Cu);
    EXPECT_EQ(paints, 1);
    const struct {
        int scheme;
        std::uint32_t fore;
    } cases[] = {{2, 0xF8E2B1}, {5, 0xB4CDF3}, {7, 0xB4CDF3}, {8, 0xD7FFFF}, {9, 0xBCECFC}, {0, 0xBCECFC}};
    for (const auto& k : cases) EXPECT_EQ(Global_Module::SetGridColors(k.scheme)[3], k.fore) << k.scheme;
}

}  // namespace
