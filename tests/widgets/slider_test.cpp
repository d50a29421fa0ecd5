// The thin slider and the wheel controls: value arithmetic of drags, steps, wheel and keys, the
// guards of unusable scales, and one offscreen picture each.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

#include "model/objects/edit_state.h"
#include "widgets/controls/thin_slider.h"
#include "widgets/controls/wheel_control.h"

namespace {

using Widgets::HSlider;
using Widgets::ParameterP;

class SliderTest : public ::testing::Test {
protected:
    SliderTest() { resetEditState(); }
    ~SliderTest() override { resetEditState(); }

    // A function-row slider: 130 x 12 when its bounds 133..251 are set.
    void makeFunctionRow(HSlider& s) {
        s.resize(130, 12);
        s.setMin(133);
        s.setMax(251);
        s.Change = [this](HSlider& slider, int v) { changes.push_back({v, slider.Value()}); };
    }

    struct Report {
        int argument;
        int valueDuringEvent;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> changes;
};

TEST_F(SliderTest, FunctionRowDragMapsPixelsToValues) {
    HSlider s;
    makeFunctionRow(s);
    EXPECT_FLOAT_EQ(s.Range, 1.0172414f);
    const struct {
        int x;
        int value;
    } cases[] = {{-40, 133}, {6, 133}, {7, 134}, {122, 250}, {123, 251}, {500, 251}};
    for (const auto& c : cases) {
        s.setValue(200);
        s.nValue = 0;
        s.Event_MouseDrag(c.x);
        EXPECT_EQ(s.Value(), c.value) << "x " << c.x;
    }
}

TEST_F(SliderTest, DragReportsBeforeStoringAndOnlyNewValues) {
    HSlider s;
    makeFunctionRow(s);
    s.setValue(133);
    s.Event_MouseDrag(7);
    s.Event_MouseDrag(7);
    s.Event_MouseWheel(1);  // 135, not a drag report
    s.Event_MouseDrag(7);   // back to the last drag report: nothing
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], (Report{134, 133}));
    EXPECT_EQ(changes[1], (Report{135, 135}));
    EXPECT_EQ(s.Value(), 135);

    HSlider zero;
    zero.resize(130, 12);
    zero.setMin(0);
    zero.setMax(100);
    bool reported = false;
    zero.Change = [&](HSlider&, int) { reported = true; };
    zero.Event_MouseDrag(2);  // onto 0, the value the drag report starts at
    EXPECT_FALSE(reported);
}

