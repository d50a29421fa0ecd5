// The template-kit control without a screen: value fields, the scaling of its value into bound
// layer parameters and what reaches their descriptors, stepping, the wheel, the range geometry, the
// positions of sliders and knob, and the presses, drags and releases of each type.

#include <gtest/gtest.h>

#include <climits>

#include "kit_control_fixture.h"
#include "model/objects/edit_state.h"
#include "ui/kit/kit_control_model.h"

namespace {

using namespace TemplateKit;
using kit_control_fixture::bind;
using kit_control_fixture::KitDescriptors;
using kit_control_fixture::LayerEdit;
using kit_control_fixture::RecordingKitEvents;

// A control of the given type and range, member 3 of its set, laid out with the initial values.
struct KitModel : KitControlModel {
    // Counts redraws without painting, so the model runs with no widget behind it.
    int redraws = 0;
    void reDraw(bool) override { ++redraws; }
};

struct KitModelTest : ::testing::Test {
    // Type and range are set before layOut, which derives the geometry from them. The value is not
    // reset, so a test that calls this twice carries the old value over, held to the new range.
    void make(int type, std::int64_t min, std::int64_t max) {
        kit.CntType = type;
        kit.Min = min;
        kit.Max = max;
        // Events report this index, and the wheel works only while it is set.
        kit.Index = 3;
        kit.events = &events;
        kit.layOut(false);
    }
    // Declared first, so the descriptors and the recording page are in place before the control is
    // built and go away after it.
    KitDescriptors descriptors;
    RecordingKitEvents events;
    KitModel kit;
};

TEST(KitValueField, ReadsNumbersAndTextsAndWritesThemBackAsTheyStand) {
    struct Case {
        ValueField field;
        std::int64_t number;
        std::string text;
    };
    // Reading skips leading blanks, takes a sign and stops at the first character that is not a
    // digit, so "  -40x" reads -40 and "abc" reads 0. Numbers too large for 64 bits end at the
    // limit instead of wrapping.
    const Case cases[] = {
        {{}, 0, ""},
        {std::int64_t{-12}, -12, "-12"},
        {"127", 127, "127"},
        {"007", 7, "007"},
        {"  -40x", -40, "  -40x"},
        {"+5", 5, "+5"},
        {"abc", 0, "abc"},
        {"99999999999999999999", INT64_MAX, "99999999999999999999"},
        {"-99999999999999999999", INT64_MIN, "-99999999999999999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.field.number(), c.number) << c.text;
        EXPECT_EQ(c.field.text(), c.text);
    }
    // What counts is how the field was filled, not what it looks like: "1" stays a text even
    // though it reads as a number.
    EXPECT_TRUE(ValueField("1").isText());
    EXPECT_FALSE(ValueField(1).isText());
    EXPECT_TRUE(ValueField().empty());
}

TEST(KitValueField, TypeNamesAreThePanelsRows) {
    // The number at the head of each name equals its position in the list, so reordering the rows
    // would break the link between row and type.
    const auto names = controlTypeNames();
    ASSERT_EQ(names.size(), 6U);
    EXPECT_STREQ(names[0], "0 Panel Cnt");
    EXPECT_STREQ(names[1], "1 LED");
    EXPECT_STREQ(names[2], "2 Slider H");
    EXPECT_STREQ(names[3], "3 Knob");
    EXPECT_STREQ(names[4], "4 Slider V");
    EXPECT_STREQ(names[5], "5 Box Cnt");
}

TEST(KitScaling, RoundsToTheNearestValueAndReachesBothEnds) {
    struct Case {
        std::int64_t v, min, max, pMin, pMax, p;
    };
    // Rounding applies to the distance from pMin. Half of 0..127 is 63.5, rounded to 64; in the
    // reversed range the same 64 is taken from 127, which gives 63. Equal bounds give pMin
    // whatever the value, and a range from 10 down to 0 places 7 at three tenths, so 30.
    const Case cases[] = {
        {0, 0, 100, 0, 127, 0},      {50, 0, 100, 0, 127, 64},    {100, 0, 100, 0, 127, 127},
        {0, 0, 100, 127, 0, 127},    {50, 0, 100, 127, 0, 63},    {100, 0, 100, 127, 0, 0},
        {50, 0, 100, 10, 10, 10},    {64, 0, 127, 0, 127, 64},    {1, 0, 3, 0, 127, 42},
        {2, 0, 3, 0, 127, 85},       {0, -64, 63, 0, 127, 64},    {-64, -64, 63, 0, 127, 0},
        {5, 5, 5, 20, 127, 20},      {9, 5, 5, 20, 127, 20},      {7, 10, 0, 0, 100, 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaledValue(c.v, c.min, c.max, c.pMin, c.pMax), c.p)
            << c.v << " in " << c.min << ".." << c.max << " to " << c.pMin << ".." << c.pMax;
    }
    // Values far beyond an int, without overflow: no value is handed over.
    EXPECT_EQ(scaledValue(INT64_MAX, INT64_MIN, INT64_MAX, 0, INT64_MAX), std::nullopt);
    // The result would be one more than an int can hold, so none is returned rather than a wrapped
    // number.
    EXPECT_EQ(scaledValue(1, 0, 1, 0, std::int64_t{INT_MAX} + 1), std::nullopt);
}

TEST_F(KitModelTest, AValueReachesEveryActiveBindingScaledOnTheCurrentChannel) {
    make(kKnob, 0, 100);
    // The channel is not part of a binding; it is taken from the edit state, and every expected
    // edit carries the 5.
    editState().CUR_CHANNEL = 5;
    kit.PCount = 3;
    bind(kit, 0, 10, 0, 0, 127);
    // Text fields work like numbers here, and the limits are reversed, so this parameter falls
    // while the first one rises.
    bind(kit, 1, "20", 31, "127", "0");
    // Equal limits always send 10, wherever the control stands.
    bind(kit, 2, 30, 4, 10, 10);
    const std::pair<std::int64_t, std::vector<LayerEdit>> table[] = {
        {50, {{5, 0, 10, 64}, {5, 31, 20, 63}, {5, 4, 30, 10}}},
        {0, {{5, 0, 10, 0}, {5, 31, 20, 127}, {5, 4, 30, 10}}},
        {100, {{5, 0, 10, 127}, {5, 31, 20, 0}, {5, 4, 30, 10}}},
    };
    for (const auto& [v, edits] : table) {
        descriptors.page.edits.clear();
        events.log.clear();
        kit.ValueChanged(v);
        EXPECT_EQ(descriptors.page.edits, edits) << v;
        // One event is raised for the change, however many bindings it was sent to, and it carries
        // the control's own value, not a scaled one.
        EXPECT_EQ(events.log, std::vector<std::string>{"ValueChange 3 " + std::to_string(v)});
        EXPECT_EQ(kit.mValue, v);
    }
}

TEST_F(KitModelTest, BadBindingsAreSkippedAndTheGoodOnesAfterThemStillSent) {
    make(kSliderH, 0, 127);
    kit.PCount = 10;
    bind(kit, 0, 10, 0, 0, 127, 0);      // inactive
    bind(kit, 1, -1, 0, 0, 127);         // unbound
    bind(kit, 2, 1001, 0, 0, 127);       // beyond the layer table
    bind(kit, 3, "99999", 0, 0, 127);    // far beyond it
    bind(kit, 4, 11, 0, 0, 127);         // names no descriptor
    bind(kit, 5, 10, -1, 0, 127);        // no such layer
    bind(kit, 6, 10, 32, 0, 127);
    bind(kit, 7, 40, 1, 0, 127);         // beyond the descriptor's own 0..50: it ignores the value
    bind(kit, 8, 10, 2, 0, "x");         // PMax reads 0
    bind(kit, 9, 20, 3, 0, 127);
    kit.ValueChanged(100);
    // Of ten bindings two get through: entry 8 scales into 0..0 and sends 0, entry 9 sends 100
    // unchanged. The expected channel is 0, so a channel left at 5 by another test would fail
    // this.
    EXPECT_EQ(descriptors.page.edits, (std::vector<LayerEdit>{{0, 2, 10, 0}, {0, 3, 20, 100}}));
    // A count beyond the arrays reads the 401 entries and no more.
    kit.PCount = "100000";
    // Entry 400 is the last the arrays hold. The good entries before it send again as well, so
    // only the last edit is compared.
    bind(kit, 400, 30, 0, 0, 127);
    descriptors.page.edits.clear();
    kit.ValueChanged(127);
    // Asserted first because back() on an empty vector is undefined.
    ASSERT_FALSE(descriptors.page.edits.empty());
    EXPECT_EQ(descriptors.page.edits.back(), (LayerEdit{0, 0, 30, 127}));
}

TEST_F(KitModelTest, NoBindingsSendNothingButTheValueChangeIsRaised) {
    make(kBox, 0, 127);
    kit.ValueChanged(9);
    EXPECT_TRUE(descriptors.page.edits.empty());
    EXPECT_EQ(events.log, std::vector<std::string>{"ValueChange 3 9"});
}

TEST_F(KitModelTest, EqualBoundsSendEveryBindingItsMinimum) {
    // Minimum and maximum are equal, so the span is 0 and must not be divided by: each binding
    // gets its PMin, even when that is the larger limit, and the knob shows frame 0.
    make(kKnob, 7, 7);
    kit.PCount = 2;
    bind(kit, 0, 10, 0, 12, 127);
    bind(kit, 1, 20, 0, 127, 0);
    kit.ValueChanged(7);
    EXPECT_EQ(descriptors.page.edits, (std::vector<LayerEdit>{{0, 0, 10, 12}, {0, 0, 20, 127}}));
    EXPECT_EQ(kit.knobFrame(), 0);
}

TEST_F(KitModelTest, IncrementAndTheWheelStepWithinTheRange) {
    make(kKnob, 0, 3);
    kit.PCount = 1;
    // The limits match the control's range, so the values sent are the control's values one to
    // one.
    bind(kit, 0, 10, 0, 0, 3);
    editState().Pref_Control[0] = -1;  // reversed wheel direction
    // Only the sign of the wheel delta counts: -120 and -1 both raise the value by one, 0 does
    // nothing, and the next -120 reaches 3.
    kit.MouseWheel(-120);
    kit.MouseWheel(-1);
    kit.MouseWheel(0);
    kit.MouseWheel(-120);
    kit.MouseWheel(-120);  // at the top: nothing
    EXPECT_EQ(kit.mValue, 3);
    kit.MouseWheel(+120);
    EXPECT_EQ(kit.mValue, 2);
    // From 2 this would give -3. The step is refused as a whole, not shortened to end at 0.
    kit.Increment(-5);  // beyond the bottom: nothing
    kit.Increment(0);
    EXPECT_EQ(kit.mValue, 2);
    std::vector<int> sent;
    for (const auto& e : descriptors.page.edits) sent.push_back(e.value);
    // Each accepted step sent one edit; the refused ones sent nothing, not even the old value
    // again.
    EXPECT_EQ(sent, (std::vector<int>{1, 2, 3, 2}));
    // A control outside a set ignores the wheel.
    kit.Index.reset();
    EXPECT_FALSE(kit.MouseWheel(120));
    EXPECT_EQ(kit.mValue, 2);
}

TEST_F(KitModelTest, PutValueTakesValuesInTheRangeOnly) {
    make(kKnob, 10, 20);
    kit.PCount = 1;
    bind(kit, 0, 10, 0, 0, 100);
    // Values outside 10..20 are dropped, not moved to the nearest end, so only 15 is sent, scaled
    // to 50.
    kit.PutValue(9);
    kit.PutValue(21);
    kit.PutValue(15);
    EXPECT_EQ(descriptors.page.edits, (std::vector<LayerEdit>{{0, 0, 10, 50}}));
}

TEST_F(KitModelTest, LayoutAndRangeGeometryByType) {
    make(kKnob, 0, 127);
    EXPECT_EQ(kit.KnLeft, 4);
    EXPECT_FLOAT_EQ(kit.Range, 127.0F);
    // After a layout no value counts as shown.
    EXPECT_EQ(kit.nValue, kNoShownValue);

    make(kSliderV, 0, 100);
    EXPECT_EQ(kit.KnTop, 14);
    EXPECT_EQ(kit.KnLeft, 20);
    EXPECT_EQ(kit.SliderZone, 70);
    // The thumb's margins take 43 of the 70 pixels, which leaves 27 for the travel; the scale is
    // values per pixel.
    EXPECT_FLOAT_EQ(kit.Range, 100.0F / 27.0F);
    EXPECT_EQ(kit.Offset, 59 / 2 - 100 / 2);

    make(kSliderH, 0, 100);
    EXPECT_EQ(kit.SliderZone, 100);
    // The same 43 pixels are taken from the horizontal zone of 100, which leaves 57.
    EXPECT_FLOAT_EQ(kit.Range, 100.0F / 57.0F);
    // The track is 100 pixels long and ends at the control's right edge, so in a control 59 pixels
    // wide it starts at -41.
    EXPECT_EQ(kit.KnLeft, 59 - 100);
    EXPECT_EQ(kit.KnTop, 13);

    // An LED knows only off and on, so its layout replaces whatever range was set with 0..1.
    make(kLed, 5, 90);
    EXPECT_EQ(kit.Min.number(), 0);
    EXPECT_EQ(kit.Max.number(), 1);

    // A slider shorter than its thumb's margins keeps a finite scale over one pixel of travel.
    kit.SliderSize = 30;
    make(kSliderH, 0, 100);
    EXPECT_FLOAT_EQ(kit.Range, 100.0F);
    EXPECT_EQ(kit.GetValueH(20), 0);
    EXPECT_DOUBLE_EQ(kit.thumbOffset(), 0.0);
    // With equal bounds the thumb stays at the start instead of dividing by a span of 0.
    make(kSliderH, 8, 8);
    EXPECT_DOUBLE_EQ(kit.thumbOffset(), 0.0);

    // The value is held to the new range.
    kit.mValue = 500;
    make(kKnob, -10, 10);
    EXPECT_EQ(kit.mValue, 10);
}

TEST_F(KitModelTest, SliderPositionsGiveValuesFromTheirStartingEnd) {
    make(kSliderH, 0, 57);  // one value a pixel
    EXPECT_EQ(kit.GetValueH(20), 0);
    EXPECT_EQ(kit.GetValueH(21), 0);
    EXPECT_EQ(kit.GetValueH(22), 1);
    EXPECT_EQ(kit.GetValueH(78), 57);
    // Positions are relative to the track's start, and the result is not held to the range, so the
    // code that handles a drag has to limit it.
    EXPECT_EQ(kit.GetValueH(5), -15);
    make(kSliderV, 0, 27);
    // The vertical slider has its maximum at the top: 26 pixels further down the value has fallen
    // from 27 to 1.
    EXPECT_EQ(kit.GetValueV(21), 27);
    EXPECT_EQ(kit.GetValueV(47), 1);
}

TEST_F(KitModelTest, KnobAnglesRunClockwiseFromBelow) {
    // The travel covers 290 degrees and begins 35 degrees clockwise from straight down. The value
    // is the angle less 35: left is 90 degrees and gives 55, up is 180 and gives 145. Fractions
    // are cut off, so 261.6 gives 261.
    make(kKnob, 0, 290);  // one value a degree
    const int c = 59 / 2;
    // The centre has no angle and gives the minimum.
    EXPECT_EQ(kit.GetValueK(c, c), 0);
    EXPECT_EQ(kit.GetValueK(c, c + 10), 0);       // straight down lies in the gap
    EXPECT_EQ(kit.GetValueK(c - 10, c), 55);      // left
    EXPECT_EQ(kit.GetValueK(c, c - 10), 145);     // up
    EXPECT_EQ(kit.GetValueK(c + 10, c), 235);     // right
    EXPECT_EQ(kit.GetValueK(c + 10, c + 5), 261);   // down right: 296.6 degrees
    EXPECT_EQ(kit.GetValueK(c - 10, c - 5), 81);    // up left: 116.6 degrees
    EXPECT_EQ(kit.GetValueK(c + 2, c + 10), 290);   // 348.7 degrees: beyond the travel

    make(kKnob, 0, 127);
    kit.mValue = 0;
    EXPECT_EQ(kit.knobFrame(), 0);
    kit.mValue = 64;
    // The frames run from 0 to 64: 64 of 127 comes to 32.25 and shows frame 32.
    EXPECT_EQ(kit.knobFrame(), 32);
    kit.mValue = 127;
    EXPECT_EQ(kit.knobFrame(), 64);
}

TEST_F(KitModelTest, KnobByAngleDoesNotJumpAcrossTheGap) {
    // A 1 here turns the knob by the pointer's angle; a 0 turns it by the distance dragged.
    editState().Pref_Control[2] = 1;
    make(kKnob, 0, 290);
    const int c = 59 / 2;
    ASSERT_TRUE(kit.MouseDown(c + 10, c, PressKind::Plain));
    kit.MouseDrag(c + 2, c + 10);  // beyond the end: the maximum
    EXPECT_EQ(kit.mValue, 290);
    // This point lies in the gap near the start and would give 0. Without the refusal a small slip
    // past the end would throw the value from maximum to minimum.
    kit.MouseDrag(c - 2, c + 10);  // across the gap to the start: refused
    EXPECT_EQ(kit.mValue, 290);
    kit.MouseDrag(c, c - 10);
    EXPECT_EQ(kit.mValue, 145);
}

TEST_F(KitModelTest, KnobByDistanceStepsPerPixelsByItsMaximum) {
    editState().Pref_Control[2] = 0;
    // The smaller the maximum, the more pixels a step takes: one for 127, two for 50 and fifteen
    // for 10.
    for (const auto& [max, pixels] : {std::pair{127, 1}, {50, 2}, {10, 15}}) {
        make(kKnob, 0, max);
        kit.mValue = 5;
        ASSERT_TRUE(kit.MouseDown(30, 30, PressKind::Plain));
        // One pixel short of a step, so the value must not move yet.
        kit.MouseDrag(30, 30 - pixels + 1);
        EXPECT_EQ(kit.mValue, 5) << max;
        kit.MouseDrag(30, 30 - pixels);  // up
        EXPECT_EQ(kit.mValue, 6) << max;
        // Moving right raises the value as moving up does; twice the step distance adds two, from
        // 6 to 8.
        kit.MouseDrag(30 + 2 * pixels, 30 - pixels);  // and right
        EXPECT_EQ(kit.mValue, 8) << max;
        kit.MouseUp(30, 30);
    }
    // A press in the value strip drags nothing and its release asks for the value entry.
    events.log.clear();
    kit.MouseDown(30, 70, PressKind::Plain);
    kit.MouseDrag(30, 0);
    EXPECT_EQ(kit.mValue, 8);
    kit.MouseUp(30, 70);
    EXPECT_EQ(events.log, (std::vector<std::string>{"MouseIn 3", "Pop_Cnt 3"}));
}

TEST_F(KitModelTest, LedTogglesOnAClickInsideItsPictureOnly) {
    make(kLed, 0, 1);
    kit.PCount = 1;
    bind(kit, 0, 10, 0, 0, 127);
    // The LED of 19 x 13 sits at (29, 15).
    EXPECT_FALSE(kit.MouseDown(28, 20, PressKind::Plain));
    // The picture spans 29 to 48 across and 15 to 28 down, both ends included, so 28 and 49 just
    // miss it, as does 29 below.
    EXPECT_FALSE(kit.MouseDown(49, 20, PressKind::Plain));
    EXPECT_FALSE(kit.MouseDown(35, 29, PressKind::Plain));
    ASSERT_TRUE(kit.MouseDown(29, 15, PressKind::Plain));
    // The far corner still counts as inside, so this release toggles the LED.
    kit.MouseUp(48, 28);
    EXPECT_EQ(kit.mValue, 1);
    ASSERT_TRUE(kit.MouseDown(35, 20, PressKind::Plain));
    kit.MouseUp(35, 20);
    EXPECT_EQ(kit.mValue, 0);
    ASSERT_TRUE(kit.MouseDown(35, 20, PressKind::Plain));
    kit.MouseUp(5, 5);  // released outside: no change
    EXPECT_EQ(kit.mValue, 0);
    // Two edits for three presses: the release outside sent nothing. Off and on scale to the
    // limits, 0 and 127.
    EXPECT_EQ(descriptors.page.edits, (std::vector<LayerEdit>{{0, 0, 10, 127}, {0, 0, 10, 0}}));
}

TEST_F(KitModelTest, ModifiedAndContextualPressesChangeNothing) {
    make(kSliderH, 0, 100);
    // At this width the track starts at 100, so the press at 150 lies on it and is refused for its
    // kind, not for its place.
    kit.Width = 200;
    kit.layOut(false);
    EXPECT_FALSE(kit.MouseDown(150, 20, PressKind::MoveModifier));
    EXPECT_FALSE(kit.MouseDown(150, 20, PressKind::Contextual));
    EXPECT_EQ(kit.mValue, 0);
    EXPECT_EQ(kit.DownB, 0);
    // Both presses announce the control with MouseIn, but only the contextual one goes on to ask
    // for the menu.
    EXPECT_EQ(events.log, (std::vector<std::string>{"MouseIn 3", "MouseIn 3", "Right_Click 3"}));
}

TEST_F(KitModelTest, SlidersFollowTheDragAndAreHeldWhilePressed) {
    make(kSliderH, 0, 57);
    kit.Width = 200;
    kit.layOut(false);  // the track starts at x 100
    EXPECT_FALSE(kit.MouseDown(99, 20, PressKind::Plain));
    ASSERT_TRUE(kit.MouseDown(120, 20, PressKind::Plain));
    EXPECT_EQ(kit.DownB, 1);
    // The pointer is 30 pixels into the track, where the scale of one value a pixel gives 9.
    kit.MouseDrag(130, 20);
    EXPECT_EQ(kit.mValue, 9);
    // Far beyond the track the value stops at the maximum.
    kit.MouseDrag(400, 20);
    EXPECT_EQ(kit.mValue, 57);
    kit.MouseUp(400, 20);
    EXPECT_EQ(kit.DownB, 0);

    make(kSliderV, 0, 27);
    // The 57 from the horizontal slider was held to 27 by the new layout. Without this reset the
    // check after the drag would pass even if the drag did nothing.
    kit.mValue = 0;
    ASSERT_TRUE(kit.MouseDown(25, 40, PressKind::Plain));
    // 14 is the track's top and 21 the position within it that gives the maximum.
    kit.MouseDrag(25, 14 + 21);
    EXPECT_EQ(kit.mValue, 27);
    kit.MouseUp(25, 40);
    // A press on the value label at the bottom drags nothing; its release asks for the value entry.
    events.log.clear();
    ASSERT_TRUE(kit.MouseDown(25, 95, PressKind::Plain));
    EXPECT_EQ(kit.DownB, 0);
    kit.MouseDrag(25, 40);
    kit.MouseUp(25, 95);
    EXPECT_EQ(kit.mValue, 27);
    EXPECT_EQ(events.log, (std::vector<std::string>{"MouseIn 3", "Pop_Cnt 3"}));
}

TEST_F(KitModelTest, DragBoxStepsPerPixelAndReportsItsRelease) {
    make(kBox, 0, 127);
    kit.mValue = 50;
    ASSERT_TRUE(kit.MouseDown(10, 20, PressKind::Plain));
    // A release without a drag counts as a click and asks for the value entry.
    kit.MouseUp(10, 20);
    EXPECT_EQ(events.log, (std::vector<std::string>{"MouseIn 3", "Pop_Cnt 3"}));
    events.log.clear();
    ASSERT_TRUE(kit.MouseDown(10, 20, PressKind::Plain));
    // Only the horizontal distance counts: 7 pixels right add 7, and the 20 pixels down add
    // nothing.
    kit.MouseDrag(17, 40);
    kit.MouseDrag(300, 40);
    kit.MouseUp(300, 40);
    // After a drag the release raises Mouse_UP with the final value and no Pop_Cnt, and the drag
    // to 300 was held at 127.
    EXPECT_EQ(events.log, (std::vector<std::string>{"MouseIn 3", "ValueChange 3 57", "ValueChange 3 127",
                                                    "Mouse_UP 3 127"}));
    EXPECT_FALSE(kit.MouseDown(10, 13, PressKind::Plain));  // above the box
}

TEST_F(KitModelTest, PanelAsksForItsValueMenuBelowItsCaption) {
    make(kPanel, 0, 10);
    EXPECT_FALSE(kit.MouseDown(10, 13, PressKind::Plain));
    // The press is answered with the menu request but returns false, as a panel has no drag to
    // begin. The press at 13, on the caption, raises MouseIn alone.
    EXPECT_FALSE(kit.MouseDown(10, 20, PressKind::Plain));
    EXPECT_EQ(events.log, (std::vector<std::string>{"MouseIn 3", "MouseIn 3", "ShowMenu 3"}));
}

}  // namespace
