// The step slider group's arithmetic at the step editor's settings (271 pixels high, -127..127,
// 21 pixels a step, bars 13 wide): the bar of a value, the value of a drag row, slider and
// free-hand drags, the wheel with the preferences' direction, the active range and unipolar bars.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/objects/edit_state.h"
#include "widgets/steps/slider_group_model.h"

namespace {

using Widgets::SliderGroupModel;

class SliderGroupModelTest : public ::testing::Test {
protected:
    SliderGroupModelTest() {
        g.Width = 1008;
        g.Height = 271;
        g.Min = -127;
        g.Max = 127;
        g.StepSize = 21;
        g.SliderWd = 13;
        g.Cols = 16;
        g.Initialize();
        g.ValueChanged = [this](int step, std::int64_t v) {
            events.push_back(std::to_string(step) + "=" + std::to_string(v));
        };
        g.paintStep = [this](int step) { painted.push_back(step); };
    }

    SliderGroupModel g;
    std::vector<std::string> events;
    std::vector<int> painted;
};

TEST_F(SliderGroupModelTest, BipolarBarsGrowFromTheMiddleByTheScale) {
    struct Case {
        std::int64_t value;
        bool bar;
        int top;
        int height;
    };
    // The middle of 271 rows is 135.5: a bar upward ends at row 135, one downward starts at row 136.
    const Case cases[] = {{0, false, 0, 0},    {1, true, 135, 1},   {2, true, 135, 1},  {-1, true, 136, 1},
                          {64, true, 69, 67},  {127, true, 2, 134}, {-127, true, 136, 135},
                          {-64, true, 136, 68}};
    for (const Case& c : cases) {
        g.Value[3] = c.value;
        const SliderGroupModel::StepLook look = g.stepLook(3);
        EXPECT_EQ(look.hasBar, c.bar) << c.value;
        EXPECT_FALSE(look.off) << c.value;
        if (c.bar) {
            EXPECT_EQ(look.barTop, c.top) << c.value;
            EXPECT_EQ(look.barHeight, c.height) << c.value;
        }
        EXPECT_EQ(look.left, 3 * 21 + 4);
        EXPECT_EQ(look.width, 13);
    }
}

TEST_F(SliderGroupModelTest, AStepBelowMinIsOffAndIncrementBringsItToMin) {
    g.SetValue(2, -128);
    const SliderGroupModel::StepLook look = g.stepLook(2);
    EXPECT_TRUE(look.off);
    EXPECT_FALSE(look.hasBar);
    EXPECT_EQ(look.offLineY, 135);
    EXPECT_EQ(g.Value[2], -128);  // SetValue stores without a clamp and raises nothing
    EXPECT_TRUE(events.empty());

    g.Increment(2, 1);
    g.SetValue(5, -128);
    g.Increment(5, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"2=-127", "5=-127"}));
}

TEST_F(SliderGroupModelTest, DragRowsGiveValuesHeldToTheRange) {
    const std::pair<int, std::int64_t> rows[] = {{0, 127}, {1, 126}, {135, 0}, {270, -127}, {-50, 127}, {400, -127}};
    for (const auto& [y, v] : rows) EXPECT_EQ(g.valueAtRow(y), v) << y;
}

TEST_F(SliderGroupModelTest, SliderModeEditsTheStepOfThePressFreeHandTheStepUnderThePointer) {
    g.MouseDown(2 * 21 + 5, 100);
    EXPECT_TRUE(events.empty());  // a press alone changes nothing
    g.MouseDrag(9 * 21, 0);        // wanders sideways: still step 2
    g.MouseDrag(9 * 21, 0);        // the same value again: no event
    EXPECT_EQ(events, (std::vector<std::string>{"2=127"}));

    events.clear();
    g.grmode = 1;
    g.Value.fill(5);
    g.MouseDown(0, 0);
    g.MouseDrag(0, 135);
    g.MouseDrag(1 * 21 + 3, 135);
    g.MouseDrag(2 * 21 + 3, 270);
    g.MouseDrag(5000, -10);  // past the right edge: the last step shown
    EXPECT_EQ(events, (std::vector<std::string>{"0=0", "1=0", "2=-127", "15=127"}));
}

TEST_F(SliderGroupModelTest, TheWheelStepsByOneInThePreferredDirectionAndAlwaysReports) {
    g.Value[1] = 127;
    g.MouseWheel(1 * 21 + 2, 120);   // toward the user: +1, held at Max, still reported
    g.MouseWheel(1 * 21 + 2, -120);  // away: -1
    g.MouseWheel(1 * 21 + 2, 0);     // no vertical turn: nothing
    editState().Pref_Control[0] = -1;
    g.MouseWheel(4 * 21, 120);
    g.MouseWheel(3000, 120);  // beyond the steps shown: the last one
    EXPECT_EQ(events, (std::vector<std::string>{"1=127", "1=126", "4=-1", "15=-1"}));
}

TEST_F(SliderGroupModelTest, MovesReportTheStepUnderThePointerEveryTime) {
    std::vector<int> moved;
    g.MouseMoveAct = [&](int step) { moved.push_back(step); };
    g.MouseMove(30, 5);
    g.MouseMove(31, 5);
    g.MouseMove(-4, 5);
    g.MouseMove(900, 5);
    EXPECT_EQ(moved, (std::vector<int>{1, 1, 0, 15}));
}

TEST_F(SliderGroupModelTest, TheActiveRangeDimsOtherStepsAndChangeColsResetsItAfterPainting) {
    g.SetToFrom(4, 11);
    EXPECT_TRUE(g.stepLook(3).dimmed);
    EXPECT_FALSE(g.stepLook(4).dimmed);
    EXPECT_FALSE(g.stepLook(11).dimmed);
    EXPECT_TRUE(g.stepLook(12).dimmed);

    std::vector<bool> dimmedWhilePainting;
    g.paintStep = [&](int step) { dimmedWhilePainting.push_back(g.stepLook(step).dimmed); };
    int width = 0;
    g.setWidth = [&](int w) { width = w; };
    g.ChangeCols(16);
    EXPECT_EQ(dimmedWhilePainting.size(), 16u);
    EXPECT_TRUE(dimmedWhilePainting[0]);  // painted with the range set before the call
    EXPECT_EQ(width, 336);
    EXPECT_EQ(g.X_From, 0);
    EXPECT_EQ(g.X_To, 15);
}

TEST_F(SliderGroupModelTest, UnipolarBarsGrowFromTheBottomFramedAndUndimmed) {
    g.Min = 0;
    g.Max = 100;
    g.Height = 100;
    g.Resized();
    g.SetToFrom(4, 11);
    g.Value[0] = 50;
    const SliderGroupModel::StepLook look = g.stepLook(0);
    EXPECT_TRUE(look.hasBar);
    EXPECT_TRUE(look.framed);
    EXPECT_FALSE(look.dimmed);
    EXPECT_EQ(look.barTop, 50);
    EXPECT_EQ(look.barHeight, 50);
    g.Value[0] = 0;
    EXPECT_FALSE(g.stepLook(0).hasBar);
}

}  // namespace
