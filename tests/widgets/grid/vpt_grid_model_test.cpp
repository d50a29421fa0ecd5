// The table grid's model: the press cycle and its selection rules, the contextual click, the slider
// presses with their cell coordinates, the wheel, the arrow keys, stepping the selection, the thumb
// drag, the column layout and the guards of its divisions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widgets/grid/vpt_grid_model.h"

namespace {

using Widgets::VptGridModel;

// The info window's table: 900 x 360 (ten rows of 36), columns 0/40/360/85/100/50/200/0/0 with the
// slider in column 6 (x 635 to 835), a thumb 40 high, recording every event as a line of text.
struct VptTable {
    // The handlers capture this, so a copied table would still write to the log of the one it was
    // copied from; the tests build each table in place. The sizes and RowHeight are set before
    // Initialize, and the slider type after it.
    explicit VptTable(int rows = 20) {
        g.Width = 900;
        g.Height = 360;
        g.ThumbHeight = 40;
        g.RowHeight = 36;
        g.Initialize({0, 40, 360, 85, 100, 50, 200, 0, 0}, 9);
        g.ColType[6] = 1;
        g.Rows = rows;
        g.ValueChanged = [this](int v) { log.push_back("changed " + std::to_string(v)); };
        g.Pop = [this](int v, int c, int x, int y) { log.push_back("pop " + four(v, c, x, y)); };
        g.PopCell = [this](int r, int c, int top) {
            log.push_back("popcell " + std::to_string(r) + " " + std::to_string(c) + " " + std::to_string(top));
        };
        g.Mouse_Down = [this](int r, int c, int x, int y) { log.push_back("down " + four(r, c, x, y)); };
        g.Mouse_Drag = [this](int r, int c, int x, int y) { log.push_back("drag " + four(r, c, x, y)); };
        g.Mouse_Up = [this](int r, int c, int x, int y) { log.push_back("up " + four(r, c, x, y)); };
    }
    static std::string four(int a, int b, int c, int d) {
        return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " + std::to_string(d);
    }
    VptGridModel g;
    std::vector<std::string> log;
};

// The row field is selected before the press, with -1 for no selection. The taken field is the
// press's return value, and log is the full list of events expected, so an extra event fails the
// case too.
struct VptPressCase {
    const char* what;
    int rows, row, x, y;
    bool contextual;
    bool taken;
    int rowAfter;
    std::vector<std::string> log;
};

TEST(VptGridModel, PressesFollowTheSelectionRules) {
    // Slots come from y: 2 * 36 + 5 = 77 lies in slot 2. With 3 rows, y 216 is slot 6 and is held
    // to row 2, which reports a change even though row 2 was already selected. A slider press is
    // not held that way and reports slot 5 as it is. On the selected row a text press returns
    // false and raises popcell with the row's top, 72, unless x is outside the columns or exactly
    // on an edge such as 400. A contextual press right of the columns reports column 9, the column
    // count.
    const std::vector<VptPressCase> cases = {
        {"text column, new row", 20, 0, 100, 2 * 36 + 5, false, true, 2, {"changed 2"}},
        {"text column, selected row", 20, 2, 100, 2 * 36 + 5, false, false, 2, {"popcell 2 2 72"}},
        {"outside every column, selected row", 20, 2, 850, 2 * 36 + 5, false, false, 2, {}},
        {"hidden column 0, selected row", 20, 2, 0, 2 * 36 + 5, false, false, 2, {}},
        {"column edge, selected row", 20, 2, 400, 2 * 36 + 5, false, false, 2, {}},
        {"below the last row, last row selected", 3, 2, 100, 6 * 36, false, true, 2, {"changed 2"}},
        {"contextual, new row", 20, 0, 100, 36 + 1, true, true, 1, {"changed 1", "pop 1 2 100 37"}},
        {"contextual right of the last column", 20, 0, 850, 36 + 1, true, true, 1, {"changed 1", "pop 1 9 850 37"}},
        {"contextual, selected row", 20, 1, 100, 36 + 1, true, false, 1, {"popcell 1 2 36"}},
        {"slider keeps the selection", 20, 0, 700, 3 * 36 + 7, false, true, 0, {"down 3 6 65 7"}},
        {"slider below the last row", 3, 0, 700, 5 * 36 + 7, false, true, 0, {"down 5 6 65 7"}},
        {"no rows", 0, -1, 100, 5, false, true, -1, {"changed -1"}},
        {"scroll strip", 20, 0, 890, 50, false, true, 0, {}},
        {"scroll strip above the top", 20, 0, 890, -1, false, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table for each case starts with an empty log, and SetRow raises no event, so the
        // log holds just what the press caused.
        VptTable t(c.rows);
        t.g.SetRow(c.row);
        EXPECT_EQ(t.g.Event_MouseDown(c.x, c.y, c.contextual), c.taken);
        EXPECT_EQ(t.g.Row, c.rowAfter);
        EXPECT_EQ(t.log, c.log);
        EXPECT_EQ(t.g.IndexTop, 0);
    }
}

TEST(VptGridModel, SliderPressCycleReportsCellCoordinatesAfterScrolling) {
    VptTable t;
    t.g.TopIndex(5);
    // Slot 2 plus the top row 5 gives row 7. The cell's corner is at 635, 72, so the press at 640,
    // 82 is reported as 5, 10. Later moves are measured from the same corner without limits: 600,
    // -20 becomes -35, -92, though the pointer has left the cell.
    EXPECT_TRUE(t.g.Event_MouseDown(640, 2 * 36 + 10, false));
    t.g.Event_MouseDrag(700, 100);
    t.g.Event_MouseDrag(600, -20);
    t.g.Event_MouseUp(650, 80);
    EXPECT_EQ(t.log, (std::vector<std::string>{"down 7 6 5 10", "drag 7 6 65 28", "drag 7 6 -35 -92", "up 7 6 15 8"}));
    EXPECT_EQ(t.g.DragRow, 7);  // kept until the next press

    // A text press starts a cycle whose drags and release do nothing.
    t.log.clear();
    // Slot 0 with top row 5 selects row 5. This press also clears DragRow, which still held 7 from
    // the slider cycle.
    t.g.Event_MouseDown(100, 10, false);
    t.g.Event_MouseDrag(100, 200);
    t.g.Event_MouseUp(100, 200);
    EXPECT_EQ(t.log, (std::vector<std::string>{"changed 5"}));
    EXPECT_EQ(t.g.DragRow, -1);
    EXPECT_EQ(t.g.DragType, 1);
    EXPECT_EQ(t.g.IndexTop, 5);
}

TEST(VptGridModel, ThumbDragScrollsByTheThumbOnly) {
    VptTable t(100);  // track 320, 100 rows
    // A press on the strip is taken but moves nothing, even at y 200, well below the thumb's 40
    // pixels; scrolling starts with the first drag.
    EXPECT_TRUE(t.g.Event_MouseDown(890, 200, false));
    EXPECT_EQ(t.g.IndexTop, 0);
    EXPECT_EQ(t.g.Suv_Value, 0);

    // The drag centres the thumb on the pointer: 180 less half the thumb is 160, half of the 320
    // track, so the value is 50 of 100 rows.
    t.g.Event_MouseDrag(890, 20 + 160);
    EXPECT_EQ(t.g.Suv_Value, 50);
    EXPECT_EQ(t.g.IndexTop, 50);
    t.g.Event_MouseDrag(890, 1000);
    EXPECT_EQ(t.g.Suv_Value, 100);
    EXPECT_EQ(t.g.IndexTop, 90);  // the last page, not past it
    EXPECT_EQ(t.g.thumbTop(), 320);
    t.g.Event_MouseDrag(890, -50);
    EXPECT_EQ(t.g.IndexTop, 0);

    // The wheel and the keys move the rows and leave the thumb where it was.
    t.g.Event_MouseDrag(890, 20 + 160);
    // The wheel moves the top row from 50 to 51. The down key then selects row 51 and shows its
    // page, which starts at row 50, so the top row returns to 50 while Suv_Value stays put.
    t.g.Event_MouseWheel(0, 0, 0, 120);
    t.g.SetRow(50);
    t.g.Event_KeyDown("\x1f");
    EXPECT_EQ(t.g.Suv_Value, 50);
    EXPECT_EQ(t.g.IndexTop, 50);
}

TEST(VptGridModel, ThumbDragNeverScrollsWhenEveryRowFits) {
    VptTable t(5);
    EXPECT_FALSE(t.g.scrollShown());
    t.g.Event_MouseDown(890, 10, false);
    t.g.Event_MouseDrag(890, 400);
    // The thumb value still runs to the row count, but the top row is held at 0 because five rows
    // fit on a page of ten.
    EXPECT_EQ(t.g.Suv_Value, 5);
    EXPECT_EQ(t.g.IndexTop, 0);
}

TEST(VptGridModel, WheelStopsAtTheTopButNotAtTheBottom) {
    VptTable t(20);
    EXPECT_TRUE(t.g.Event_MouseWheel(0, 0, 0, -120));
    EXPECT_EQ(t.g.IndexTop, 0);
    // Thirty events take the top row to 30, beyond the table's 20 rows.
    for (int k = 0; k < 30; ++k) t.g.Event_MouseWheel(0, 0, 0, 1);
    EXPECT_EQ(t.g.IndexTop, 30);
    t.g.Event_MouseWheel(0, 0, 500, 0);
    t.g.Event_MouseWheel(0, 0, 0, -2000);
    EXPECT_EQ(t.g.IndexTop, 29);  // one row per event, deltaX unused
}

// Keys arrive as text, with the arrows as control characters: \x1c left, \x1d right, \x1e up and
// \x1f down.
struct VptKeyCase {
    const char* what;
    int rows, row;
    std::string key;
    bool taken;
    int rowAfter;
    std::vector<std::string> log;
};

TEST(VptGridModel, ArrowKeysStepTheSelection) {
    // An arrow key counts as taken even when it cannot move. Down on the last row keeps row 19 yet
    // reports a change, while up with no selection reports nothing.
    const std::vector<VptKeyCase> cases = {
        {"up, no selection", 20, -1, "\x1e", true, -1, {}},
        {"left, no selection", 20, -1, "\x1c", true, -1, {}},
        {"down, no selection", 20, -1, "\x1f", true, 0, {"changed 0"}},
        {"right, no selection", 20, -1, "\x1d", true, 0, {"changed 0"}},
        {"down, last row", 20, 19, "\x1f", true, 19, {"changed 19"}},
        {"up", 20, 4, "\x1e", true, 3, {"changed 3"}},
        {"other key", 20, 4, "a", false, 4, {}},
        {"no text", 20, 4, "", false, 4, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VptTable t(c.rows);
        t.g.SetRow(c.row);
        EXPECT_EQ(t.g.Event_KeyDown(c.key), c.taken);
        EXPECT_EQ(t.g.Row, c.rowAfter);
        EXPECT_EQ(t.log, c.log);
    }
}

TEST(VptGridModel, StepsAndSetValueShowThePageOfTheRow) {
    VptTable t(25);
    t.g.SetRow(9);
    // Stepping from 9 to 10 crosses a page edge. Pages hold ten rows, so the top row becomes 10.
    t.g.Increment(1);
    EXPECT_EQ(t.g.Row, 10);
    EXPECT_EQ(t.g.IndexTop, 10);
    t.g.Increment(30);
    EXPECT_EQ(t.g.Row, 10);  // past the end: nothing

    // The second argument decides whether the row's page is shown: row 23 leaves the top row at 10
    // with false and moves it to 20 with true.
    t.g.SetValue(23, false);
    EXPECT_EQ(t.g.IndexTop, 10);
    t.g.SetValue(23, true);
    EXPECT_EQ(t.g.IndexTop, 20);
    // The last valid row is 24, so 25 clears the selection and returns to the top.
    t.g.SetValue(25, true);
    EXPECT_EQ(t.g.Row, -1);
    EXPECT_EQ(t.g.IndexTop, 0);
    EXPECT_EQ(t.log, (std::vector<std::string>{"changed 10"}));  // SetValue raises nothing

    t.g.SetRow(77);  // stored as it is
    EXPECT_EQ(t.g.GetValue(), 77);
}

TEST(VptGridModel, InitializeLaysOutTheColumns) {
    VptTable t;
    t.g.SetRow(3);
    t.g.Initialize({0, 40, 360, 85}, 4);
    EXPECT_EQ(t.g.Row, -1);
    EXPECT_EQ(t.g.Cols, 4);
    // ColLeft has one entry more than there are columns; the last is the right edge, 0 + 40 + 360
    // + 85 = 485.
    const std::vector<int> left(t.g.ColLeft.begin(), t.g.ColLeft.begin() + 5);
    EXPECT_EQ(left, (std::vector<int>{0, 0, 40, 400, 485}));
    // A column of width 0 still gets a picture size of 10 by 10, not an empty one.
    EXPECT_EQ(t.g.cellPicWidth(0), 10);
    EXPECT_EQ(t.g.cellPicHeight(0), 10);
    EXPECT_EQ(t.g.cellPicWidth(2), 360);
    EXPECT_EQ(t.g.cellPicHeight(2), 36);

    // A count beyond the widths given or the 21 colour cells is held to them.
    t.g.Initialize({10, 10}, 5);
    EXPECT_EQ(t.g.Cols, 2);
    t.g.Initialize(std::vector<int>(40, 10), 40);
    EXPECT_EQ(t.g.Cols, VptGridModel::kColourCells);
}

TEST(VptGridModel, ShortControlsAndZeroRowHeightsDoNotDivideByZero) {
    VptTable t(10);
    t.g.Height = 40;  // as tall as the thumb: nothing to scroll
    // Height was written directly, so the scroll factor has to be worked out again; the track is
    // now 40 - 40 = 0 and the factor must come out as 0.
    t.g.updateSFactor();
    EXPECT_EQ(t.g.SFactor, 0.0f);
    t.g.Event_MouseDown(890, 10, false);
    t.g.Event_MouseDrag(890, 30);
    EXPECT_EQ(t.g.Suv_Value, 0);
    EXPECT_EQ(t.g.IndexTop, 0);
    EXPECT_EQ(t.g.thumbTop(), 0);

    // A row height of 0 counts as one pixel. That makes y 7 row 7, and ResizeMe keeps 95 of 100
    // pixels after its margin of 5.
    t.g.RowHeight = 0;
    t.g.Height = 360;
    t.g.SetRow(3);
    EXPECT_EQ(t.g.CalculateTopInd(), 0);  // 360 one-pixel rows per page
    EXPECT_EQ(t.g.ResizeMe(100, 0), 95);
    EXPECT_TRUE(t.g.Event_MouseDown(100, 7, false));
    EXPECT_EQ(t.g.Row, 7);
    EXPECT_EQ(t.g.lastSlot(), 9);
}

TEST(VptGridModel, EventsWithoutHandlersAreSkipped) {
    // No callback is set here, so each event path has to check before it calls. The contextual
    // press selects row 1, the plain press on it is refused, and the down key moves to row 2.
    VptGridModel g;
    g.Width = 300;
    g.Height = 100;
    g.RowHeight = 20;
    g.Initialize({100, 100}, 2);
    g.ColType[1] = 1;
    g.Rows = 3;
    EXPECT_TRUE(g.Event_MouseDown(150, 10, false));
    g.Event_MouseDrag(150, 30);
    g.Event_MouseUp(150, 30);
    EXPECT_TRUE(g.Event_MouseDown(50, 30, true));
    EXPECT_FALSE(g.Event_MouseDown(50, 30, false));
    EXPECT_TRUE(g.Event_KeyDown("\x1f"));
    EXPECT_EQ(g.Row, 2);
}

TEST(VptGridModel, ResizeMeKeepsWholeRows) {
    VptTable t;
    int requests = 0;
    t.g.RepaintRequest = [&](bool) { ++requests; };
    // Five pixels come off before the height is cut to whole rows: 365 leaves 360, ten rows, but
    // 364 leaves 359, nine rows or 324. Each call asks for one repaint, even the second, which
    // gives the same height.
    EXPECT_EQ(t.g.ResizeMe(400, 900), 360);
    EXPECT_EQ(t.g.ResizeMe(365, 900), 360);
    EXPECT_EQ(t.g.ResizeMe(364, 900), 324);
    EXPECT_EQ(t.g.Height, 324);
    EXPECT_EQ(requests, 3);
}

}  // namespace
