// The host canvas of one parameter control: it takes the control's size, hands pointer and wheel
// to the control in the coordinates of the control's page, and paints only while it is shown.

#include "widgets/controls/parameter_host_canvas.h"

#include "parameter_widget_fixture.h"
#include "widget_events.h"

namespace parameter_widget_test {
namespace {

using namespace widget_events;

using HostCanvasTest = ParameterWidgetTest;

// A vertical slider 130 high that keeps its page place (120, 40): its strip of 100 pixels starts
// 14 pixels down the canvas, so canvas positions reach it only once Left and Top are added.
TEST_F(HostCanvasTest, DragReachesTheControlInItsPageCoordinates) {
    StSVirPRGCont slider;
    setUpLayerControl(slider, StSVirPRGCont::kSliderV, 120, 40, 40, 130, 0, 57);
    StsVirCan canvas;
    canvas.Initialize(slider, 0, 0);
    EXPECT_EQ(canvas.size(), QSize(40, 130));

    press(canvas, {20, 40});
    drag(canvas, {20, 14 + 21});
    drag(canvas, {20, 14 + 40});
    drag(canvas, {20, 400});
    release(canvas, {20, 400});
    EXPECT_EQ(page.edits, (std::vector<int>{57, 38, 0}));
}

TEST_F(HostCanvasTest, DeclinedPressGetsNoDragAndWheelIsAlwaysTaken) {
    StSVirPRGCont knob;
    setUpLayerControl(knob, StSVirPRGCont::kKnob, 30, 30, 60, 80, 0, 127, 33);
    knob.mValue = 10;
    StsVirCan canvas;
    canvas.Initialize(knob, 0, 0);

    press(canvas, {30, 30}, Qt::RightButton);  // the control runs its right-click and declines
    drag(canvas, {30, 5});
    release(canvas, {30, 5});
    EXPECT_EQ(page.rightClicks, (std::vector<int>{33}));
    EXPECT_TRUE(page.edits.empty());

    EXPECT_TRUE(wheel(canvas, {3, 3}, -120));
    EXPECT_TRUE(wheel(canvas, {3, 3}, 120));
    EXPECT_EQ(page.edits, (std::vector<int>{11, 10}));

    hover(canvas, {7, 9});
    EXPECT_EQ(QPoint(canvas.msX, canvas.msY), QPoint(7, 9));
}

TEST_F(HostCanvasTest, ReinitialisingSwitchesControlAndSize) {
    StSVirPRGCont small, large;
    setUpLayerControl(small, StSVirPRGCont::kKnob, 0, 0, 60, 80, 0, 127);
    setUpLayerControl(large, StSVirPRGCont::kSliderV, 10, 10, 40, 130, 0, 57);
    StsVirCan canvas;
    canvas.Initialize(small, 3, 1);
    canvas.Initialize(large, 4, 2);
    EXPECT_EQ(canvas.STSC, &large);
    EXPECT_EQ(canvas.size(), QSize(40, 130));
    EXPECT_EQ(std::pair(canvas.CH, canvas.LR), std::pair(4, 2));
}

// Without a control nothing happens; while hidden a paint does not ask the control for its picture.
TEST_F(HostCanvasTest, EmptyOrHiddenCanvasLeavesTheControlAlone) {
    StsVirCan empty;
    empty.resize(20, 20);
    press(empty, {5, 5});
    drag(empty, {5, 9});
    release(empty, {5, 9});
    EXPECT_TRUE(wheel(empty, {5, 5}, 120));
    empty.grab();

    StSVirPRGCont knob;
    setUpLayerControl(knob, StSVirPRGCont::kKnob, 0, 0, 60, 80, 0, 127, 10);
    page.layerValues[{0, 0, 10}] = 99;
    StsVirCan canvas;
    canvas.Initialize(knob, 0, 0);
    canvas.grab();
    EXPECT_NE(knob.nValue, 99);
}

TEST_F(HostCanvasTest, ScreenshotShowsTheControl) {
    StSVirPRGCont knob;
    setUpLayerControl(knob, StSVirPRGCont::kKnob, 200, 100, 60, 80, 0, 127, 10);
    page.layerValues[{0, 0, 10}] = 99;
    QWidget window;
    window.resize(100, 100);
    StsVirCan canvas(&window);
    canvas.Initialize(knob, 0, 0);
    window.show();
    const QImage image = canvas.grab().toImage();
    image.save("/tmp/parameter_host_canvas.png");
    EXPECT_EQ(image.size(), QSize(60, 80));
    EXPECT_GT(colourCount(image), 10U);
    EXPECT_EQ(knob.nValue, 99);
}

}  // namespace
}  // namespace parameter_widget_test
