// The range bars' input without a screen: grabs, drags that stop at the other end, a fresh start
// at each grab, hover and wheel, and the values held to 0..127 where they come in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "widgets/keyboard/key_range_bar_model.h"
#include "widgets/keyboard/velocity_range_bar_model.h"

namespace {

using KeyboardBars::BarCursor;

// Feeds plain coordinates and wheel steps to the two range bar models and compares their reports,
// in order, with an expected list. KeyBar and VelBar override the models' raise hooks, so that
// each report becomes a short string such as L61 or T125. A drag needs a taken press first, which
// picks the end and fixes the value the movement is added to, one step per pixel. A wheel step
// needs a hover first to pick its end.
class KeyBar : public KeyboardBars::ZoneKeyModel {
public:
    std::vector<std::string> events;

protected:
    void raiseClick() override { events.push_back("Click"); }
    void raisePop() override { events.push_back("Pop"); }
    void raiseValueChangedL(int v) override { events.push_back("L" + std::to_string(v)); }
    void raiseValueChangedR(int v) override { events.push_back("R" + std::to_string(v)); }
    void raiseMoveL(int x, int y) override { events.push_back("MoveL" + std::to_string(x) + "," + std::to_string(y)); }
    void raiseMoveR(int x, int y) override { events.push_back("MoveR" + std::to_string(x) + "," + std::to_string(y)); }
};

// T stands for the top end and B for the bottom one. No move hook is overridden here, so a hover
// is checked by its returned cursor and by BorT.
class VelBar : public KeyboardBars::ZoneVelModel {
public:
    std::vector<std::string> events;

protected:
    void raiseClick() override { events.push_back("Click"); }
    void raisePop() override { events.push_back("Pop"); }
    void raiseValueChangedT(int v) override { events.push_back("T" + std::to_string(v)); }
    void raiseValueChangedB(int v) override { events.push_back("B" + std::to_string(v)); }
};

using Events = std::vector<std::string>;

TEST(KeyRangeBar, PressesByPlace) {
    struct Case {
        int x;
        bool contextual;
        bool taken;
        bool right;
        Events events;
    };
    // The grab boxes are x 0..32 and 303..335. A contextual press raises Pop even inside a box, as
    // at x 10.
    const Case cases[] = {
        {0, false, true, false, {}},     {32, false, true, false, {}},  // x 31, 32 grab although hover ends at 30
        {33, false, false, false, {"Click"}}, {302, false, false, false, {"Click"}},
        {303, false, true, true, {}},    {335, false, true, true, {}},
        {336, false, false, false, {"Click"}}, {10, true, false, false, {"Pop"}},
    };
    for (const Case& c : cases) {
        KeyBar bar;
        bar.Set_Zone(40, 80);
        EXPECT_EQ(bar.press(c.x, c.contextual), c.taken) << c.x;
        EXPECT_EQ(bar.events, c.events) << c.x;
        if (c.taken) {
            EXPECT_EQ(bar.Rone, c.right) << c.x;
            // BackValue holds the grabbed end's value at the press, the base for the drag that
            // follows.
            EXPECT_EQ(bar.BackValue, c.right ? 80 : 40) << c.x;
        }
    }
}

TEST(KeyRangeBar, DraggedLowEndStopsAtTheHighEnd) {
    KeyBar bar;
    bar.Set_Zone(60, 64);
    ASSERT_TRUE(bar.press(10, false));
    // Each value is 60 + (x - 10): 14 gives 64, which may equal the high end, while 30 gives 80.
    for (const int x : {11, 11, 12, 14, 30, 40, 13, 12}) bar.drag(x);
    // 11 twice reports once; 30 and 40 would cross 64 and are dropped; coming back follows again.
    EXPECT_EQ(bar.events, (Events{"L61", "L62", "L64", "L63", "L62"}));
    EXPECT_EQ(bar.KeyL, 62);
    EXPECT_EQ(bar.KeyR, 64);
}

TEST(KeyRangeBar, JumpPastTheOtherEndLeavesTheGrabbedEndWhereItWas) {
    KeyBar bar;
    bar.Set_Zone(60, 64);
    ASSERT_TRUE(bar.press(10, false));
    bar.drag(12);
    // 60 + 6 = 66 is past 64. The step is dropped whole, not cut to 64.
    bar.drag(16);
    EXPECT_EQ(bar.events, (Events{"L62"}));
    EXPECT_EQ(bar.KeyL, 62);
}

TEST(KeyRangeBar, DraggedHighEndStopsAtTheLowEndAndAtTheKeyboardEnds) {
    KeyBar bar;
    bar.Set_Zone(60, 125);
    ASSERT_TRUE(bar.press(320, false));
    for (const int x : {330, 260, 250, 200, 255}) bar.drag(x);
    // From 125 at x 320, 330 gives 135, which is cut to 127, and 260 gives 65. The keyboard's end
    // cuts a value, while the other end of the range refuses it.
    EXPECT_EQ(bar.events, (Events{"R127", "R65", "R60"}));  // 55 and 5 would cross 60
    EXPECT_EQ(bar.KeyR, 60);
}

TEST(KeyRangeBar, EachGrabStartsItsDragAfresh) {
    KeyBar bar;
    bar.Set_Zone(60, 64);
    ASSERT_TRUE(bar.press(10, false));
    bar.drag(16);  // 66 is refused for crossing
    bar.Set_Zone(60, 70);  // the window widens the range
    ASSERT_TRUE(bar.press(10, false));
    // If the last value worked out were kept from the first drag, 66 would look like a repeat and
    // go unreported.
    bar.drag(16);  // 66 now fits and is reported, though the last drag refused it
    bar.drag(16);
    EXPECT_EQ(bar.events, (Events{"L66"}));
    EXPECT_EQ(bar.KeyL, 66);
    // A grab that is not moved reports nothing.
    bar.events.clear();
    ASSERT_TRUE(bar.press(320, false));
    bar.drag(320);
    EXPECT_TRUE(bar.events.empty());
}

TEST(KeyRangeBar, HoverZonesSayWhichBoxTheWheelSteps) {
    struct Case {
        int x;
        std::string box;
        BarCursor cursor;
        Events events;
    };
    // Hover boxes differ from grab boxes: 306 shows no resize cursor though grabs start at 303,
    // and 336 is in the hover box though a press there is a click.
    const Case cases[] = {
        {0, "L", BarCursor::ResizeEastWest, {"MoveL0,5"}},   {30, "L", BarCursor::ResizeEastWest, {"MoveL30,5"}},
        {31, "", BarCursor::Standard, {}},                   {306, "", BarCursor::Standard, {}},
        {307, "R", BarCursor::ResizeEastWest, {"MoveR307,5"}}, {337, "R", BarCursor::ResizeEastWest, {"MoveR337,5"}},
        {338, "", BarCursor::Standard, {}},
    };
    for (const Case& c : cases) {
        KeyBar bar;
        // Starting from "R" shows that a hover outside both boxes clears the choice.
        bar.LorR = "R";
        EXPECT_EQ(bar.hover(c.x, 5), c.cursor) << c.x;
        EXPECT_EQ(bar.LorR, c.box) << c.x;
        EXPECT_EQ(bar.events, c.events) << c.x;
    }
}

TEST(KeyRangeBar, WheelStepsTheHoveredEndWithinTheRange) {
    KeyBar bar;
    bar.Set_Zone(60, 61);
    bar.wheel(1);  // nothing hovered
    bar.hover(310, 0);
    // Raising the high end to 62 leaves the low end room for exactly two steps from 60.
    bar.wheel(1);
    bar.wheel(0);  // no change, no event
    bar.hover(5, 0);
    bar.wheel(1);
    bar.wheel(1);  // the ends may meet
    bar.wheel(1);  // but not cross
    bar.wheel(-1);
    EXPECT_EQ(bar.events, (Events{"MoveR310,0", "R62", "MoveL5,0", "L61", "L62", "L61"}));
    bar.Set_Zone(0, 10);
    bar.events.clear();
    bar.wheel(-1);  // held at 0: nothing changes, nothing is sent
    bar.Index = -1;
    bar.wheel(1);  // a bar at index -1 does not step
    EXPECT_TRUE(bar.events.empty());
    EXPECT_EQ(bar.KeyL, 0);
}

TEST(KeyRangeBar, KeysAreHeldToTheKeyboard) {
    KeyBar bar;
    bar.Set_Zone(-12, 200);
    EXPECT_EQ(bar.KeyL, 0);
    EXPECT_EQ(bar.KeyR, 127);
    // PutValue reports L0 although KeyL is already 0, so it does not wait for a change as drag and
    // wheel do. Its first argument is 0 for the low end and 1 for the high end; 2 is ignored.
    bar.PutValue(0, -3);
    bar.PutValue(1, 64);
    bar.PutValue(2, 5);
    EXPECT_EQ(bar.events, (Events{"L0", "R64"}));
    EXPECT_EQ(bar.KeyR, 64);
}

TEST(VelocityRangeBar, PressesByPlace) {
    struct Case {
        int y;
        bool contextual;
        bool taken;
        Events events;
    };
    // The top box is y 19..32 and the bottom box 130..145. A press between them does nothing,
    // while the key bar reports a click there.
    const Case cases[] = {
        {0, false, false, {"Click"}}, {18, false, false, {"Click"}}, {14, false, false, {"Click"}},
        {19, false, true, {}},        {32, false, true, {}},         {33, false, false, {}},
        {129, false, false, {}},      {130, false, true, {}},        {145, false, true, {}},
        {146, false, false, {}},      {25, true, false, {"Pop"}},
    };
    for (const Case& c : cases) {
        VelBar bar;
        EXPECT_EQ(bar.press(c.y, c.contextual), c.taken) << c.y;
        EXPECT_EQ(bar.events, c.events) << c.y;
    }
}

TEST(VelocityRangeBar, DragUpRaisesAndStopsAtTheOtherEndAndAtOne) {
    VelBar bar;
    bar.Set_Zone(10, 100);
    ASSERT_TRUE(bar.press(140, false));  // bottom box
    // y grows downward, so the value is 10 + (140 - y): 130 gives 20, and 160 gives -10, which is
    // held at 1.
    for (const int y : {139, 139, 130, 140, 160}) bar.drag(y);
    EXPECT_EQ(bar.events, (Events{"B11", "B20", "B10", "B1"}));
    EXPECT_EQ(bar.VelB, 1);
    bar.Set_Zone(10, 100);
    bar.events.clear();
    ASSERT_TRUE(bar.press(25, false));  // top box
    // From 100 at y 25, 0 gives 125 and 111 gives 14.
    for (const int y : {0, 120, 111}) bar.drag(y);
    EXPECT_EQ(bar.events, (Events{"T125", "T14"}));  // 5 would pass below the low end 10
    EXPECT_EQ(bar.VelT, 14);
}

// The wheel takes a velocity down to 0, below the drag's lowest of 1.
TEST(VelocityRangeBar, WheelReachesZero) {
    VelBar bar;
    bar.Set_Zone(2, 127);
    EXPECT_EQ(bar.hover(140), BarCursor::ResizeNorthSouth);
    bar.wheel(-1);
    bar.wheel(-1);
    bar.wheel(-1);  // held at 0
    bar.wheel(0);
    EXPECT_EQ(bar.VelB, 0);
    // y 14 picks the top end for the wheel, although a press there is a click.
    EXPECT_EQ(bar.hover(14), BarCursor::ResizeNorthSouth);
    bar.wheel(1);  // held at 127
    bar.wheel(-1);
    EXPECT_EQ(bar.events, (Events{"B1", "B0", "T126"}));
    EXPECT_EQ(bar.hover(60), BarCursor::Standard);
    EXPECT_EQ(bar.BorT, "");
}

TEST(VelocityRangeBar, BandAndTextPlaces) {
    // The pair is first row and height. Velocity v lies at row 128 - v, so 0..127 starts at row 1
    // and is 127 - 0 + 1 = 128 rows high.
    EXPECT_EQ(KeyboardBars::ZoneVelModel::band(0, 127), (KeyboardBars::ZoneVelModel::Band{1, 128}));
    EXPECT_EQ(KeyboardBars::ZoneVelModel::band(64, 64), (KeyboardBars::ZoneVelModel::Band{64, 1}));
    // A low end above the high end gives no band.
    EXPECT_EQ(KeyboardBars::ZoneVelModel::band(70, 60), std::nullopt);
    EXPECT_EQ(KeyboardBars::ZoneVelModel::valueTextX(1), 37);
    EXPECT_EQ(KeyboardBars::ZoneVelModel::valueTextX(2), 34);
    EXPECT_EQ(KeyboardBars::ZoneVelModel::valueTextX(3), 31);
    VelBar bar;
    // Both ends are cut to 0..127, so the low end may be 0 here although a drag stops at 1.
    bar.Set_Zone(-4, 999);
    EXPECT_EQ(bar.VelB, 0);
    EXPECT_EQ(bar.VelT, 127);
}

}  // namespace
