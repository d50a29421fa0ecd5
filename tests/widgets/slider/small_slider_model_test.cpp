// The small grouped slider's arithmetic: pixels to values both ways, presses beside the thumb, drags,
// keys, the wheel, grouping, and the guards of an unusable scale.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "widgets/slider/small_slider_model.h"

namespace {

using Widgets::SmallSliderModel;
using Values = std::vector<std::int64_t>;

// The callbacks feed two lists: events keeps changes and group requests in the order they arrive,
// groups keeps the values of each group report. Sliders made in the same test share both lists.
class SmallSliderModelTest : public ::testing::Test {
protected:
    // A slider of 0..100 whose track is 108 pixels long (Range 1), recording its events.
    void make(SmallSliderModel& s, bool vertical, int index = -1) {
        // 0 lays the track along H, 1 along W. SetMinMax has to follow the sizes, since it works
        // out Range from the length set by then.
        s.CntType = vertical ? 0 : 1;
        s.W = vertical ? 16 : 108;
        s.H = vertical ? 108 : 16;
        // At -1 the slider stands alone and ignores the wheel; a test that steps by wheel passes
        // 0.
        s.Index = index;
        s.SetMinMax(0, 100);
        s.Change = [this](int v) { events.push_back("change " + std::to_string(v)); };
        s.SetGroups = [this] { events.push_back("groups"); };
        s.GroupChanged = [this](const Values& values) { groups.push_back(values); };
    }

