// The LCD display: labels and captions, the strict hit test of a release, and its look.

#include <gtest/gtest.h>

#include <QPainter>

#include <vector>

#include "widget_events.h"
#include "widgets/panels/lcd_display.h"

namespace {

using widget_events::colourCount;
using widget_events::press;
using widget_events::release;

// The common layout: a title and three detail labels.
void addCommonLabels(LCDClass& lcd) {
    lcd.resize(280, 38);
    lcd.Add_Label(0, 0, 280, 20, false, 14, true, QColor(Qt::black));
    lcd.Add_Label(3, 21, 87, 15, false, 11, false, QColor(0x4A4A4A));
    lcd.Add_Label(93, 21, 107, 15, false, 11, false, QColor(0x4A4A4A));
    lcd.Add_Label(206, 21, 81, 15, false, 11, false, QColor(0x4A4A4A));
}

TEST(LcdDisplay, ReleaseHitsTheFirstLabelStrictlyInside) {
    LCDClass lcd;
    addCommonLabels(lcd);
    lcd.Add_Label(50, 10, 100, 20, false, 11, false, QColor(Qt::black));  // overlaps labels 0 and 2
    struct Case {
        QPoint at;
        std::optional<int> label;
    };
    const Case cases[] = {
        {{10, 10}, 0},       {{0, 10}, std::nullopt},  {{10, 0}, std::nullopt},  // first column and row
        {{280, 10}, std::nullopt},                                                  // right edge
        {{10, 20}, std::nullopt},                                                   // bottom edge of 0
        {{91, 35}, std::nullopt},                                                   // between 1 and 2
        {{3, 25}, std::nullopt},                                                    // left edge of 1
        {{4, 22}, 1},        {{10, 21}, std::nullopt},                              // top edge of 1
        {{100, 25}, 2},      {{60, 15}, 0},                                         // overlap: first added wins
        {{60, 25}, 1},       {{90, 25}, 4},                                         // right edge of 1: the next box
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lcd.labelAt(c.at.x(), c.at.y()), c.label) << c.at.x() << "," << c.at.y();
    }

    std::vector<int> clicks;
    lcd.handlers.Click = [&clicks](LCDClass&, int index) { clicks.push_back(index); };
    press(lcd, {270, 30});  // where the press happens does not matter
    release(lcd, {100, 25});
    release(lcd, {0, 0});
    release(lcd, {60, 15});
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));
}

TEST(LcdDisplay, CaptionsAndNameKeepTheirSlots) {
    LCDClass lcd;
    addCommonLabels(lcd);
    lcd.SetCaption(3, "Bank A");
    lcd.SetCaption(-1, "My Program");
    EXPECT_EQ(lcd.nameCap, "My Program");
    EXPECT_TRUE(lcd.Caption[0].isEmpty());

    lcd.SetCaptions({"Title", "Piano", "Acoustic"});
    EXPECT_EQ(lcd.Caption[0], "Title");
    EXPECT_EQ(lcd.Caption[2], "Acoustic");
    EXPECT_EQ(lcd.Caption[3], "Bank A");  // beyond the texts given

    lcd.SetCaptions({});
    EXPECT_EQ(lcd.Caption[0], "Title");

    // Slots past the sixth do not exist: a seventh label and a caption at 6 are refused safely.
    lcd.Add_Label(1, 1, 5, 5, false, 9, false, QColor(Qt::black));
    lcd.Add_Label(1, 1, 5, 5, false, 9, false, QColor(Qt::black));
    lcd.Add_Label(1, 1, 5, 5, false, 9, false, QColor(Qt::black));
    EXPECT_EQ(lcd.Count, 6);
    lcd.SetCaption(6, "nowhere");
    lcd.SetCaptions({"a", "b", "c", "d", "e", "f", "g"});
    EXPECT_EQ(lcd.Caption[5], "f");
}

// The panel is stretched over any size, the labels are drawn, and the right and bottom edges are light.
TEST(LcdDisplay, ScreenshotShowsPanelTextAndEdges) {
    LCDClass lcd;
    addCommonLabels(lcd);
    lcd.SetCaptions({"Grand Piano", "Keys", "Acoustic", "001"});
    const QImage image = lcd.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.save("/tmp/lcd_display.png");
    ASSERT_EQ(image.size(), QSize(280, 38));
    EXPECT_EQ(image.pixel(279, 10), QColor(0xD3D3D3).rgb());
    EXPECT_EQ(image.pixel(100, 37), QColor(0xD3D3D3).rgb());
    EXPECT_GT(colourCount(image), 10U);

    LCDClass empty;
    empty.resize(280, 38);
    const QImage bare = empty.grab().toImage();
    EXPECT_NE(bare, image);
    EXPECT_EQ(bare.convertToFormat(QImage::Format_ARGB32).pixel(279, 0), QColor(0xD3D3D3).rgb());
}

}  // namespace
