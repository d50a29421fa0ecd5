// The sample grid's canvas: its events reach the list, the wheel is never taken, and its picture.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QApplication>

#include <string>
#include <vector>

#include "widgets/widget_events.h"
#include "widgets/grid/sample_grid.h"

namespace {

using Widgets::SamplesGrid;

// The key-map window's grid, 234 x 378, filled with `rows` key maps.
void fill(SamplesGrid& w, int rows) {
    w.resize(234, 378);
    auto& g = w.grid();
    g.Initialize(40, 200, 2);
    g.setRows(0);
    g.Heading = "Key Maps";
    g.setListIndex(-1);
    for (int i = 0; i < rows; ++i) ASSERT_TRUE(g.AddRow(i + 1, "Key map " + std::to_string(i + 1)));
    g.TopIndex(0, true);
}

TEST(SampleGridTest, EventsReachTheList) {
    SamplesGrid w;
    fill(w, 60);
    std::vector<int> changed;
    w.grid().ValueChanged = [&changed](int row) { changed.push_back(row); };
    widget_events::press(w, {100, 20 + 2 * 18 + 3});
    widget_events::drag(w, {100, 500});  // below the control: one row down
    widget_events::release(w, {100, 500});
    EXPECT_EQ(w.grid().IndexTop, 1);
    EXPECT_FALSE(widget_events::wheel(w, {100, 100}, -120));
    EXPECT_EQ(w.grid().IndexTop, 2);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&w, &down);
    EXPECT_TRUE(down.isAccepted());
    EXPECT_EQ(changed, (std::vector<int>{2, 3}));
    w.ColDisplay(1);
    EXPECT_EQ(w.width(), 204);
}

TEST(SampleGridTest, PaintsHeaderRowsAndSideBar) {
    SamplesGrid w;
    fill(w, 60);
    w.grid().setListIndex(3);
    const QImage shot = w.grab().toImage();
    shot.save("/tmp/sample_grid.png");
    EXPECT_EQ(shot.size(), QSize(234, 378));
    EXPECT_GT(widget_events::colourCount(shot), 8u);
    EXPECT_EQ(shot.pixelColor(234 - 9, 200).rgb() != QColor(0x0F0F0F).rgb(), true) << "the side bar is drawn";
}

}  // namespace
