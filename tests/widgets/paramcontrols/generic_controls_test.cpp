// The generic control (ParameterANY) and the setup control (ParameterSTP) without a screen: their
// layout by type, where they differ from each other, value entry, the wheel, and ranges that leave a
// slider no travel.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "model/objects/edit_state.h"
#include "widgets/paramcontrols/layer_control_fixture.h"
#include "widgets/paramcontrols/parameter_any.h"
#include "widgets/paramcontrols/parameter_stp_control.h"

namespace generic_controls_test {
namespace {

using layer_control_fixture::Events;
using layer_control_fixture::RecordingControl;
using namespace ParamControls;

// Both looks go into the same RecordingControl class, so a difference the tests find between the
// two controls comes from the Look alone.
const Look kAny = Widgets::ParameterANY::genericLook();
const Look kStp = Widgets::ParameterSTP::setupLook();

// The edit state is global, and the wheel test writes Pref_Control[0] into it. Resetting it on
// both sides of a test keeps a reversed wheel from reaching the next test in the same program.
class GenericControls : public ::testing::Test {
protected:
    void SetUp() override { resetEditState(); }
    void TearDown() override { resetEditState(); }
};

// Builds a control ready for input. The fields are set before Init because the layout is worked
// out from them, and forget() comes last so that the counters start at zero whatever the set-up
// asked for.
RecordingControl opened(const Look& look, int type, int min, int max, int align = 0, int w = 100, int h = 174) {
    RecordingControl c(look);
    c.CntType = type;
    c.Align = align;
    c.w = w;
    c.h = h;
    c.ValueLabWidth = 40;
    c.SliderSize = 80;
    c.caption = "Vol";  // 3 bytes
    c.Min = min;
    c.Max = max;
    c.Init(false);
    c.forget();
    return c;
}

// Expected layout of one type. With align 1 the control moves to the right edge or up: the LED
// goes to 100 - 14 = 86 and the drag field to 100 - 40 = 60, while the horizontal slider keeps its
// left edge and rises from 13 to 0.
struct LayoutCase {
    const char* name;
    int type;
    int align;
    int w;
    int capLeft, knLeft, knTop;
    LabPicture::Kind lab;
};

TEST_F(GenericControls, InitPlacesCaptionControlAndValueBoxByType) {
    const LayoutCase cases[] = {
        // trunc(100 - 16.5) / 2 = 41
        {"value field", kValueField, 0, 100, 41, 0, 0, LabPicture::BevelWithArrow},
        // LED 14 wide: left at trunc(57 - 7) = 50, caption at trunc(57 - 16 / 2) = 49
        {"LED above", kLed, 0, 100, 49, 50, 15, LabPicture::None},
        {"LED left", kLed, 1, 100, 0, 86, 4, LabPicture::None},
        // track from 150 - 80 = 70, value box 44 pixels left of it
        {"slider H", kSliderH, 0, 150, 26, 70, 13, LabPicture::Surface},
        {"slider H left", kSliderH, 1, 150, 26, 70, 0, LabPicture::Surface},
        // (100 - 15) / 2 = 42 over a knob
        {"knob", kKnob, 0, 100, 42, 25, 0, LabPicture::None},
        {"slider V", kSliderV, 0, 100, 42, 40, 14, LabPicture::None},
        {"drag field", kDragField, 0, 100, 41, 0, 13, LabPicture::Black},
        {"drag field left", kDragField, 1, 100, 41, 60, 0, LabPicture::Black},
    };
    // The horizontal sliders need the 150 pixels: at width 100 the 80-pixel track would start at
    // 20, and the value box 44 pixels left of it would begin outside the control.
    for (const LayoutCase& k : cases) {
        const RecordingControl c = opened(kAny, k.type, 0, 127, k.align, k.w);
        EXPECT_EQ(c.CapLeft, k.capLeft) << k.name;
        EXPECT_EQ(c.KnLeft, k.knLeft) << k.name;
        EXPECT_EQ(c.KnTop, k.knTop) << k.name;
        EXPECT_EQ(c.LabP.kind, k.lab) << k.name;
        // Init leaves no value confirmed, so the first SetValue within the range counts as new and
        // is shown, whatever number it brings.
        EXPECT_EQ(c.nValue, LayerControlModel::kNoConfirmedValue) << k.name;
    }
    EXPECT_EQ(opened(kStp, kSilent, 0, 127).CapLeft, 41);
}

TEST_F(GenericControls, RangeFollowsTheTypeAndTheLedIsAlwaysZeroToOne) {
    // The 5..9 passed in is replaced during set-up, so a host cannot give an LED another range.
    const RecordingControl led = opened(kAny, kLed, 5, 9);
    EXPECT_EQ(led.Min, 0);
    EXPECT_EQ(led.Max, 1);
    // 174 high with the track 14 down: a 144-pixel track and 101 pixels of travel
    const RecordingControl v = opened(kAny, kSliderV, 0, 127);
    EXPECT_EQ(v.SliderZone, 144);
    EXPECT_FLOAT_EQ(v.Range, 127.0F / 101.0F);
    const RecordingControl h = opened(kAny, kSliderH, 0, 127, 0, 150);
    // The horizontal track is SliderSize itself, not a share of the width. 43 of its pixels are
    // not travel, which leaves 80 - 43 = 37, just as the vertical track has 144 - 43 = 101.
    EXPECT_EQ(h.SliderZone, 80);
    EXPECT_FLOAT_EQ(h.Range, 127.0F / 37.0F);
    EXPECT_EQ(opened(kAny, kSliderV, 0, 127, 0, 60).Offset, 10);  // 60 / 2 - 40 / 2
}

// An action on a control, and what each of the two controls reports.
struct Difference {
    const char* name;
    int type;
    std::function<void(RecordingControl&)> act;
    Events any;
    Events stp;
    // Redraws count reDraw calls and repaints count repaintNow calls. They are kept apart because
    // the two controls differ in one without differing in the other.
    int anyRedraws, stpRedraws;
    int anyRepaints, stpRepaints;
};

// Runs the same action on a fresh control of each look and compares events, redraws and repaints
// with the table. For the silent kind and kind -1 the setup control still steps its value with the
// wheel but raises no event, which is why mValue is compared as well.
TEST_F(GenericControls, WhereTheGenericAndTheSetupControlDiffer) {
    const Difference cases[] = {
        {"LED press then release", kLed,
         [](RecordingControl& c) {
             // A failed ASSERT inside the lambda leaves only the lambda, so the comparisons in the
             // loop still run for that case. The point is inside the 14 by 10 LED at (50, 15).
             ASSERT_TRUE(c.MouseDown(52, 18, false));
             c.MouseUp(52, 18);
         },
         {"changed 1"}, {"changed 1"}, 0, 0, 1, 0},
        {"drag field dragged", kDragField,
         [](RecordingControl& c) {
             // Gives the drag a start of 10 and then clears the redraw this causes, so that the
             // counts belong to the drag alone. Five pixels to the right then make 15.
             c.SetValue(10);
             c.forget();
             ASSERT_TRUE(c.MouseDown(20, 20, false));
             c.MouseDrag(25, 20);
             c.MouseUp(25, 20);
         },
         {"changed 15", "up 15"}, {"changed 15"}, 0, 0, 0, 0},
        {"wheel on the silent kind", kSilent, [](RecordingControl& c) { c.MouseWheel(120); }, {"changed 1"}, {}, 0,
         0, 0, 0},
        {"wheel on kind -1", -1, [](RecordingControl& c) { c.MouseWheel(120); }, {"changed 1"}, {}, 0, 0, 0, 0},
        {"LED shown", kLed, [](RecordingControl& c) { c.SetValue(1); }, {}, {}, 1, 0, 0, 0},
        {"silent kind shown", kSilent, [](RecordingControl& c) { c.SetValue(3); }, {}, {}, 1, 0, 0, 0},
    };
    for (const Difference& d : cases) {
        RecordingControl any = opened(kAny, d.type, 0, 127);
        RecordingControl stp = opened(kStp, d.type, 0, 127);
        d.act(any);
        d.act(stp);
        EXPECT_EQ(any.events, d.any) << d.name;
        EXPECT_EQ(stp.events, d.stp) << d.name;
        EXPECT_EQ(any.redraws, d.anyRedraws) << d.name;
        EXPECT_EQ(stp.redraws, d.stpRedraws) << d.name;
        EXPECT_EQ(any.repaints, d.anyRepaints) << d.name;
        EXPECT_EQ(stp.repaints, d.stpRepaints) << d.name;
        EXPECT_EQ(any.mValue, stp.mValue) << d.name;  // the value moves the same on both
    }
}

TEST_F(GenericControls, SetupLedTextIsOnOrOff) {
    RecordingControl led = opened(kStp, kLed, 0, 1);
    led.SetValue(1);
    EXPECT_EQ(led.ValueLabel, "ON");
    led.SetValue(0);
    EXPECT_EQ(led.ValueLabel, "OFF");
    RecordingControl silent = opened(kStp, kSilent, 0, 127);
    silent.SetValue(9);
    // The setup look asks for no redraw when this kind is shown, so nValue is the place where the
    // confirmation can be seen.
    EXPECT_EQ(silent.nValue, 9);
    RecordingControl anyLed = opened(kAny, kLed, 0, 1);
    anyLed.SetValue(1);
    EXPECT_EQ(anyLed.ValueLabel, "");  // the generic control asks its host for the text instead
}

TEST_F(GenericControls, ValueEntryKeepsToTheRange) {
    for (const Look& look : {kAny, kStp}) {
        RecordingControl c = opened(look, kDragField, 10, 127);
        // A value below Min is stored but not confirmed, so the next SetValue(20) still counts as
        // new and brings the first redraw.
        c.SetValue(5);  // below Min: kept, not shown
        EXPECT_EQ(c.mValue, 5);
        EXPECT_EQ(c.redraws, 0);
        c.SetValue(20);
        c.SetValue(20);  // already shown
        EXPECT_EQ(c.redraws, 1);
        c.PutValue(128);  // out of range: nothing
        EXPECT_TRUE(c.events.empty());
        c.PutValue(30);  // offered, not stored: the host confirms with SetValue
        EXPECT_EQ(c.events, (Events{"changed 30"}));
        EXPECT_EQ(c.mValue, 20);
        // The second redraw comes from PutValue(30), although the stored value is still 20.
        EXPECT_EQ(c.redraws, 2);
        // Puts the value on Max, so that the step to 128 below has to be refused without an event
        // or a redraw.
        c.SetValue(127);
        c.forget();
        c.Increment(1);  // at Max
        EXPECT_TRUE(c.events.empty());
        EXPECT_EQ(c.redraws, 0);
    }
}

TEST_F(GenericControls, ValueQIsKeptWithinTheRangeBeforeItIsReported) {
    RecordingControl c = opened(kStp, kDragField, 0, 127);
    // The limit is applied before the event is raised, so the host gets 127 and 0 and never sees
    // 200 or -4.
    c.setValueQ(200);
    EXPECT_EQ(c.mValue, 127);
    c.setValueQ(-4);
    EXPECT_EQ(c.mValue, 0);
    EXPECT_EQ(c.events, (Events{"changed 127", "changed 0"}));
    c.setValue(200);  // Value stores what it is given, silently
    EXPECT_EQ(c.mValue, 200);
    EXPECT_EQ(c.events.size(), 2U);
}

TEST_F(GenericControls, TheWheelStepsSingleAndArrayControlsByThePreferredDirection) {
    // No index, the first index and a later one must step alike: the array index has no influence
    // on the wheel.
    for (const std::optional<int> index : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{5}}) {
        RecordingControl c = opened(kAny, kSliderV, 0, 127);
        c.arrayIndex = index;
        c.mValue = 64;
        EXPECT_FALSE(c.MouseWheel(120));  // never consumed
        // No SetValue is needed in between, because the wheel stores its own step: 64 becomes 65
        // and this call takes it back to 64. A delta of 120 counts as one step, not as 120.
        c.MouseWheel(-120);
        c.MouseWheel(0);  // horizontal only: nothing
        EXPECT_EQ(c.events, (Events{"changed 65", "changed 64"}));
    }
    // A negative preference turns the wheel round, so -120 now adds one: 64 goes to 65, then to 64
    // and 63.
    editState().Pref_Control[0] = -1;
    RecordingControl c = opened(kStp, kKnob, 0, 127);
    c.mValue = 64;
    c.MouseWheel(-120);  // scrolling up increases
    c.MouseWheel(120);
    c.MouseWheel(120);
    EXPECT_EQ(c.events, (Events{"changed 65", "changed 64", "changed 63"}));
}

TEST_F(GenericControls, TheKnobTakesAPressAnywhereAcrossTheControl) {
    RecordingControl c = opened(kAny, kKnob, 0, 127);  // frame at 25..75
    c.mValue = 40;
    // x = 5 is 20 pixels left of the knob's frame, and the press still starts the gesture.
    EXPECT_TRUE(c.MouseDown(5, 30, false));
    c.MouseDrag(5, 20);  // ten pixels up, one step a pixel
    EXPECT_EQ(c.events, (Events{"changed 50"}));
    RecordingControl field = opened(kStp, kDragField, 0, 127);
    EXPECT_TRUE(field.MouseDown(90, 20, false));  // right of its box: the whole width drags
}

TEST_F(GenericControls, ASliderWithoutTravelOrRangeStaysAtItsStart) {
    struct Case {
        const char* name;
        int type, min, max, w, h, sliderSize;
    };
    // Each slider here has 43 pixels of track or fewer, or an empty range. The vertical track is
    // the height less 30, so a height of 73 leaves 43 and no travel, and a height of 20 gives -10.
    const Case cases[] = {
        {"horizontal, 43 pixels", kSliderH, 0, 127, 100, 40, 43},
        {"horizontal, 10 pixels", kSliderH, 0, 127, 100, 40, 10},
        {"vertical, 73 high", kSliderV, 0, 127, 40, 73, 0},
        {"vertical, 20 high", kSliderV, 0, 127, 40, 20, 0},
        {"vertical, empty range", kSliderV, 5, 5, 40, 174, 0},
        {"knob, empty range", kKnob, 5, 5, 100, 100, 0},
    };
    for (const Case& k : cases) {
        // Built without opened(), which would force a SliderSize of 80 and give the short
        // horizontal tracks their travel back.
        RecordingControl c(kAny);
        c.CntType = k.type;
        c.w = k.w;
        c.h = k.h;
        c.SliderSize = k.sliderSize;
        c.Min = k.min;
        c.Max = k.max;
        c.Init(false);
        c.SetValue(k.min);
        // A floating-point division by zero does not stop the program but yields infinity or NaN,
        // which would then spread into the thumb position. Hence the test for finite numbers.
        EXPECT_TRUE(std::isfinite(c.Range)) << k.name;
        EXPECT_EQ(c.knobFrame(), 0) << k.name;
        EXPECT_TRUE(std::isfinite(c.thumbTopV()) && std::isfinite(c.thumbLeftH())) << k.name;
        // The knob case ends here, since the drag below is aimed at a slider's track.
        if (k.type == kKnob) continue;
        c.forget();
        // The press must still be accepted on a track without travel. The drag then moves 29
        // pixels across and 4 down, so both slider directions get a real movement that must change
        // nothing.
        ASSERT_TRUE(c.MouseDown(c.KnLeft + 1, c.KnTop + 1, false)) << k.name;
        c.MouseDrag(c.KnLeft + 30, c.KnTop + 5);
        EXPECT_EQ(c.mValue, k.min) << k.name;
        EXPECT_TRUE(c.events.empty()) << k.name;
    }
}

}  // namespace
}  // namespace generic_controls_test
