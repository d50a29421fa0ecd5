// The pointer on a layer parameter control, type by type: which presses start a gesture, what a drag
// reports, and what a release raises.

#include <gtest/gtest.h>

#include "model/objects/edit_state.h"
#include "widgets/paramcontrols/layer_control_fixture.h"

namespace layer_control_mouse_test {
namespace {

using layer_control_fixture::Events;
using layer_control_fixture::RecordingControl;
using namespace ParamControls;

// Calls Init first and sets the range afterwards, so the slider scale comes from the final Min and
// Max. There is no forget() here: the tests compare the whole event list, which holds only if the
// set-up raises nothing.
RecordingControl opened(int type, int min, int max, int w = 100, int h = 200, const Look& look = {}) {
    RecordingControl c(look);
    c.CntType = type;
    c.w = w;
    c.h = h;
    c.ValueLabWidth = 40;
    c.Init(false);
    c.SetMinMax(min, max);
    return c;
}

TEST(LayerControlMouse, AContextualClickOnlyRaisesRightClick) {
    for (const int type : {kValueField, kLed, kSliderH, kKnob, kSliderV, kDragField}) {
        RecordingControl c = opened(type, 0, 100);
        c.mValue = 7;
        // The false result means that no gesture has begun, so no drag or release has to follow.
        // One point serves for all the types because the contextual click is handled the same
        // wherever it lands on them.
        EXPECT_FALSE(c.MouseDown(60, 30, true));
        EXPECT_EQ(c.events, (Events{"right"})) << type;
        EXPECT_EQ(c.mValue, 7);
    }
}

TEST(LayerControlMouse, ValueFieldOpensItsMenuBelowTheCaption) {
    RecordingControl c = opened(kValueField, 0, 10);
    EXPECT_FALSE(c.MouseDown(50, 10, false));
    EXPECT_TRUE(c.events.empty());
    // The menu is raised on the press itself and the result is still false, as there is nothing to
    // drag. With valueFieldTop at 0 there is no caption strip, and a press at y = 2 is enough.
    EXPECT_FALSE(c.MouseDown(50, 20, false));
    EXPECT_EQ(c.events, (Events{"menu"}));

    RecordingControl grouped = opened(kValueField, 0, 10, 100, 200, Look{.valueFieldTop = 0});
    grouped.MouseDown(50, 2, false);
    EXPECT_EQ(grouped.events, (Events{"menu"}));
}

TEST(LayerControlMouse, LedTogglesWhenReleasedOnItself) {
    RecordingControl c = opened(kLed, 0, 1, 60);  // LED at (30, 15)
    EXPECT_FALSE(c.MouseDown(50, 20, false));     // KnLeft + 20
    // The LED is 14 pixels wide, so it reaches from 30 to 44: x = 35 is on it and x = 50 is not.
    ASSERT_TRUE(c.MouseDown(35, 20, false));
    c.MouseUp(35, 20);
    EXPECT_EQ(c.mValue, 1);
    ASSERT_TRUE(c.MouseDown(35, 20, false));
    c.MouseUp(35, 20);
    EXPECT_EQ(c.mValue, 0);
    EXPECT_EQ(c.events, (Events{"changed 1", "changed 0"}));
    c.MouseDown(35, 20, false);
    c.MouseUp(0, 0);  // released elsewhere: repainted, unchanged
    EXPECT_EQ(c.mValue, 0);
    // This counts the whole test: the two releases on the LED asked for no repaint, only the one
    // elsewhere did.
    EXPECT_EQ(c.repaints, 1);
}

TEST(LayerControlMouse, VerticalSliderDragsOnItsTrackAndAsksForThePickerBelowIt) {
    RecordingControl c = opened(kSliderV, 0, 141, 40, 200);
    // The track is 184 pixels long, so y = 190 lies below it. The picker is asked for on release,
    // not on the press.
    ASSERT_TRUE(c.MouseDown(10, 190, false));
    c.MouseUp(10, 195);
    EXPECT_EQ(c.events, (Events{"pop"}));

    c.forget();
    ASSERT_TRUE(c.MouseDown(10, 100, false));
    EXPECT_EQ(c.DownB, 1);
    c.MouseDrag(10, 21);
    c.MouseDrag(10, 21);  // unconfirmed, so reported again
    // A drag is compared with the confirmed value, not with the last one reported. Only after this
    // call does the same position stay quiet.
    c.SetValue(141);
    c.MouseDrag(10, 20);  // clamps to 141, the confirmed value: nothing
    c.MouseUp(10, 20);
    EXPECT_EQ(c.events, (Events{"changed 141", "changed 141"}));
    EXPECT_EQ(c.DownB, 0);
}

TEST(LayerControlMouse, KnobInVerticalModeFollowsBothAxes) {
    struct Case {
        int max, dx, dy, expected;
    };
    // Movement to the right and upwards adds, and both axes are summed: -3 across and 5 down make
    // 50 - 8 = 42. With a range of only 10, a step takes 15 pixels, so 14 leave the value at 5.
    for (const Case& k : {Case{127, 0, -10, 60}, Case{10, 0, -15, 6}, Case{10, 0, -14, 5}, Case{127, 10, 0, 60},
                          Case{127, -3, 5, 42}}) {
        RecordingControl c = opened(kKnob, 0, k.max);
        c.mValue = k.max == 127 ? 50 : 5;
        ASSERT_TRUE(c.MouseDown(50, 30, false));
        c.MouseDrag(50 + k.dx, 30 + k.dy);
        EXPECT_EQ(c.mValue, k.expected) << k.max << " " << k.dx << " " << k.dy;
    }
}

TEST(LayerControlMouse, KnobInCircularModeIgnoresAJumpAcrossTheBottom) {
    editState().Pref_Control[2] = 1;
    RecordingControl c = opened(kKnob, 0, 290);
    // Starts at the upper end of the scale. From there a pointer on the low half can only have
    // crossed the gap at the bottom, and following it would throw the value from 290 to 55.
    c.SetValue(290);
    ASSERT_TRUE(c.MouseDown(50, 30, false));
    c.MouseDrag(10, 50);  // straight left: 55, below the middle
    EXPECT_TRUE(c.events.empty());
    // From 100 the move to 145 stays clear of the gap and is reported. The gesture begun above is
    // still running.
    c.SetValue(100);
    c.MouseDrag(50, 10);  // straight above: 145
    EXPECT_EQ(c.events, (Events{"changed 145"}));

    editState().Pref_Control[2] = 2;  // no knob mode: no gesture
    EXPECT_FALSE(c.MouseDown(50, 30, false));
}

TEST(LayerControlMouse, KnobValueTextAsksForThePicker) {
    RecordingControl c = opened(kKnob, 0, 127);
    ASSERT_TRUE(c.MouseDown(50, 70, false));
    c.MouseDrag(50, 10);  // a press on the text never turns the knob
    c.MouseUp(50, 70);
    EXPECT_EQ(c.events, (Events{"pop"}));
}

TEST(LayerControlMouse, DragFieldClickAsksForThePickerAndDragReportsPixels) {
    RecordingControl c = opened(kDragField, 0, 100);  // field from x 30, KnTop 13
    c.mValue = 20;
    ASSERT_TRUE(c.MouseDown(40, 20, false));
    // A release without movement counts as a click and asks for the picker.
    c.MouseUp(40, 20);
    EXPECT_EQ(c.events, (Events{"pop"}));

    c.forget();
    ASSERT_TRUE(c.MouseDown(40, 20, false));
    c.MouseDrag(47, 20);
    c.MouseUp(47, 20);
    // Seven pixels to the right add 7 to 20. After a real drag the release reports the final value
    // and does not ask for the picker.
    EXPECT_EQ(c.events, (Events{"changed 27", "up 27"}));
    EXPECT_FALSE(c.MouseDown(40, 10, false));  // above the field
}

}  // namespace
}  // namespace layer_control_mouse_test
