// The sample grid's list logic: filling, scrolling, the current row, presses, drags, the wheel, keys,
// the side value bar, and the guards of its limits.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/events/timer.h"
#include "widgets/grid/sample_grid_model.h"

namespace {

using Widgets::SamplesGridModel;

// Timers started by the grids run on a hand-moved clock, so the half-second tests pass without
// waiting. The constructor body runs after the members exist and the destructor body before they
// go, so the factory set here doesn't outlive the clock it points to.
class SampleGridModelTest : public ::testing::Test {
protected:
    SampleGridModelTest() { platform::setTimerFactory(&clock); }
    ~SampleGridModelTest() override { platform::setTimerFactory(nullptr); }

    // The key-map window's grid (234 x 378, rows of 18 below a header of 20, thumb 41 high), filled
    // with `rows` entries numbered from 1 and recording its events.
    void fill(SamplesGridModel& g, int rows) {
        g.Initialize(40, 200, 2);
        // Setting the count to zero first makes AddRow append from row 0 again, which lets a test
        // fill the same grid twice. A failed ASSERT in the loop leaves fill alone; the calling
        // test goes on.
        g.setRows(0);
        g.Heading = "Key maps";
        g.setListIndex(-1);
        for (int i = 0; i < rows; ++i) ASSERT_TRUE(g.AddRow(i + 1, "Map " + std::to_string(i + 1)));
        g.TopIndex(0, true);
        // The handlers are attached last, so a first fill records nothing. Grids filled in one
        // test write to the same events list, so a test with two grids must clear it or know whose
        // entries it holds.
        g.ValueChanged = [this](int row) { events.push_back("changed " + std::to_string(row)); };
        g.Pop = [this](int row, int column) {
            events.push_back("pop " + std::to_string(row) + " " + std::to_string(column));
        };
        g.Double_Click = [this] { events.push_back("double"); };
        g.repaintRequest = [this](bool) { ++repaints; };
    }

