// The range bars on screen: Qt's pointer and wheel reach the model and come back as signals, the
// wheel is left to the window under the bar, and each bar paints its values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "widgets/keyboard/key_range_bar.h"
#include "widgets/keyboard/velocity_range_bar.h"
#include "widgets/widget_events.h"

namespace {

using namespace widget_events;

TEST(KeyRangeBarCanvas, DragWheelAndHoverReachTheWindow) {
    ZoneKeyClass bar;
    bar.resize(336, 20);
    std::vector<std::string> heard;
    QObject::connect(&bar, &ZoneKeyClass::ValueChangedL, [&](int v) { heard.push_back("L" + std::to_string(v)); });
    QObject::connect(&bar, &ZoneKeyClass::ValueChangedR, [&](int v) { heard.push_back("R" + std::to_string(v)); });
    QObject::connect(&bar, &ZoneKeyClass::MoveR, [&](int x, int y) {
        heard.push_back("MoveR" + std::to_string(x) + "," + std::to_string(y));
    });
    QObject::connect(&bar, &ZoneKeyClass::Click, [&] { heard.push_back("Click"); });
    bar.Set_Zone(60, 72);

    press(bar, {10, 5});
    drag(bar, {13, 5});
    release(bar, {13, 5});
    hover(bar, {310, 4});
    EXPECT_FALSE(wheel(bar, {310, 4}, -120));  // toward the user: +1, and the window gets the wheel too
    press(bar, {150, 5});
    EXPECT_EQ(heard, (std::vector<std::string>{"L63", "MoveR310,4", "R73", "Click"}));
    EXPECT_EQ(bar.cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(bar.KeyL, 63);
    EXPECT_EQ(bar.KeyR, 73);
}

TEST(VelocityRangeBarCanvas, DragAndCaptionClick) {
    ZoneVelClass bar;
    bar.resize(55, 150);
    std::vector<std::string> heard;
    QObject::connect(&bar, &ZoneVelClass::ValueChangedT, [&](int v) { heard.push_back("T" + std::to_string(v)); });
    QObject::connect(&bar, &ZoneVelClass::Click, [&] { heard.push_back("Click"); });
    bar.Set_Zone(1, 100);
    press(bar, {30, 20});
    drag(bar, {30, 15});
    release(bar, {30, 15});
    press(bar, {30, 5});
    EXPECT_EQ(heard, (std::vector<std::string>{"T105", "Click"}));
}

TEST(RangeBarsLook, PaintTheirValues) {
    ZoneKeyClass keys;
    keys.resize(336, 20);
    keys.Set_Zone(36, 84);
    const QImage keyShot = keys.grab().toImage();
    keyShot.save("/tmp/key_range_bar.png");
    EXPECT_EQ(keyShot.size(), QSize(336, 20));
    EXPECT_GT(colourCount(keyShot), 8u);

    ZoneVelClass vel;
    vel.resize(55, 150);
    vel.Caption = "Vel Zone";
    vel.Set_Zone(20, 110);
    const QImage velShot = vel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    velShot.save("/tmp/velocity_range_bar.png");
    EXPECT_EQ(velShot.size(), QSize(55, 150));
    // Velocity v is row 128 - v of the column at y 15: the band's fill between its outline rows.
    EXPECT_EQ(velShot.pixel(10, 15 + 128 - 64) & 0xFFFFFF, 0x31270Bu);
    EXPECT_EQ(velShot.pixel(10, 15 + 128 - 110) & 0xFFFFFF, 0xC9910Eu);
    EXPECT_EQ(velShot.pixel(10, 15 + 128 - 20) & 0xFFFFFF, 0xC9910Eu);
    EXPECT_EQ(velShot.pixel(10, 15 + 128 - 10) & 0xFFFFFF, 0x353535u);
}

}  // namespace
