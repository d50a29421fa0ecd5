// The dependency list view the loaders share, on the offscreen screen: what a row shows (box, tints,
// centred ids, bold program names), the heading that sorts nothing, and the order of what a click
// raises: a click anywhere in column 0 toggles the box and raises the cell action, then the click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>

#include <string>
#include <vector>

#include "editing/arrangement/dependency_rows.h"
#include "loaders/dependency_list_view.h"
#include "widgets/widget_events.h"

namespace dependency_list_view_test {
namespace {

using Arrangement::DependencyList;

DependencyList rowsOf(int count) {
    DependencyList list;
    for (int r = 0; r < count; ++r) {
        auto& row = list.append();
        row.cells = {"", "Kind" + std::to_string(r), std::to_string(1024 + r), r == 1 ? "1100" : "", "Name", "USER"};
        row.bold = r == 0;
        row.checked = r == 2;
    }
    list.visible = true;
    return list;
}

class DependencyListViewTest : public ::testing::Test {
protected:
    DependencyListViewTest() {
        list.resize(600, 200);
        list.showList(&rows);
        list.show();
        QApplication::processEvents();
        QObject::connect(&list, &DependencyListView::CellAction, [this](int row, int column, bool ticked) {
            events.push_back("action " + std::to_string(row) + " " + std::to_string(column) + (ticked ? " on" : " off"));
        });
        QObject::connect(&list, &DependencyListView::CellClick, [this](int row, int column) {
            events.push_back("click " + std::to_string(row) + " " + std::to_string(column));
        });
    }

    void clickCell(int row, int column, int dx = 0) {
        const QRect cell = list.visualItemRect(list.item(row, column));
        const QPoint at = cell.center() + QPoint(dx, 0);
        widget_events::press(*list.viewport(), at);
        widget_events::release(*list.viewport(), at);
    }

    DependencyList rows = rowsOf(3);
    DependencyListView list{nullptr, {0, 0, 600, 200},
                            {.widths = {50, 60, 50, 50, 200, 100},
                             .headings = {"Send ", "Kind", "Curr ID", "New ID", "Object", "Data - Reload"}}};
    std::vector<std::string> events;
};

TEST_F(DependencyListViewTest, ShowsEachRowWithItsBoxTintsAlignmentAndBoldName) {
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.horizontalHeaderItem(5)->text(), "Data - Reload");
    for (int c : {0, 1, 2, 3, 5}) EXPECT_GE(list.columnWidth(c), (std::array{50, 60, 50, 50, 200, 100})[static_cast<std::size_t>(c)]);
    EXPECT_EQ(list.rowHeight(1), 20);
    const QColor blue(0xF1, 0xF6, 0xFE);
    const QColor white(0xFF, 0xFF, 0xFF);
    for (int c : {0, 3, 5}) {
        EXPECT_EQ(list.item(0, c)->background().color(), blue);
        EXPECT_EQ(list.item(1, c)->background().color(), white);
        EXPECT_EQ(list.item(2, c)->background().color(), blue);
    }
    EXPECT_EQ(list.item(1, 3)->text(), "1100");
    for (int c : {2, 3, 5}) EXPECT_EQ(list.item(0, c)->textAlignment(), Qt::AlignCenter) << c;
    EXPECT_NE(list.item(0, 4)->textAlignment(), Qt::AlignCenter);
    EXPECT_TRUE(list.item(0, 4)->font().bold());
    EXPECT_FALSE(list.item(1, 4)->font().bold());
    EXPECT_EQ(list.item(2, 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(events.empty()) << "showing rows raises nothing";

    list.showList(nullptr);
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(DependencyListViewTest, AClickInTheSendColumnTogglesTheBoxThenRaisesTheActionAndTheClick) {
    clickCell(1, 0, 15);  // right of the box's indicator, still in the cell
    EXPECT_EQ(list.item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(events, (std::vector<std::string>{"action 1 0 on", "click 1 0"}));
    EXPECT_EQ(list.currentRow(), 1) << "the press still selects the row";
    events.clear();
    clickCell(2, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"action 2 0 off", "click 2 0"}));
    events.clear();
    clickCell(0, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"click 0 5"})) << "another column toggles nothing";
    EXPECT_EQ(list.item(0, 0)->checkState(), Qt::Unchecked);
}

// A column is as wide as its widest entry and heading, whatever its design width; what the others
// grew comes out of the name column while its names still fit, and the list scrolls sideways only
// when nothing is left to take.
TEST_F(DependencyListViewTest, EachColumnIsAsWideAsItsWidestEntryAndTheNameColumnGivesBackTheRoom) {
    DependencyListView narrow{nullptr, {0, 0, 500, 200},
                              {.widths = {20, 20, 20, 20, 400, 20},
                               .headings = {"Send ", "Kind", "Curr ID", "New ID", "Object", "Data - Reload"}}};
    DependencyList wide = rowsOf(3);
    wide.rows[1].cells[1] = "Lr ALG ";
    narrow.showList(&wide);
    const QAbstractItemView& view = narrow;
    int total = 0;
    for (int c = 0; c < 6; ++c) {
        EXPECT_GE(narrow.columnWidth(c), view.sizeHintForColumn(c)) << c;
        EXPECT_GE(narrow.columnWidth(c), narrow.horizontalHeader()->sectionSizeHint(c)) << c;
        total += narrow.columnWidth(c);
    }
    EXPECT_EQ(total, 500) << "the name column gave back what the others grew";
    EXPECT_EQ(narrow.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(DependencyListViewTest, AHeadingPressSortsNothing) {
    const QRect heading(list.horizontalHeader()->sectionViewportPosition(1), 2, 20, 10);
    widget_events::press(*list.horizontalHeader()->viewport(), heading.center());
    widget_events::release(*list.horizontalHeader()->viewport(), heading.center());
    for (int r = 0; r < 3; ++r) EXPECT_EQ(list.item(r, 1)->text().toStdString(), "Kind" + std::to_string(r));
    EXPECT_FALSE(list.horizontalHeader()->isSortIndicatorShown());
}

}  // namespace
}  // namespace dependency_list_view_test
