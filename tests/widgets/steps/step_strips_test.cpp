// The step strips offscreen: a press on a light reports its cell, the arrow buttons report the press
// at once and the release with the button of the press, the lights' picture sets, the captions'
// cells and the widths that follow the number of steps.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <utility>
#include <vector>

#include "../widget_events.h"
#include "widgets/skin/skin.h"
#include "widgets/steps/step_strips.h"

namespace {

using Widgets::PatGridClass;
using Widgets::SlidButClass;
using Widgets::SlidLabClass;

// The strips sit on a host widget, take synthetic mouse events and are read back through their
// callbacks, pixels and widths. A press turns its x into a column by StepSize, held to the last
// column, and the callback's arguments are collected in a vector. layOut starts a strip 1008
// pixels wide and lets ChangeCols bring it to its columns, so StepSize has to be set before it: 8
// columns of 21 pixels give 168. The light states and the skin's pictures are read without a
// strip.
template <typename Strip>
void layOut(Strip& strip, int height, int cols) {
    strip.setGeometry(0, 0, 1008, height);
    strip.ChangeCols(cols);
}

// Column 5 covers x 105 to 125, so 5 * 21 + 20 is its last pixel and 5 * 21 its first; 167 is the
// last pixel of column 7.
TEST(StepStrips, APressOnALightReportsRowZeroAndItsColumnHeldToTheColumnsShown) {
    QWidget host;
    PatGridClass lights(&host);
    lights.lights().StepSize = 21;
    layOut(lights, 18, 8);
    std::vector<std::pair<int, int>> clicks;
    lights.Click = [&](int row, int col) { clicks.emplace_back(row, col); };
    widget_events::press(lights, {5 * 21 + 20, 17});
    widget_events::press(lights, {5 * 21, 2});
    widget_events::press(lights, {167, 9});
    lights.setGeometry(0, 0, 1008, 18);  // wider than its columns: a press past the last light
    // 900 / 21 would be column 42, but the wider geometry leaves the 8 columns as they are, so 7
    // is reported.
    widget_events::press(lights, {900, 9});
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{0, 5}, {0, 5}, {0, 7}, {0, 7}}));
}

TEST(StepStrips, LightsShowTheirStateFromTheFirstSetOrFromTheSecond) {
    Widgets::PatGridModel m;
    m.StepSize = 21;
    m.Cols = 8;
    EXPECT_EQ(m.pictureName(0, 3), "patLedNil");
    m.SetValue(0, 3, 1);
    EXPECT_EQ(m.pictureName(0, 3), "patLedGn");
    m.SetValue(0, 3, 2);
    EXPECT_EQ(m.pictureName(0, 3), "patLedOg");
    // With the column's flag set, state 2 goes from patLedOg to patLedYe and state 1 from patLedGn
    // to patLedOg, so patLedOg alone does not tell the state.
    m.FL[3] = true;
    EXPECT_EQ(m.pictureName(0, 3), "patLedYe");
    m.SetValue(0, 3, 1);
    EXPECT_EQ(m.pictureName(0, 3), "patLedOg");
    m.SetValue(0, 3, 7);  // not a state: ignored
    EXPECT_EQ(m.pictureName(0, 3), "patLedOg");
    // Column 3 starts at 63 and its light one pixel further; 19 pixels wide, the light ends at 82,
    // before column 4 at 84.
    EXPECT_EQ(m.lightLeft(3), 64);
    EXPECT_EQ(m.lightTop(0), 1);
}

TEST(StepStrips, ArrowButtonsReportThePressAndTheReleaseOfThePressedButton) {
    QWidget host;
    SlidButClass down(&host, 1);
    down.buttons().StepSize = 21;
    layOut(down, 10, 8);
    std::vector<int> clicks;
    std::vector<int> ups;
    down.Click = [&](int step) { clicks.push_back(step); };
    down.MouseUpAct = [&](int step) { ups.push_back(step); };
    widget_events::press(down, {2 * 21 + 6, 4});
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_TRUE(ups.empty());
    // An x of 600 would be held to step 7; the 2 expected below shows that the step is kept from
    // the press.
    widget_events::release(down, {600, 90});  // far outside the strip
    widget_events::press(down, {5000, 4});    // right of the last arrow: the last one
    widget_events::release(down, {5000, 4});
    EXPECT_EQ(clicks, (std::vector<int>{2, 7}));
    EXPECT_EQ(ups, (std::vector<int>{2, 7}));
    EXPECT_EQ(down.buttons().pictureName(true), "ArrOrangDnB");
}

TEST(StepStrips, ACaptionIsWhiteInItsOwnCellAndAnEmptyOneLeavesTheCellBlack) {
    QWidget host;
    SlidLabClass labels(&host);
    labels.labels().StepSize = 21;
    labels.setGeometry(0, 0, 1008, 14);
    labels.show();
    labels.ChangeCols(8);
    labels.SetCaption(4, QStringLiteral("88"));
    labels.SetCaption(6, QString());
    const QImage face = labels.face().convertToFormat(QImage::Format_RGB32);
    // Counts pixels brighter than 200 of 255 from x0 up to, but not including, x1; fainter edge
    // pixels of the letters don't count.
    auto whiteIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < 14; ++y) {
            for (int x = x0; x < x1; ++x) n += qGray(face.pixel(x, y)) > 200 ? 1 : 0;
        }
        return n;
    };
    // Cell 4 starts at 4 * 21 = 84. The range from 100 takes in cell 6 (126 to 146), which checks
    // the empty caption too.
    EXPECT_GT(whiteIn(84, 100), 0);
    EXPECT_EQ(whiteIn(0, 84), 0);
    EXPECT_EQ(whiteIn(100, 168), 0);
    EXPECT_EQ(labels.width(), 168);
}

TEST(StepStrips, TheSkinPaintsTheEightStepPictures) {
    for (const char* name : {"patLedNil", "patLedGn", "patLedOg", "patLedYe"}) {
        const QImage& light = Skin::picture(name);
        EXPECT_EQ(Skin::naturalSize(light), QSize(19, 16)) << name;
        EXPECT_GT(widget_events::colourCount(light), 2u) << name;
    }
    for (const char* name : {"ArrOrangUp", "ArrOrangUpB", "ArrOrangDn", "ArrOrangDnB"}) {
        const QImage& arrow = Skin::picture(name);
        EXPECT_EQ(Skin::naturalSize(arrow), QSize(13, 10)) << name;
        EXPECT_GT(widget_events::colourCount(arrow), 2u) << name;
    }
    EXPECT_NE(Skin::picture("patLedGn"), Skin::picture("patLedOg"));
}

TEST(StepStrips, EveryStripTakesTheWidthOfItsSteps) {
    QWidget host;
    PatGridClass lights(&host);
    SlidButClass up(&host, 0);
    SlidLabClass labels(&host);
    lights.lights().StepSize = 21;
    up.buttons().StepSize = 21;
    labels.labels().StepSize = 21;
    layOut(lights, 18, 8);
    layOut(up, 10, 8);
    layOut(labels, 14, 8);
    EXPECT_EQ(lights.width(), 168);
    EXPECT_EQ(up.width(), 168);
    EXPECT_EQ(labels.width(), 168);
}

}  // namespace