    std::vector<std::string> events;
    std::vector<Values> groups;
};

TEST_F(SmallSliderModelTest, DragMapsPixelsToValuesWithinTheBounds) {
    SmallSliderModel v;
    make(v, true);
    SmallSliderModel h;
    make(h, false);
    ASSERT_FLOAT_EQ(v.Range, 1.0f);
    const struct {
        int pixel, vertical, horizontal;
    } cases[] = {{3, 100, 0}, {103, 0, 100}, {53, 50, 50}, {-40, 100, 0}, {400, 0, 100}};
    for (const auto& c : cases) {
        // A drag that lands on nValue is dropped, so a value outside the bounds lets each case
        // count by itself. Pixel 53 lies 50 past pixel 3, where the travel starts, hence 50 in
        // both orientations.
        v.nValue = -1;
        h.nValue = -1;
        v.MouseDrag(0, c.pixel);
        h.MouseDrag(c.pixel, 0);
        EXPECT_EQ(v.Value(), c.vertical) << "y " << c.pixel;
        EXPECT_EQ(h.Value(), c.horizontal) << "x " << c.pixel;
    }
    // Pixel 2 is one before the start of the travel, so the bare conversion runs one past the
    // bounds; the drags above end within them.
    EXPECT_EQ(v.GetValueV(2), 101) << "the caller limits the value";
    EXPECT_EQ(h.GetValueH(2), -1);
}

TEST_F(SmallSliderModelTest, ThumbPositionRunsFromMaxAtTheTopOrMinAtTheLeft) {
    SmallSliderModel v;
    make(v, true);
    SmallSliderModel h;
    make(h, false);
    v.SetValue(100);
    h.SetValue(100);
    EXPECT_EQ(v.trackPosition(), 1.0);
    EXPECT_EQ(h.trackPosition(), 101.0);
    v.SetValue(30);
    // A vertical slider counts from Max: 1 + (100 - 30) = 71.
    EXPECT_EQ(v.trackPosition(), 71.0);
}

TEST_F(SmallSliderModelTest, PressBesideTheThumbStepsTowardsThePress) {
    SmallSliderModel v;
    make(v, true);
    v.SetValue(50);  // thumb at 51..57
    const struct {
        int y;
        bool drags;
        int value;
    } cases[] = {
        {59, false, 49},  // 2 pixels below the thumb: down by one
        {52, true, 49},   // on the thumb (now at 52..58): a drag follows, nothing changes
        {10, false, 50},  // above: towards Max
    };
    for (const auto& c : cases) {
        EXPECT_EQ(v.MouseDown(5, c.y), c.drags) << "y " << c.y;
        EXPECT_EQ(v.Value(), c.value) << "y " << c.y;
    }
    // Checked before the horizontal slider is pressed, because its steps go into the same list.
    EXPECT_EQ(events, (std::vector<std::string>{"change 49", "change 50"}));

    SmallSliderModel h;
    make(h, false);
    h.SetValue(50);  // thumb at 51..57
    EXPECT_FALSE(h.MouseDown(20, 5));
    EXPECT_FALSE(h.MouseDown(90, 5));
    EXPECT_FALSE(h.MouseDown(90, 5));
    EXPECT_EQ(h.Value(), 51);
}

TEST_F(SmallSliderModelTest, PressOnTheThumbWithoutMovingChangesNothingButAsksForTheGroup) {
    SmallSliderModel v;
    make(v, true);
    v.GroupON = true;
    v.SetValue(50);
    EXPECT_TRUE(v.MouseDown(5, 53));
    EXPECT_EQ(events, (std::vector<std::string>{"groups"}));
    EXPECT_TRUE(groups.empty());
}

TEST_F(SmallSliderModelTest, DragStepsReportOnlyNewValuesAndTheShiftedGroup) {
    SmallSliderModel h;
    make(h, false);
    h.GroupON = true;
    // Replaces the recorder set by make(), so it must come after that call. HSMem holds the
    // group's values and HSMemX the slider's own value, both as they were at the press.
    h.SetGroups = [&h, this] {
        h.HSMem = {10, 20, 95};
        h.HSMemX = h.Value();
        events.push_back("groups");
    };
    h.SetValue(50);
    ASSERT_TRUE(h.MouseDown(53, 5));
    h.MouseDrag(58, 5);  // 55
    h.MouseDrag(58, 9);  // 55 again: nothing
    h.MouseDrag(53, 5);  // back to 50
    EXPECT_EQ(events, (std::vector<std::string>{"groups", "change 55", "change 50"}));
    // At 55 the shift is 55 - 50 = 5, giving 15, 25 and 100. Back at 50 it is 0 and the remembered
    // values return: the shift is measured from the press, not added up step by step.
    EXPECT_EQ(groups, (std::vector<Values>{{15, 25, 100}, {10, 20, 95}}));

    // nValue outlives the press: a new drag that lands on the last drag's value changes nothing.
    h.SetValue(70);
    ASSERT_TRUE(h.MouseDown(73, 5));
    h.MouseDrag(53, 5);
    EXPECT_EQ(h.Value(), 70);

    groups.clear();
    h.HSMem.clear();
    h.GroupChange();
    // An empty group still raises one report, with an empty list.
    EXPECT_EQ(groups, (std::vector<Values>{Values{}}));
}

TEST_F(SmallSliderModelTest, StepsNeverLeaveTheBoundsAndNeverGroup) {
    SmallSliderModel v;
    make(v, true, 0);
    v.GroupON = true;
    v.SetValue(100);
    v.Increment(+1);
    EXPECT_TRUE(events.empty());
    const struct {
        int key;
        int value;
    } keys[] = {{30, 99}, {28, 98}, {31, 99}, {29, 100}, {13, 100}};
    for (const auto& k : keys) {
        EXPECT_FALSE(v.KeyDown(k.key)) << "the key goes on";
        EXPECT_EQ(v.Value(), k.value) << "key " << k.key;
    }
    EXPECT_FALSE(v.MouseWheel(-3));
    EXPECT_FALSE(v.MouseWheel(0));
    EXPECT_EQ(v.Value(), 99);
    EXPECT_TRUE(groups.empty());

    v.SetValue(-5);
    EXPECT_EQ(v.Value(), 0);
    // Four key steps and one wheel step. Group requests would land in this list too, so the count
    // also shows that steps ask for no group although GroupON is set.
    EXPECT_EQ(events.size(), 5u) << "SetValue raises nothing";
}

TEST_F(SmallSliderModelTest, SingleSliderIgnoresTheWheel) {
    SmallSliderModel v;
    make(v, true);
    v.SetValue(40);
    EXPECT_FALSE(v.MouseWheel(1));
    EXPECT_EQ(v.Value(), 40);
    EXPECT_TRUE(events.empty());
}

TEST_F(SmallSliderModelTest, UnusableScaleKeepsTheThumbAtTheStart) {
    const struct {
        int length, lo, hi;
    } cases[] = {{108, 5, 5}, {108, 9, 2}, {8, 0, 100}, {3, 0, 100}, {0, 0, 100}};
    for (const auto& c : cases) {
        SmallSliderModel v;
        make(v, true);
        v.H = c.length;
        // make() has already set a Range of 1 for 108 pixels, so the bounds are given again once H
        // has changed.
        v.SetMinMax(c.lo, c.hi);
        v.SetValue(c.lo);
        EXPECT_EQ(v.Range, 0.0f);
        // With a usable scale the lower bound would sit at the bottom, at 101 for 108 pixels.
        EXPECT_EQ(v.trackPosition(), 1.0);
        v.MouseDrag(0, 50);
        EXPECT_EQ(v.Value(), c.lo) << "length " << c.length << ", " << c.lo << ".." << c.hi;
    }
}

}  // namespace
