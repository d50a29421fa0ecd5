// Set-up and geometry of a layer parameter control: what Init and SetMinMax give each type, the knob
// frame and angle, slider travel (guarded where the range or the track is empty), the LED cell, and
// the value picker's placement.

#include <gtest/gtest.h>

#include "widgets/paramcontrols/layer_control_fixture.h"

namespace layer_control_geometry_test {
namespace {

using layer_control_fixture::RecordingControl;
using namespace ParamControls;

// Uses the default Look and does not call Init, so a test decides whether to go through Init,
// SetMinMax or both.
RecordingControl ofType(int type, int w = 100, int h = 200) {
    RecordingControl c;
    c.CntType = type;
    c.w = w;
    c.h = h;
    return c;
}

TEST(LayerControlSetup, InitLaysOutEachType) {
    RecordingControl led = ofType(kLed, 60);
    // SetMinMax alone already forces the LED to 0..1, before any Init.
    led.SetMinMax(5, 9);
    EXPECT_EQ(led.Min, 0);
    EXPECT_EQ(led.Max, 1);
    led.Init(false);
    EXPECT_EQ(led.KnTop, 15);
    EXPECT_EQ(led.KnLeft, 30);  // the LED's left edge at the middle
    EXPECT_EQ(led.nValue, LayerControlModel::kNoConfirmedValue);
    EXPECT_EQ(led.LayParCntFontSize, 11);
    led.Align = 1;
    // Init can be run again on the same control and replaces the earlier layout: the left edge
    // goes from 30 to 46 and the top from 15 to 4.
    led.Init(true);
    EXPECT_EQ(led.KnLeft, 60 - 14);
    EXPECT_EQ(led.KnTop, 4);
    EXPECT_EQ(led.LayParCntFontSize, 10);

    RecordingControl knob = ofType(kKnob, 71);
    knob.HasBevel = true;
    knob.ValueLabWidth = 40;
    knob.Init(false);
    // The knob is 50 pixels wide and centred: (71 - 50) / 2 = 10.5, and the half pixel is dropped.
    EXPECT_EQ(knob.KnLeft, 10);
    EXPECT_EQ(knob.LabP.kind, LabPicture::Bevel);
    EXPECT_EQ(knob.LabP.h, 14);

    RecordingControl field = ofType(kValueField);
    field.ValueLabWidth = 60;
    field.Init(false);
    EXPECT_EQ(field.LabP.kind, LabPicture::BevelWithArrow);
    EXPECT_EQ(field.LabP.w, 60);
    EXPECT_EQ(field.LabP.h, 18);

    RecordingControl drag = ofType(kDragField);
    drag.ValueLabWidth = 40;
    drag.Init(false);
    EXPECT_EQ(drag.LabP.kind, LabPicture::Black);
    EXPECT_EQ(drag.KnLeft, 30);
    EXPECT_EQ(drag.KnTop, 13);
    // The remaining members of the Look keep their defaults, so the top of the drag field, 0
    // instead of 13, is the one thing changed here.
    RecordingControl grouped(Look{.dragFieldTop = 0});
    grouped.CntType = kDragField;
    grouped.Init(false);
    EXPECT_EQ(grouped.KnTop, 0);
}

TEST(LayerControlSetup, VerticalSliderTravel) {
    RecordingControl c = ofType(kSliderV, 40, 200);
    // SetMinMax works out the track without Init: 200 - 16 = 184 pixels, less 43, leaves 141 of
    // travel. With 141 as Max, one pixel is one value.
    c.SetMinMax(0, 141);
    EXPECT_EQ(c.SliderZone, 184);
    EXPECT_FLOAT_EQ(c.Range, 1.0F);  // 141 pixels of travel
    // The pointer is taken to be 20 pixels below the thumb's top edge. At y = 21 that edge is at
    // 1, the upper end of the travel, which stands for Max.
    EXPECT_EQ(c.GetValueV(21), 141);
    c.mValue = 141;
    EXPECT_DOUBLE_EQ(c.thumbTopV(), 1.0);
    c.mValue = 0;
    EXPECT_DOUBLE_EQ(c.thumbTopV(), 142.0);
}

// An empty range or a track without travel never divides by zero: frame 0, thumb at the start.
TEST(LayerControlSetup, EmptyRangesAndShortTracksAreGuarded) {
    RecordingControl knob = ofType(kKnob);
    knob.SetMinMax(5, 5);
    knob.mValue = 5;
    EXPECT_EQ(knob.knobFrame(), 0);
    EXPECT_EQ(knob.GetValueK(0, 100), 0);

    RecordingControl slider = ofType(kSliderH);
    // 40 pixels are fewer than the 43 that are not travel, so the travel would be -3. Even a value
    // of 100 leaves the thumb at the start.
    slider.SliderSize = 40;
    slider.SetMinMax(0, 127);
    slider.mValue = 100;
    EXPECT_DOUBLE_EQ(slider.thumbLeftH(), 1.0);
    EXPECT_EQ(slider.GetValueH(30), 0);

    // Here the track is 30 - 16 = 14 pixels, again too short for any travel.
    RecordingControl flat = ofType(kSliderV, 40, 30);
    flat.SetMinMax(0, 127);
    flat.mValue = 64;
    EXPECT_DOUBLE_EQ(flat.thumbTopV(), 1.0);
}

TEST(LayerControlSetup, KnobFramesAndAngles) {
    RecordingControl c = ofType(kKnob, 100);
    c.SetMinMax(0, 127);
    // The knob has frames 0 to 64. The middle value shows that the fraction is dropped: 64 * 64 /
    // 127 = 32.25 gives frame 32.
    for (const auto& [value, frame] : {std::pair{0, 0}, {127, 64}, {64, 32}}) {
        c.mValue = value;
        EXPECT_EQ(c.knobFrame(), frame) << value;
    }
    // With a range of 290 one value is one degree. Angles run clockwise from straight below and
    // the scale begins 35 degrees in: left is 90 - 35 = 55, above is 180 - 35 = 145 and right is
    // 270 - 35 = 235. Straight below falls before the start and is held at 0.
    c.SetMinMax(0, 290);
    const int centre = 50;
    EXPECT_EQ(c.GetValueK(centre, 90), 0);         // straight below
    EXPECT_EQ(c.GetValueK(centre, 10), 145);       // straight above
    EXPECT_EQ(c.GetValueK(10, centre), 55);        // straight left
    EXPECT_EQ(c.GetValueK(90, centre), 235);       // straight right
    EXPECT_EQ(c.GetValueK(centre, centre), 0);     // the centre
}

TEST(LayerControlSetup, LedCellOnlyForValuesWithAPicture) {
    RecordingControl c = ofType(kLed);
    for (const int v : {0, 1, 2}) {
        c.mValue = v;
        // An optional equals a plain number only when it holds one, so this also proves that a
        // cell was returned.
        EXPECT_EQ(c.ledCell(), v);
    }
    for (const int v : {-1, 3, 1000}) {
        c.mValue = v;
        EXPECT_FALSE(c.ledCell().has_value()) << v;
    }
}

TEST(LayerControlSetup, PickerPlacementBesideTheControl) {
    RecordingControl knob = ofType(kKnob);
    knob.ValueLabWidth = 50;
    const auto at = knob.pickerPlacement(100, 200, 30, 40);
    // Ends the test before an empty optional could be dereferenced below.
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->width, 90);
    EXPECT_EQ(at->left, 170);
    EXPECT_EQ(at->top, 240);
    EXPECT_FALSE(ofType(kLed).pickerPlacement(100, 200, 30, 40).has_value());
}

}  // namespace
}  // namespace layer_control_geometry_test
