// The master and effect byte viewers: the rows, the alternating slots and their comparison (every
// differing offset in the stat line from ShowMB, the first in the title from ShowBT), the linked
// scroll bar, and the twins' windows.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include "devtools/byte_viewer_model.h"
#include "devtools/byte_viewer_windows.h"
#include "devtools/developer_windows.h"
#include "support/window_clicks.h"

namespace {

using Devtools::ByteViewerModel;
using platform::ByteBuffer;

ByteBuffer zeros(std::size_t size) { return ByteBuffer(size); }

ByteBuffer differingAt(std::size_t size, std::initializer_list<std::size_t> offsets) {
    ByteBuffer block(size);
    for (const std::size_t at : offsets) block.setU8(at, 9);
    return block;
}

std::vector<std::int64_t> asValues(const ByteBuffer& block) { return {block.begin(), block.end()}; }

TEST(ByteViewerModelTest, RowsShowTheOffsetInAtLeastFiveDigitsAndTheByte) {
    struct Case {
        std::size_t offset;
        std::uint8_t byte;
        const char* row;
    };
    const Case cases[] = {{12, 247, "00012 =  247"}, {0, 0, "00000 =  0"}, {99999, 5, "99999 =  5"},
                          {100000, 255, "100000 =  255"}};
    for (const Case& c : cases) EXPECT_EQ(Devtools::byteViewerRow(c.offset, c.byte), c.row);
}

TEST(ByteViewerModelTest, ShowMBListsEveryDifferenceAndShowBTTheFirst) {
    ByteViewerModel mb("Untitled");
    mb.ShowMB(zeros(20));
    EXPECT_EQ(mb.stat, "");
    EXPECT_EQ(mb.trig, 1);
    mb.ShowMB(differingAt(20, {5, 17}));
    EXPECT_EQ(mb.stat, " 5 17");
    EXPECT_EQ(mb.ListB[0].selected, 17);
    EXPECT_EQ(mb.ListB[1].selected, 17);
    EXPECT_EQ(mb.title, "Untitled");
    EXPECT_EQ(mb.ListB[1].rows[17], "00017 =  9");

    ByteViewerModel bt("Zone deb ");
    bt.ShowBT(asValues(zeros(20)));
    EXPECT_TRUE(bt.showWanted);
    EXPECT_EQ(bt.title, "");
    bt.ShowBT(asValues(differingAt(20, {5, 17})));
    EXPECT_EQ(bt.title, "5");
    EXPECT_EQ(bt.ListB[0].selected, 5);
    EXPECT_EQ(bt.ListB[1].selected, 5);
    EXPECT_EQ(bt.stat, "Untitled");
}

TEST(ByteViewerModelTest, ShowBTKeepsTheLowEightBitsOfEachValue) {
    ByteViewerModel m("Untitled");
    m.ShowBT({256, 300, -1});
    EXPECT_EQ(m.ListB[0].rows, (std::vector<std::string>{"00000 =  0", "00001 =  44", "00002 =  255"}));
    m.ShowMB(ByteBuffer{0, 44, 255});
    EXPECT_EQ(m.stat, "");  // compared as those bytes
}

// The third dump fills the left list again and is compared with the second; a newer dump that is
// shorter or longer is compared only as far as both reach.
TEST(ByteViewerModelTest, SlotsAlternateAndTheComparisonEndsWithTheShorterDump) {
    ByteViewerModel m("Untitled");
    m.ShowMB(zeros(10));
    m.ShowMB(differingAt(10, {2}));
    m.ShowMB(differingAt(4, {2, 3}));
    EXPECT_EQ(m.trig, 1);
    EXPECT_EQ(m.ListB[0].rows.size(), 4u);
    EXPECT_EQ(m.stat, " 3");
    m.ShowMB(differingAt(30, {3, 20}));
    EXPECT_EQ(m.stat, " 2");  // offsets 0..3 only: 20 has nothing to be compared with
    m.ShowMB(ByteBuffer{});
    EXPECT_TRUE(m.ListB[0].rows.empty());
    EXPECT_EQ(m.stat, "");
    EXPECT_EQ(m.trig, 1);
}

TEST(ByteViewerModelTest, TheScrollBarCoversTheLeftListAndSelectsInBoth) {
    ByteViewerModel m("Untitled");
    m.ScrollBar1_MouseDown();
    EXPECT_EQ(m.scrollMaximum, 0);  // no rows yet
    m.ShowMB(zeros(10));
    m.ShowMB(zeros(6));
    m.ScrollBar1_MouseDown();
    EXPECT_EQ(m.scrollMaximum, 9);
    m.ScrollBar1_ValueChanged(9);
    EXPECT_EQ(m.ListB[0].selected, 9);
    EXPECT_EQ(m.ListB[1].selected, std::nullopt);  // the right list has no row 9
    m.ScrollBar1_ValueChanged(4);
    EXPECT_EQ(m.ListB[1].selected, 4);
}

TEST(ByteViewerWindowTest, TheTwinsOpenWithTheirOwnTitleSizeAndPlaces) {
    struct Case {
        const char* name;
        const char* title;
        int width, rightList, scrollBar, statWidth;
    };
    const Case cases[] = {{"DebMst", "Untitled", 619, 133, 251, 598}, {"DebFX", "Zone deb ", 666, 139, 258, 547}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Devtools::showDeveloperWindow(c.name);
        QWidget& w = *Devtools::developerWindow(c.name);
        EXPECT_EQ(w.windowTitle(), c.title);
        EXPECT_EQ(w.size(), QSize(c.width, 558));
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        auto* left = w.findChild<QListWidget*>("ListB0");
        auto* right = w.findChild<QListWidget*>("ListB1");
        auto* bar = w.findChild<QScrollBar*>("ScrollBar1");
        auto* stat = w.findChild<QLabel*>("stat");
        EXPECT_EQ(left->geometry(), QRect(0, 22, 100, 534));
        EXPECT_EQ(right->geometry(), QRect(c.rightList, 22, 100, 534));
        EXPECT_EQ(bar->geometry(), QRect(c.scrollBar, 22, 16, 100));
        EXPECT_EQ(stat->width(), c.statWidth);
        EXPECT_EQ(stat->text(), "Untitled");
        auto& viewer = dynamic_cast<Devtools::ByteViewerWindow&>(w);
        viewer.ShowMB(zeros(10));
        viewer.ShowMB(differingAt(10, {5, 7}));
        EXPECT_EQ(left->count(), 10);
        EXPECT_EQ(right->item(7)->text(), "00007 =  9");
        EXPECT_EQ(right->currentRow(), 7);
        EXPECT_EQ(stat->text(), " 5 7");
        // A press sets the range to the left list's rows; a value selects that row in both.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(8, 50), QPointF(8, 50), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        EXPECT_EQ(bar->maximum(), 9);
        bar->setValue(3);
        EXPECT_EQ(left->currentRow(), 3);
        EXPECT_EQ(right->currentRow(), 3);
        EXPECT_TRUE(w.grab().save(window_clicks::shotPath(QString("%1.png").arg(c.name))));
        // Closing ends the window; the next one starts empty and fills its left list first.
        w.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& fresh = dynamic_cast<Devtools::ByteViewerWindow&>(*Devtools::developerWindow(c.name));
        EXPECT_EQ(fresh.model().trig, 0);
        fresh.ShowBT({1, 2});
        EXPECT_TRUE(fresh.isVisible());
        EXPECT_EQ(fresh.findChild<QListWidget*>("ListB0")->count(), 2);
        EXPECT_EQ(fresh.windowTitle(), "");
    }
}

}  // namespace