TEST_F(SliderTest, SettingValueClampsSilentlyAndStepsStayInBounds) {
    HSlider s;
    makeFunctionRow(s);
    s.setValue(300);
    EXPECT_EQ(s.Value(), 251);
    s.Increment(1);
    s.setValue(-5);
    EXPECT_EQ(s.Value(), 133);
    s.Increment(-1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, ContextualClickStepsTowardThePress) {
    HSlider s;
    makeFunctionRow(s);
    s.setValue(192);  // thumb at 59, reference point 65
    ASSERT_EQ(s.thumbLeft() + 6, 65);
    EXPECT_FALSE(s.Event_MouseDown(64, true));
    EXPECT_EQ(s.Value(), 191);
    s.setValue(192);
    EXPECT_FALSE(s.Event_MouseDown(65, true));
    EXPECT_EQ(s.Value(), 193);
    EXPECT_TRUE(s.Event_MouseDown(10, false));
    EXPECT_EQ(s.Value(), 193);
    EXPECT_EQ(changes, (std::vector<Report>{{191, 191}, {193, 193}}));
}

TEST_F(SliderTest, WheelFollowsTheDirectionPreference) {
    HSlider s;
    makeFunctionRow(s);
    ParameterP p;
    p.CntType = ParameterP::kModulation;
    p.Max = 127;
    p.Event_Open();
    p.SetValue(50);
    s.setValue(200);
    editState().Pref_Control[0] = -1;
    s.Event_MouseWheel(120);
    p.Event_MouseWheel(120);
    EXPECT_EQ(s.Value(), 199);
    EXPECT_EQ(p.Value, 49);
    editState().Pref_Control[0] = 1;
    s.Event_MouseWheel(-1);
    p.Event_MouseWheel(0);
    EXPECT_EQ(s.Value(), 198);
    EXPECT_EQ(p.Value, 49);
}

// Equal bounds, or a slider no wider than its travel margin, give a scale of zero or infinity: the
// thumb stays at the start and drags change nothing (before the guard the thumb position was an
// undefined conversion of inf or NaN to int).
TEST_F(SliderTest, UnusableScaleKeepsThumbAtStartAndIgnoresDrags) {
    const struct {
        int width, min, max;
    } cases[] = {{14, 0, 127}, {130, 5, 5}, {130, 9, 2}, {8, 0, 10}};
    for (const auto& c : cases) {
        HSlider s;
        s.resize(c.width, 12);
        s.setMin(c.min);
        s.setMax(c.max);
        s.setValue(c.max);
        const int before = s.Value();
        s.Event_MouseDrag(60);
        EXPECT_EQ(s.Value(), before) << c.width << " " << c.min << " " << c.max;
        EXPECT_EQ(s.thumbLeft(), 1);
        EXPECT_TRUE(s.grab().toImage().pixelColor(3, 5).isValid());
    }
}

TEST_F(SliderTest, PitchWheelOpensCentredAndDragsMapToBounds) {
    ParameterP p;
    p.CntType = ParameterP::kPitch;
    p.Max = 127;
    int events = 0;
    p.ValueChanged = [&](ParameterP&) { ++events; };
    p.Event_Open();
    EXPECT_EQ(p.size(), QSize(27, 150));
    EXPECT_EQ(p.Value, 64);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(p.Event_MouseDown());
    p.Event_MouseDrag(10);
    EXPECT_EQ(p.Value, 127);
    EXPECT_EQ(p.thumbTop(), 0);
    p.Event_MouseDrag(400);
    EXPECT_EQ(p.Value, 0);
    EXPECT_EQ(p.thumbTop(), 130);
    p.Event_MouseDrag(400);
    EXPECT_EQ(events, 2);
}

TEST_F(SliderTest, WheelControlSetValueAndKeys) {
    ParameterP p;
    p.CntType = ParameterP::kModulation;
    p.Max = 127;
    int events = 0;
    p.ValueChanged = [&](ParameterP&) { ++events; };
    p.Event_Open();
    p.SetValue(-1);
    EXPECT_EQ(p.Value, -1);
    EXPECT_EQ(p.mValue, -99);  // not shown
    p.SetValue(127);
    EXPECT_TRUE(p.Event_KeyDown(30));  // at the upper bound: handled, nothing moves
    EXPECT_EQ(p.Value, 127);
    EXPECT_TRUE(p.Event_KeyDown(31));
    EXPECT_EQ(p.Value, 126);
    EXPECT_FALSE(p.Event_KeyDown(65));
    EXPECT_EQ(events, 1);
    // A value above the bounds (a stale or foreign one) is held to the upper bound, so the thumb
    // stays in the well.
    p.SetValue(300);
    EXPECT_EQ(p.Value, 127);
    EXPECT_EQ(p.thumbTop(), 0);
}

// A step is judged by the value, not by the one last shown: after a foreign value below the range
// that the wheel did not show, a step up to the shown value still takes place.
TEST_F(SliderTest, WheelStepsFromAValueItDidNotShow) {
    ParameterP p;
    p.CntType = ParameterP::kModulation;
    p.Max = 127;
    int events = 0;
    p.ValueChanged = [&](ParameterP&) { ++events; };
    p.Event_Open();
    p.SetValue(0);
    p.SetValue(-1);
    EXPECT_EQ(p.mValue, 0);
    EXPECT_TRUE(p.Event_KeyDown(30));
    EXPECT_EQ(p.Value, 0);
    EXPECT_EQ(events, 1);
}

TEST_F(SliderTest, WheelWithEqualBoundsIgnoresDrags) {
    ParameterP p;
    p.CntType = ParameterP::kModulation;
    p.Min = 20;
    p.Max = 20;
    p.Event_Open();
    p.Event_MouseDrag(70);
    EXPECT_EQ(p.Value, 20);
    EXPECT_EQ(p.thumbTop(), 0);
    ParameterP other;
    other.CntType = 7;
    EXPECT_FALSE(other.Event_MouseDown());
}

TEST_F(SliderTest, Screenshots) {
    HSlider s;
    makeFunctionRow(s);
    s.setValue(190);
    const QImage slider = s.grab().toImage();
    slider.save("/tmp/zr5_thin_slider.png");
    EXPECT_EQ(slider.size(), QSize(130, 12));
    EXPECT_EQ(slider.pixelColor(0, 0), QColor(0x241F1C));
    EXPECT_EQ(slider.pixelColor(20, 0), QColor(0x463E40));
    EXPECT_EQ(slider.pixelColor(20, 11), QColor(0x76676B));
    EXPECT_NE(slider.pixelColor(s.thumbLeft() + 6, 5), QColor(0x241F1C));

    ParameterP p;
    p.CntType = ParameterP::kPitch;
    p.Max = 127;
    p.Event_Open();
    const QImage wheel = p.grab().toImage();
    wheel.save("/tmp/zr5_wheel.png");
    EXPECT_EQ(wheel.size(), QSize(27, 150));
    EXPECT_NE(wheel.pixelColor(13, p.thumbTop() + 10), wheel.pixelColor(13, 5));
}

}  // namespace
