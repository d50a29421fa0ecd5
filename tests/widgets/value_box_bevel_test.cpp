// The value box's bevel: drawn with one painter and shared between equal sizes, it has exactly the
// pixels of the bevel drawn step by step into a control picture, and a picture that draws into its
// copy leaves the shared one alone.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <utility>

#include "params/control/control_picture.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/controls/value_box_bevel.h"
#include "widgets/skin/widget_state.h"

namespace value_box_bevel_test {
namespace {

using ControlPictures::Rgb;

constexpr Rgb grey(int level) {
    const auto g = static_cast<Rgb>(level);
    return (g << 16) | (g << 8) | g;
}

// The reference: the bevel drawn one control-picture operation at a time, each line with a painter
// of its own, as the value boxes drew it before the bevel was shared.
QImage bevelStepByStep(int w, int h) {
    Widgets::QtControlPicture box(w, h);
    for (int row = 10; row <= 20; ++row) box.drawLine(0, row, w, row, grey(32 - 3 * (row - 10)));
    for (int row = 0; row <= 10; ++row) box.drawLine(0, row, w, row, grey(5 + 3 * row));
    box.drawLine(0, 0, w, 0, 0x463E40);
    box.drawLine(0, 0, 0, h, 0x463E40);
    box.setPixel(1, 1, 0x463E40);
    box.setPixel(1, h - 2, 0x463E40);
    box.drawLine(0, h - 1, w, h - 1, 0x76676B);
    box.drawLine(w - 1, 0, w - 1, h, 0x76676B);
    box.setPixel(w - 2, h - 2, 0x76676B);
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}}) {
        box.setTransparency(x, y, 1, 1, 255);
    }
    return box.image();
}

class ValueBoxBevelTest : public ::testing::Test {
protected:
    ValueBoxBevelTest() { resetWidgetState(); }
    ~ValueBoxBevelTest() override { resetWidgetState(); }
};

TEST_F(ValueBoxBevelTest, HasThePixelsOfTheStepByStepBevel) {
    // The value boxes' sizes (widths of the tables, heights 14 and 18), a frame taller than the
    // gradient, and the smallest frames where edges and corners overlap.
    const std::pair<int, int> sizes[] = {{20, 14}, {32, 14}, {40, 18}, {60, 14}, {94, 18}, {120, 18},
                                         {10, 30}, {3, 3},   {2, 2},   {1, 1},   {1, 14},  {14, 1}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(QString("%1 x %2").arg(w).arg(h).toStdString());
        const QImage expected = bevelStepByStep(w, h);
        const QImage bevel = Widgets::valueBoxBevel(w, h);
        ASSERT_EQ(bevel.format(), expected.format());
        ASSERT_EQ(bevel.size(), expected.size());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) ASSERT_EQ(bevel.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ValueBoxBevelTest, EqualSizesShareOnePictureUntilTheStateIsReset) {
    const qint64 first = Widgets::valueBoxBevel(40, 14).cacheKey();
    EXPECT_EQ(Widgets::valueBoxBevel(40, 14).cacheKey(), first);
    EXPECT_NE(Widgets::valueBoxBevel(40, 18).cacheKey(), first);
    EXPECT_NE(Widgets::valueBoxBevel(41, 14).cacheKey(), first);
    resetWidgetState();
    EXPECT_NE(Widgets::valueBoxBevel(40, 14).cacheKey(), first);
    EXPECT_TRUE(Widgets::valueBoxBevel(0, 14).isNull());
    EXPECT_TRUE(Widgets::valueBoxBevel(40, -1).isNull());
}

TEST_F(ValueBoxBevelTest, DrawingIntoOneValueBoxLeavesTheOthersBevelAlone) {
    Widgets::installQtControlPictures();
    const auto withArrow = ControlPictures::makeBevel(60, 18);
    const auto plain = ControlPictures::makeBevel(60, 18);
    withArrow->fillRect(40, 4, 9, 6, 0xBBF3FD);
    const QImage* drawn = Widgets::imageOf(withArrow.get());
    const QImage* untouched = Widgets::imageOf(plain.get());
    ASSERT_NE(drawn, nullptr);
    ASSERT_NE(untouched, nullptr);
    EXPECT_EQ(drawn->pixel(44, 6), 0xFFBBF3FDU);
    EXPECT_EQ(untouched->pixel(44, 6), bevelStepByStep(60, 18).pixel(44, 6));
    EXPECT_EQ(Widgets::valueBoxBevel(60, 18).pixel(44, 6), untouched->pixel(44, 6));
}

}  // namespace
}  // namespace value_box_bevel_test
