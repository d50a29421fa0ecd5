// The skinned scroll bar: thumb geometry, presses, drags, wheel, the list binding, the guard of an
// unusable scale and one offscreen picture of each orientation.

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>

#include "widgets/controls/skinned_scroll_bar.h"

namespace {

using Widgets::LscrollClass;

// The effect chain window's bar: 16 x 518, Max 13, counting its Changed events.
struct ChainBar {
    ChainBar() {
        bar.resize(16, 518);
        bar.Max = 13;
        bar.Changed = [this](LscrollClass&) { ++changes; };
    }
    LscrollClass bar;
    int changes = 0;
};

TEST(SkinnedScrollBar, ThumbGeometryOfTheChainBar) {
    ChainBar c;
    EXPECT_FLOAT_EQ(c.bar.scaleFactor(), 34.153847f);
    const struct {
        int value, top;
    } cases[] = {{0, 16}, {1, 50}, {13, 460}};
    for (const auto& k : cases) {
        c.bar.Value = k.value;
        EXPECT_EQ(c.bar.CalculateTop(), k.top) << k.value;
    }
    EXPECT_EQ(c.bar.CalculateTop() + LscrollClass::kThumb, 518 - 16);
}

TEST(SkinnedScrollBar, DragCentresTheThumbOnThePointer) {
    ChainBar c;
    const struct {
        int y, value;
    } cases[] = {{71, 0}, {72, 1}, {0, 0}, {2000, 13}, {-50, 0}};
    for (const auto& k : cases) {
        c.bar.Value = 6;
        c.bar.Event_MouseDrag(0, k.y);
        EXPECT_EQ(c.bar.Value, k.value) << "y " << k.y;
    }
}

TEST(SkinnedScrollBar, PressesPageAndOnlyTheThumbStartsADrag) {
    ChainBar c;
    c.bar.Value = 5;
    EXPECT_FALSE(c.bar.Event_MouseDown(8, 3));  // top cap pages on a vertical bar
    EXPECT_EQ(c.bar.Value, 0);
    EXPECT_EQ(c.changes, 1);
    EXPECT_FALSE(c.bar.Event_MouseDown(8, 3));
    EXPECT_EQ(c.changes, 1);
    EXPECT_TRUE(c.bar.Event_MouseDown(8, 16 + 42));  // the thumb's hit zone is inclusive
    EXPECT_FALSE(c.bar.Event_MouseDown(8, 300));      // track below the thumb
    EXPECT_EQ(c.bar.Value, 10);
    EXPECT_FALSE(c.bar.Event_MouseDown(8, 510));  // bottom cap, clamped to Max
    EXPECT_EQ(c.bar.Value, 13);
    EXPECT_FALSE(c.bar.Event_MouseDown(8, 100));  // track above the thumb
    EXPECT_EQ(c.bar.Value, 3);

    LscrollClass h;
    h.Orient = 1;
    h.resize(300, 16);
    h.Value = 5;
    h.Event_MouseDown(3, 8);
    EXPECT_EQ(h.Value, 4);
    h.Event_MouseDown(296, 8);
    EXPECT_EQ(h.Value, 5);
}

TEST(SkinnedScrollBar, WheelAndSetPositionStepOnlyOnRealChanges) {
    ChainBar c;
    c.bar.Value = 4;
    c.bar.Event_MouseWheel(-3);
    EXPECT_EQ(c.bar.Value, 5);
    c.bar.Event_MouseWheel(240);
    EXPECT_EQ(c.bar.Value, 4);
    c.bar.Event_MouseWheel(0);
    c.bar.SetPosition(4, true);
    EXPECT_EQ(c.changes, 2);
    c.bar.Value = 0;  // set directly: no event
    c.bar.SetPosition(-5, true);
    EXPECT_EQ(c.changes, 2);
}

TEST(SkinnedScrollBar, BoundListBoxSetsRangeVisibilityAndScrollPosition) {
    QListWidget list;
    for (int i = 0; i < 20; ++i) list.addItem(QString::number(i));
    const int row = list.sizeHintForRow(0);
    list.resize(100, row * 10 + row / 2);
    list.show();  // the list lays out its rows and scroll range once shown
    QCoreApplication::processEvents();
    LscrollClass bar;
    bar.resize(16, 50);
    bar.LSB = &list;
    bar.SetMax(false);
    EXPECT_EQ(bar.Max, 11);
    EXPECT_EQ(bar.height(), list.height());
    EXPECT_FALSE(bar.isHidden());
    bar.SetPosition(3, false);
    EXPECT_EQ(list.verticalScrollBar()->value(), 3);

    QListWidget shortList;
    shortList.addItem("one");
    shortList.resize(100, row * 10);
    bar.LSB = &shortList;
    bar.SetMax(false);
    EXPECT_TRUE(bar.isHidden());
}

// A Max of 0 (a summary with no tiles) or a bar shorter than its caps and thumb gives a scale of
// infinity, zero or below: the thumb stays at the start and drags change nothing (before the guard
// the thumb position was an undefined conversion of NaN or inf to int).
TEST(SkinnedScrollBar, UnusableScaleKeepsThumbAtStart) {
    const struct {
        int length, max;
    } cases[] = {{324, 0}, {60, 10}, {74, 5}, {324, -3}};
    for (const auto& k : cases) {
        LscrollClass bar;
        bar.resize(16, k.length);
        bar.Max = k.max;
        bar.Value = std::max(k.max, 0);
        EXPECT_EQ(bar.CalculateTop(), 16) << k.length << " " << k.max;
        EXPECT_EQ(bar.thumbOffset(), 0);
        bar.Event_MouseDrag(0, 200);
        EXPECT_EQ(bar.Value, std::max(k.max, 0));
        EXPECT_FALSE(bar.grab().toImage().isNull());
    }
}

TEST(SkinnedScrollBar, Screenshots) {
    ChainBar c;
    c.bar.Value = 5;
    const QImage vertical = c.bar.grab().toImage();
    vertical.save("/tmp/zr5_scroll_vertical.png");
    EXPECT_EQ(vertical.size(), QSize(16, 518));
    const int top = c.bar.CalculateTop();
    EXPECT_EQ(vertical.pixelColor(8, 30), QColor(0x535353));
    EXPECT_NE(vertical.pixelColor(8, top + 21), QColor(0x535353));
    EXPECT_NE(vertical.pixelColor(8, 8), QColor(0x535353));

    LscrollClass h;
    h.Orient = 1;
    h.resize(300, 16);
    h.Max = 20;
    h.Value = 10;
    const QImage plain = h.Scroll_Hor();
    EXPECT_EQ(plain.size(), QSize(268, 16));
    EXPECT_EQ(plain.pixelColor(0, 8), QColor(0x404040));
    h.GetCaption = [](LscrollClass&) { return QStringLiteral("12"); };
    const QImage captioned = h.Scroll_Hor();
    EXPECT_NE(captioned, plain);
    h.grab().toImage().save("/tmp/zr5_scroll_horizontal.png");
}

}  // namespace
