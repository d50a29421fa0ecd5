// The step slider group's canvas offscreen: the face it paints for a bar, an off step and a step
// outside the active range, and a wheel turn that changes the step but is passed on.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "../widget_events.h"
#include "widgets/steps/slider_group.h"

namespace {

using Widgets::SliderGroupClass;

class SliderGroupCanvasTest : public ::testing::Test {
protected:
    SliderGroupCanvasTest() {
        Widgets::SliderGroupModel& g = group.group();
        g.Min = -127;
        g.Max = 127;
        g.StepSize = 21;
        g.SliderWd = 13;
        group.setGeometry(0, 0, 1008, 271);
        host.show();
        group.ChangeCols(8);
    }

    QRgb at(int x, int y) const { return group.face().pixel(x, y) & 0xFFFFFF; }

    QWidget host;
    SliderGroupClass group{&host};
};

TEST_F(SliderGroupCanvasTest, TheFaceShowsBarsOffStepsAndTheDimmedRange) {
    group.SetValue(1, 64);
    group.SetValue(2, -128);
    group.SetToFrom(0, 1);
    const int bar = 1 * 21 + 4 + 6;
    EXPECT_EQ(at(bar, 100), group.ColorFore.rgb() & 0xFFFFFF);  // inside rows 69..135
    EXPECT_EQ(at(bar, 60), group.ColorBackG.rgb() & 0xFFFFFF);
    const int off = 2 * 21 + 4 + 6;
    EXPECT_EQ(at(off, 135), group.ColorGrid.rgb() & 0xFFFFFF);
    EXPECT_EQ(at(off, 100), group.ColorBackSel.rgb() & 0xFFFFFF);  // step 2 lies outside 0..1
    EXPECT_EQ(at(8 * 21, 10), group.ColorGrid2.rgb() & 0xFFFFFF);  // the heavier line every 8 steps
    EXPECT_EQ(group.width(), 168);
}

TEST_F(SliderGroupCanvasTest, StepsAddedAfterTheFaceWasRebuiltNarrowStillShow) {
    group.ChangeCols(4);
    group.Resized();  // the face is rebuilt while the control is four steps wide
    group.ChangeCols(10);
    group.SetValue(9, 64);
    EXPECT_EQ(at(9 * 21 + 4 + 6, 100), group.ColorFore.rgb() & 0xFFFFFF);
}

TEST(SliderGroupCanvas, StepsSetBeforeTheControlOpensAreOnItsFace) {
    QWidget host;
    SliderGroupClass group(&host);
    Widgets::SliderGroupModel& g = group.group();
    g.Min = -127;
    g.Max = 127;
    g.StepSize = 21;
    g.SliderWd = 13;
    group.setGeometry(0, 0, 1008, 271);
    group.ChangeCols(4);
    group.SetValue(2, -127);
    host.show();
    EXPECT_EQ(group.face().pixel(2 * 21 + 10, 200) & 0xFFFFFF, group.ColorFore.rgb() & 0xFFFFFF);
}

TEST_F(SliderGroupCanvasTest, AWheelTurnStepsTheValueAndIsPassedOn) {
    std::vector<std::int64_t> values;
    group.ValueChanged = [&](int, std::int64_t v) { values.push_back(v); };
    EXPECT_FALSE(widget_events::wheel(group, {3 * 21 + 5, 50}, -120));
    EXPECT_EQ(values, std::vector<std::int64_t>{1});
    EXPECT_EQ(group.group().Value[3], 1);
}

}  // namespace