    platform::ManualClock clock;
    std::vector<std::string> events;
    int repaints = 0;
};

TEST_F(SampleGridModelTest, TopIndexKeepsTheLastPageFull) {
    SamplesGridModel g;
    fill(g, 100);
    // The 378 pixels less the header of 20 leave 358, and 358 / 18 gives 19 whole rows. With 100
    // rows the last full page therefore starts at 100 - 19 = 81.
    ASSERT_EQ(g.wholeRows(), 19);
    const struct {
        int rows, from, asked, top;
    } cases[] = {
        {100, 7, 95, 81},  // past the last page: the last page
        {100, 7, 40, 40},
        {100, 7, 500, 81},
        {100, 7, -1, 7},  // a negative row changes nothing
        {10, 0, 5, 0},    // all rows fit: always the top
        {0, 0, 3, 0},
    };
    for (const auto& c : cases) {
        g.setRows(c.rows);
        // The starting top is written straight to the field, so each case begins from a known row
        // and not from the result of the case before.
        g.IndexTop = c.from;
        g.TopIndex(c.asked, false);
        EXPECT_EQ(g.IndexTop, c.top) << c.rows << " rows, asked " << c.asked;
    }
}

TEST_F(SampleGridModelTest, ListIndexClampsAndScrollsOnlyToARowThatWasNotShown) {
    SamplesGridModel g;
    fill(g, 100);
    g.setListIndex(500);
    EXPECT_EQ(g.ListIndex(), 99);
    // Row 99 would be the new top, but the last-page limit pulls it back to 81.
    EXPECT_EQ(g.IndexTop, 81);  // it was not on the page: its last page is shown
    g.setListIndex(-7);
    EXPECT_EQ(g.ListIndex(), -1);

    // Whether setListIndex scrolls depends on HL, which rowsToDraw sets according to whether the
    // current row was among those drawn. The order matters: without the paint, HL would still tell
    // of the earlier position.
    g.IndexTop = 0;
    g.Row = 5;
    (void)g.rowsToDraw();  // a paint that shows row 5
    ASSERT_TRUE(g.HL);
    g.setListIndex(12);
    EXPECT_EQ(g.IndexTop, 0) << "a row inside the page scrolls nothing";
    g.IndexTop = 30;
    (void)g.rowsToDraw();  // a paint that no longer shows row 12
    ASSERT_FALSE(g.HL);
    // The earlier row 12 was off the page starting at 30, so the new row goes to the top. 50 is
    // below the limit of 81 and stays as asked.
    g.setListIndex(50);
    EXPECT_EQ(g.IndexTop, 50) << "a row off the page becomes the top row";
}

TEST_F(SampleGridModelTest, IncrementStaysInsideTheRowsAndReportsTheRow) {
    SamplesGridModel g;
    fill(g, 3);
    // Setting the index directly reports nothing, so the list below holds just the two steps that
    // moved: 1 to 2, then 2 to 0.
    g.setListIndex(1);
    g.Increment(+1);
    g.Increment(+1);  // on the last row: nothing
    g.Increment(-2);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 2", "changed 0"}));

    SamplesGridModel empty;
    fill(empty, 0);
    // The first grid's entries are still in the shared list and would fail the check for
    // emptiness.
    events.clear();
    for (int d : {-1, 1}) empty.Increment(d);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(empty.ListIndex(), -1);
}

TEST_F(SampleGridModelTest, ArrowKeysStepTheCurrentRowAndOtherKeysPass) {
    SamplesGridModel g;
    fill(g, 5);
    g.setListIndex(2);
    // The cases run in sequence on one grid, each starting from the row the last one left: 28 and
    // 30 step up, 29 and 31 step down, and a key that is not taken leaves the row alone.
    const struct {
        int key;
        bool taken;
        int row;
    } cases[] = {{28, true, 1}, {31, true, 2}, {30, true, 1}, {29, true, 2}, {13, false, 2}, {'a', false, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(g.KeyDown(c.key), c.taken) << "key " << c.key;
        EXPECT_EQ(g.ListIndex(), c.row) << "key " << c.key;
    }
}

TEST_F(SampleGridModelTest, PressOnARowMakesItCurrentAndWantsTheDrag) {
    SamplesGridModel g;
    fill(g, 100);
    g.IndexTop = 10;
    EXPECT_TRUE(g.MouseDown(100, 20 + 3 * 18 + 5, false));
    EXPECT_EQ(g.ListIndex(), 13);
    EXPECT_EQ(g.DragType, 1);
    EXPECT_TRUE(g.MouseDown(100, 377, false));  // the last, partly shown line
    EXPECT_EQ(g.ListIndex(), 29);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 13", "changed 29"}));

    events.clear();
    EXPECT_FALSE(g.MouseDown(100, 19, false));  // the header selects nothing
    // The bar is 17 wide and its first pixel, x 217, already belongs to it. DragType tells a later
    // MouseDrag whether to scroll by rows (1) or move the thumb (2).
    EXPECT_TRUE(g.MouseDown(234 - 17, 200, false));  // the side value bar
    EXPECT_EQ(g.DragType, 2);
    EXPECT_TRUE(events.empty());

    SamplesGridModel empty;
    fill(empty, 0);
    // With no rows the press is still taken and still reported, with -1, so a ValueChanged handler
    // has to accept that value.
    EXPECT_TRUE(empty.MouseDown(50, 50, false));
    EXPECT_EQ(empty.ListIndex(), -1);
    EXPECT_EQ(events, (std::vector<std::string>{"changed -1"}));
}

TEST_F(SampleGridModelTest, ContextClickReportsTheColumnAfterTheRow) {
    SamplesGridModel g;
    fill(g, 10);
    g.W = 300;  // wider than the two columns, so that a press right of them is not on the bar
    // A column's right edge belongs to it: the edges lie at 40 and 40 + 200 = 240, so 41 starts
    // column 1 and 241, past both columns, gives 2.
    const std::pair<int, int> cases[] = {{0, 0}, {40, 0}, {41, 1}, {240, 1}, {241, 2}, {250, 2}};
    for (const auto& [x, column] : cases) {
        events.clear();
        EXPECT_FALSE(g.MouseDown(x, 30, true)) << "x " << x;
        EXPECT_EQ(events, (std::vector<std::string>{"changed 0", "pop 0 " + std::to_string(column)})) << "x " << x;
    }
}

TEST_F(SampleGridModelTest, SecondPressAtTheSamePointWithinHalfASecondIsADoubleClick) {
    SamplesGridModel g;
    fill(g, 10);
    (void)g.MouseDown(60, 40, false);
    clock.advance(300);
    EXPECT_FALSE(g.MouseDown(60, 40, false));
    // The completed double click drops the recorded point, so a third quick press counts as a new
    // first press.
    EXPECT_EQ(g.xD, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 1", "double"}));

    events.clear();
    (void)g.MouseDown(60, 40, false);
    clock.advance(501);
    (void)g.MouseDown(60, 40, false);  // too late for a double click: a press of its own,
    clock.advance(200);
    (void)g.MouseDown(60, 40, false);  // which a quick next press completes
    (void)g.MouseDown(70, 5, false);   // a header point, twice
    (void)g.MouseDown(70, 5, false);
    (void)g.MouseDown(60, 40, true);   // a context click at the recorded point is an ordinary press
    (void)g.MouseDown(60, 40, true);
    // Presses on the header select nothing and so leave no "changed", yet two of them still make
    // the second "double". The context clicks give a row and a pop each time, even at the same
    // point with no time between.
    EXPECT_EQ(events, (std::vector<std::string>{"changed 1", "changed 1", "double", "double", "changed 1",
                                                "pop 1 1", "changed 1", "pop 1 1"}));
}

TEST_F(SampleGridModelTest, DoubleClickIsForgottenAfterHalfASecond) {
    SamplesGridModel g;
    fill(g, 10);
    (void)g.MouseDown(60, 40, false);
    // The window is closed by a timer, not by comparing times at the next press: it is open at 499
    // ms and shut at exactly 500.
    clock.advance(499);
    EXPECT_TRUE(g.Double_Click_ON);
    clock.advance(1);
    EXPECT_FALSE(g.Double_Click_ON);
}

TEST_F(SampleGridModelTest, AnotherGridsPressOpensNoDoubleClickWindowHere) {
    SamplesGridModel a;
    SamplesGridModel b;
    fill(a, 10);
    fill(b, 10);
    (void)b.MouseDown(60, 40, false);
    // By now grid b's window has run out, and the press on grid a opens one of its own. If the
    // grids shared that state, b's next press would wrongly count as a double click.
    clock.advance(600);
    (void)a.MouseDown(10, 100, false);
    events.clear();
    (void)b.MouseDown(60, 40, false);
    EXPECT_EQ(events, std::vector<std::string>{"changed 1"}) << "grid b's last press was 600 ms ago: no double click";
}

TEST_F(SampleGridModelTest, DragOutsideTheRowsScrollsOneRowPerEvent) {
    SamplesGridModel g;
    fill(g, 100);
    g.IndexTop = 10;
    ASSERT_TRUE(g.MouseDown(100, 100, false));
    const int row = g.ListIndex();
    // Both points lie below the height of 378, and each event adds one row however far out the
    // pointer is: 10 to 12. The drag above the grid then takes one back.
    g.MouseDrag(100, 400);
    g.MouseDrag(100, 401);
    EXPECT_EQ(g.IndexTop, 12);
    g.MouseDrag(100, -1);
    g.MouseDrag(100, 200);  // inside: nothing
    EXPECT_EQ(g.IndexTop, 11);
    EXPECT_EQ(g.ListIndex(), row) << "the current row does not follow the pointer";
}

TEST_F(SampleGridModelTest, SideBarDragMovesTheTopRowWithTheThumb) {
    SamplesGridModel g;
    fill(g, 100);
    ASSERT_TRUE(g.MouseDown(230, 100, false));
    // The track is what the thumb can travel: the height less the header and the thumb. One pixel
    // stands for 100 / 317 rows, so 100 pixels give 31.5, cut to 31.
    const int track = 378 - 20 - 41;  // 317
    const int v = 19;
    const struct {
        int y, value, top;
    } cases[] = {
        {20 + 20, 0, 0},  // the thumb's middle at the track's start
        {20 + 20 + 100, 31, 31},
        {5000, static_cast<int>(track * (100.0f / track)), 100 - v},  // below the track: at most Rows
        {0, 0, 0},
    };
    // The expected value at the bottom is computed in float like the grid's own, since rounding
    // may land just under 100. The value can pass the last page's top, while IndexTop stops at 100
    // - 19 = 81.
    for (const auto& c : cases) {
        g.MouseDrag(230, c.y);
        EXPECT_EQ(g.Suv_Value, c.value) << "y " << c.y;
        EXPECT_EQ(g.IndexTop, c.top) << "y " << c.y;
    }
    const int before = repaints;
    g.MouseDrag(230, 10);  // the same position again: nothing to draw
    EXPECT_EQ(repaints, before);
    g.MouseWheel(1);
    EXPECT_EQ(g.Suv_Value, 0) << "only a bar drag moves the thumb";
}

TEST_F(SampleGridModelTest, WheelScrollsTheRowsButIsNeverTaken) {
    SamplesGridModel g;
    fill(g, 100);
    // The size of the turn is ignored and only its sign counts, so two turns of 3 move two rows.
    EXPECT_FALSE(g.MouseWheel(3));
    EXPECT_FALSE(g.MouseWheel(3));
    EXPECT_EQ(g.IndexTop, 2);
    // A wheel turn also overwrites the recorded press point, so a press after scrolling can't pair
    // with one made over a different row.
    EXPECT_EQ(g.xD, -999);
    EXPECT_FALSE(g.MouseWheel(-1));
    EXPECT_EQ(g.IndexTop, 1);

    SamplesGridModel few;
    fill(few, 5);
    EXPECT_FALSE(few.MouseWheel(1));
    EXPECT_EQ(few.IndexTop, 0);
}

TEST_F(SampleGridModelTest, RefillWithFewerEntriesShowsNoOldRows) {
    SamplesGridModel g;
    fill(g, 100);
    fill(g, 25);
    g.TopIndex(95, false);
    // The limit follows the new count: 25 - 19 = 6. The drawn rows end at 24 although there is
    // room for a partly shown line below.
    EXPECT_EQ(g.IndexTop, 6);
    const std::vector<int> drawn = g.rowsToDraw();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back(), 24);
    // Setting the row count to zero leaves the cell texts in place, so drawing must go by the
    // count and not by what a cell holds.
    EXPECT_EQ(g.Cell(30, 1), "Map 31") << "old cells keep their texts, unseen";
    EXPECT_EQ(g.Cell(-1, 0), "");
    EXPECT_EQ(g.Cell(200, 0), "");
}

TEST_F(SampleGridModelTest, AddRowRefusesRowsBeyondTheCellArray) {
    SamplesGridModel g;
    fill(g, 0);
    for (int i = 0; i < SamplesGridModel::kMaxRows; ++i) ASSERT_TRUE(g.AddRow(i, "x"));
    EXPECT_FALSE(g.AddRow(99999, "one too many"));
    EXPECT_EQ(g.rows(), SamplesGridModel::kMaxRows);
    // Cell 0 holds the number given to AddRow, so the last accepted row shows that the refused one
    // overwrote nothing.
    EXPECT_EQ(g.Cell(SamplesGridModel::kMaxRows - 1, 0), "16383");
    g.setRows(SamplesGridModel::kMaxRows + 10);
    EXPECT_EQ(g.rows(), SamplesGridModel::kMaxRows);
}

TEST_F(SampleGridModelTest, ColumnWidthsAndTheirLimits) {
    SamplesGridModel g;
    fill(g, 3);
    int w = 0;
    EXPECT_TRUE(g.ColDisplayWidth(1, w));
    EXPECT_EQ(w, 204);  // cell 0 is not counted
    EXPECT_FALSE(g.ColDisplayWidth(0, w));
    EXPECT_FALSE(g.ColDisplayWidth(3, w));
    g.Initialize(40, 200, 80);
    EXPECT_EQ(g.Cols, SamplesGridModel::kMaxCols);
    EXPECT_TRUE(g.ColDisplayWidth(SamplesGridModel::kMaxCols, w));
    // An index far past the array still gives 40 + 200 = 240, so the columns after the second add
    // no width.
    EXPECT_EQ(g.columnRight(500), 240);
}

TEST_F(SampleGridModelTest, NoDivisionByAnEmptyTrackOrRowHeight) {
    SamplesGridModel g;
    fill(g, 100);
    g.H = 50;  // no room for the thumb below the header
    // 50 - 20 - 41 is -11, so there is no track to divide by. The factor becomes 0, and the thumb
    // rests below the header whatever the drag asks.
    g.updateFactor();
    EXPECT_EQ(g.SFactor, 0.0f);
    EXPECT_EQ(g.thumbTop(), g.HeadHeight);
    ASSERT_TRUE(g.MouseDown(g.W - 5, 30, false));
    g.MouseDrag(g.W - 5, 45);
    EXPECT_EQ(g.Suv_Value, 0);

    // With no row height there is no meaningful page, so the checks ask just for bounds: a top
    // that is not negative and no more drawn rows than exist.
    g.RowHeight = 0;
    g.H = 378;
    g.TopIndex(500, false);
    EXPECT_GE(g.IndexTop, 0);
    EXPECT_TRUE(g.MouseDown(10, 60, false));
    EXPECT_LE(g.rowsToDraw().size(), 100u);
}

}  // namespace
