// The algorithm grid on screen: input routed to its events, the thumbnails read from the store at
// paint, and a screenshot.

#include "widgets/algorithm/alg_grid.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include "support/byte_literals.h"
#include "support/store_fixtures.h"
#include "widgets/widget_events.h"
#include "support/write_seam.h"

namespace {

using Widgets::AlgGridClass;

class AlgGrid : public store_fixtures::StoreTest {
protected:
    // A stored algorithm of grouping 5 (two boxes of two stages).
    static platform::ByteBuffer twoBoxes() {
        platform::ByteBuffer data = test_support::repeated(24, 0);
        data.setU8(1, 2);
        data.setU8(3, 2);
        return data;
    }
    // The colour at the middle of a line's thumbnail, which the box of stage 0 covers.
    static QRgb thumbnailAt(const QImage& shot, int line) {
        return shot.pixel(3 + 44 + 12, 30 * line + 4 + 11) & 0xFFFFFF;
    }
};

TEST_F(AlgGrid, ClicksWheelAndKeysReachTheGridsEvents) {
    AlgGridClass grid;
    grid.place(Widgets::kWriteAlgGrid);
    std::vector<int> rows;
    std::vector<std::pair<int, int>> pops;
    grid.ValueChanged = [&](AlgGridClass&, int row) { rows.push_back(row); };
    grid.Pop = [&](AlgGridClass&, int row, int column) { pops.emplace_back(row, column); };

    widget_events::press(grid, {20, 35});
    EXPECT_EQ(rows, std::vector<int>{2});
    widget_events::mouse(grid, QEvent::MouseButtonPress, {100, 65}, Qt::RightButton);
    EXPECT_EQ(pops, (std::vector<std::pair<int, int>>{{3, 1}}));

    EXPECT_FALSE(widget_events::wheel(grid, {50, 50}, -120));  // toward the user: one row down
    EXPECT_EQ(grid.grid().IndexTop, 1);

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(grid.ListIndex(), 4);
    EXPECT_EQ(rows.size(), 2u);
}

// One renderer serves every row: a damaged algorithm below a good one shows an empty thumbnail,
// and an empty slot shows none.
TEST_F(AlgGrid, EachRowShowsItsOwnAlgorithmAndADamagedOneShowsEmpty) {
    store->Alg.write(test_seam::key, 1).DATA = twoBoxes();
    store->Alg.write(test_seam::key, 2).DATA = test_support::repeated(5, 2);  // too short to be an algorithm
    AlgGridClass grid;
    grid.place(Widgets::kAlgWinGrid);
    const QImage shot = grid.grab().toImage();
    EXPECT_NE(thumbnailAt(shot, 0), 0x0B0B0Bu);
    EXPECT_EQ(thumbnailAt(shot, 1), 0x0B0B0Bu);
    EXPECT_EQ(thumbnailAt(shot, 2), 0x0F0F0Fu);  // no algorithm: the row's background
}

TEST_F(AlgGrid, RowsBeyondTheStorePaintTheirNumbersOnly) {
    AlgGridClass grid;
    grid.place(Widgets::kAlgBankGrid);
    grid.grid().StartAlg = store->Alg.lastId() - 5;
    grid.TopIndex(5000, false);
    const QImage shot = grid.grab().toImage();
    EXPECT_EQ(thumbnailAt(shot, 13), 0x0F0F0Fu);
}

TEST_F(AlgGrid, Screenshot) {
    for (int id = 1; id <= 14; id += 2) store->Alg.write(test_seam::key, id).DATA = twoBoxes();
    store->Alg.write(test_seam::key, 4).DATA = test_support::repeated(24, 0);
    AlgGridClass grid;
    grid.place(Widgets::kAlgBankGrid);
    grid.setListIndex(3);
    grid.TopIndex(0, false);
    const QImage shot = grid.grab().toImage();
    shot.save("/tmp/alg_grid.png");
    EXPECT_EQ(shot.size(), QSize(185, 420) * grid.devicePixelRatioF());
    EXPECT_GT(widget_events::colourCount(shot), 6u);
}

}  // namespace
