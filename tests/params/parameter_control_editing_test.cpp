// Mouse, wheel and key editing: presses, drags and releases by control type, stepping with the
// skipping of unnamed values, focus and hover. Every reported value lies within Min..Max and reaches
// the page handler of the domain.

#include "model/core/change_hub.h"
#include "params/control/control_arithmetic.h"

#include "parameter_control_fixture.h"
#include "params/parameter_state.h"
#include "support/installed.h"

namespace parameter_control_test {
namespace {

using ParameterControlEditingTest = ParameterControlTest;
namespace CA = ControlArithmetic;

// Takes the values of every recorded event in order, whichever handler received it. A Par_MouseUp
// or RightClick event counts as much as a ValueChanged, so an exact list also shows that no other
// handler was called.
std::vector<int> reportedValues(const RecordingPage& page) {
    std::vector<int> values;
    for (const ParameterEvent& e : page.events) values.push_back(e.value);
    return values;
}

TEST_F(ParameterControlEditingTest, ContextualClickGoesToTheRightClickHandlerOnly) {
    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    for (const int type : {StSVirPRGCont::kValueBox, StSVirPRGCont::kLed, StSVirPRGCont::kKnob,
                           StSVirPRGCont::kSliderV, StSVirPRGCont::kPictureButton}) {
        SCOPED_TRACE(type);
        layerPage.calls.clear();
        StSVirPRGCont control;
        setUp(control, ParameterDomains::kLayer, type, 60, 80, 0, 1, "X", 2);
        control.mValue = 1;
        // The last argument makes the press a contextual one. The event names the parameter
        // without its value: it says 0 although the control holds 1.
        EXPECT_FALSE(control.EH_MouseDown(3, 4, 30, 30, true));
        EXPECT_EQ(layerPage.calls,
                  std::vector<std::string>{"RightClick ch 3 layer 4 chain 0 box 0 block 0 index 2 value 0"});
        EXPECT_EQ(control.mValue, 1);
    }
}

TEST_F(ParameterControlEditingTest, ValueBoxPressOpensTheMenuBelowItsLabel) {
    RecordingPage& commonPage = pageFor(ParameterDomains::kProgramCommon);
    StSVirPRGCont box;
    setUp(box, ParameterDomains::kProgramCommon, StSVirPRGCont::kValueBox, 100, 40, 0, 127, "Mode", 5, 0, 60);
    box.Left = 200;
    box.Top = 100;
    EXPECT_FALSE(box.EH_MouseDown(1, 0, 210, 110));  // on the caption
    EXPECT_TRUE(commonPage.calls.empty());
    // dx and dy lead from the press point to the menu: 210 - 10 is 200, the left edge of the box,
    // and 120 + 12 is 132, 32 pixels below its top.
    EXPECT_FALSE(box.EH_MouseDown(1, 0, 210, 120));
    EXPECT_EQ(commonPage.calls, std::vector<std::string>{
                                    "ShowMenu ch 1 layer 0 chain 0 box 0 block 0 index 5 value 0 dx -10 dy 12"});
}

TEST_F(ParameterControlEditingTest, LedTogglesWhenPressedAndReleasedInside) {
    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont led;
    setUp(led, ParameterDomains::kLayer, StSVirPRGCont::kLed, 60, 40, 0, 1);
    EXPECT_FALSE(led.EH_MouseDown(0, 0, 10, 10));  // left of the LED
    EXPECT_TRUE(led.EH_MouseDown(0, 0, 35, 20));
    EXPECT_EQ(pictures.opsOf(led.ImageQ.get()).back(), "named iLedR_2 at 30,15");

    led.EH_MouseUp(0, 0, 5, 20);  // released outside: redrawn unpressed, unchanged
    EXPECT_EQ(pictures.opsOf(led.ImageQ.get()).back(), "named iLedR_0 at 30,15");
    EXPECT_TRUE(layerPage.calls.empty());

    // The release outside left the value at 0, so these two clicks report 1 and then 0. The
    // release point may differ from the press point as long as it is on the LED.
    led.EH_MouseDown(0, 0, 35, 20);
    led.EH_MouseUp(0, 0, 36, 21);
    led.EH_MouseDown(0, 0, 35, 20);
    led.EH_MouseUp(0, 0, 36, 21);
    EXPECT_EQ(reportedValues(layerPage), (std::vector<int>{1, 0}));
}

TEST_F(ParameterControlEditingTest, VerticalKnobDragNeedsMorePixelsPerStepForSmallRanges) {
    struct Case {
        int max, dy, want;
    };
    // dy counts downwards, so a negative dy raises the value. With Max 10, 14 pixels give no step
    // and 15 give one; with Max 50, three pixels give one; with Max 127 each pixel is a step, so 3
    // up turns 5 into 8 and 4 down turns it into 1.
    const Case cases[] = {{10, -14, 5}, {10, -15, 6}, {50, -3, 6}, {127, -3, 8}, {127, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_EQ(CA::verticalKnobValue(5, 0, c.dy, c.max), c.want);
    }
    EXPECT_EQ(CA::verticalKnobValue(5, 2, 0, 127), 7);  // to the right raises too

    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont knob;
    setUp(knob, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    knob.mValue = 120;
    ASSERT_TRUE(knob.EH_MouseDown(0, 0, 30, 30));
    // 3 pixels above the press gives 120 + 3 = 123. The next drag is 20 above it, which would be
    // 140 and is held at 127; an unchanged value is not reported again.
    knob.EH_MouseDrag(0, 0, 30, 27);
    knob.EH_MouseDrag(0, 0, 30, 10);   // beyond the top of the range
    knob.EH_MouseDrag(0, 0, 30, 10);   // the same value again
    EXPECT_EQ(reportedValues(layerPage), (std::vector<int>{123, 127}));
    EXPECT_FALSE(knob.EH_MouseDown(0, 0, 59, 30));  // right of the knob
}

TEST_F(ParameterControlEditingTest, CircularKnobFollowsTheAngleButNeverJumpsAcrossTheDeadZone) {
    struct AngleCase {
        int x, y;
        std::optional<double> angle;
    };
    // The centre is at 30,30 and angles run clockwise from straight down. The centre itself yields
    // no angle rather than 0, which would read as straight down.
    const AngleCase angles[] = {{30, 60, 0.0},  {0, 30, 90.0},  {30, 0, 180.0}, {60, 30, 270.0},
                                {0, 60, 45.0},  {0, 0, 135.0},  {60, 0, 225.0}, {60, 60, 315.0},
                                {30, 30, std::nullopt}};
    for (const AngleCase& a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << "," << a.y);
        const auto angle = CA::knobAngle(a.x, a.y, 30);
        ASSERT_EQ(angle.has_value(), a.angle.has_value());
        if (angle) {
            EXPECT_NEAR(*angle, *a.angle, 1e-3);
        }
    }
    // The range takes up less than the full circle: 20 degrees still gives 0 and 340 already gives
    // 127, which leaves the dead zone around straight down. Straight up is half of 127, 63.5, and
    // comes out as 63.
    EXPECT_EQ(CA::knobAngleOffset(20.0, 127.0F), 0);
    EXPECT_EQ(CA::knobAngleOffset(180.0, 127.0F), 63);
    EXPECT_EQ(CA::knobAngleOffset(340.0, 127.0F), 127);

    // At 1 this preference makes knobs follow the angle of the mouse; the knob test above leaves
    // it at its start value and gets vertical drags.
    editState().Pref_Control[2] = 1;
    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont knob;
    setUp(knob, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    knob.mValue = 127;
    // Set by hand, as is mValue, because the recording page logs events and updates neither.
    knob.nValue = 127;  // showing the top of the range
    ASSERT_TRUE(knob.EH_MouseDown(0, 0, 50, 50));
    // While the top of the range is showing, positions in the lower half are ignored. Straight up
    // gives 63, just under the middle, so it is ignored too; 225 degrees is in the upper half and
    // gives 83. Without this rule a small move across the bottom would throw the value from 127 to
    // the low end.
    knob.EH_MouseDrag(0, 0, 1, 59);  // through the dead zone to the low side
    knob.EH_MouseDrag(0, 0, 30, 0);  // straight up is still below the middle
    EXPECT_TRUE(layerPage.calls.empty());
    knob.EH_MouseDrag(0, 0, 60, 0);
    EXPECT_EQ(reportedValues(layerPage), (std::vector<int>{83}));
    knob.nValue = knob.mValue;  // as the page shows it
    knob.EH_MouseDrag(0, 0, 30, 30);  // the centre has no direction: the value stays
    EXPECT_EQ(layerPage.calls.size(), 1U);
}

TEST_F(ParameterControlEditingTest, SliderDragsStayWithinTheRange) {
    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont vertical;
    setUp(vertical, ParameterDomains::kLayer, StSVirPRGCont::kSliderV, 40, 130, 0, 57);
    ASSERT_TRUE(vertical.EH_MouseDown(0, 0, 20, 50));
    EXPECT_EQ(vertical.DownB, 1);
    // One pixel is one value here: y 35 gives Max, 57, and 19 pixels lower gives 57 - 19 = 38.
    // Positions past either end of the track count as that end.
    vertical.EH_MouseDrag(0, 0, 20, 14 + 21);   // top of the track
    vertical.EH_MouseDrag(0, 0, 20, 14 + 40);   // 19 pixels down
    vertical.EH_MouseDrag(0, 0, 20, 500);       // far below
    vertical.EH_MouseDrag(0, 0, 20, -500);      // far above
    EXPECT_EQ(reportedValues(layerPage), (std::vector<int>{57, 38, 0, 57}));
    vertical.EH_MouseUp(0, 0, 20, 60);
    EXPECT_EQ(vertical.DownB, 0);

    layerPage.calls.clear();
    // The vertical slider used the same page, and reportedValues reads the events, so they are
    // dropped before the next control is checked.
    layerPage.events.clear();
    StSVirPRGCont flat;  // a strip without travel always gives Min
    setUp(flat, ParameterDomains::kLayer, StSVirPRGCont::kSliderH, 100, 30, 10, 20, "Pan", 10, 0, 20, true, 40);
    ASSERT_TRUE(flat.EH_MouseDown(0, 0, 80, 20));
    flat.EH_MouseDrag(0, 0, 95, 20);
    EXPECT_EQ(reportedValues(layerPage), (std::vector<int>{10}));
}

TEST_F(ParameterControlEditingTest, DragFieldClickOpensThePickerAndDragCountsPixels) {
    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont field;
    setUp(field, ParameterDomains::kLayer, StSVirPRGCont::kDragField, 100, 30, 0, 100, "Key", 10, 0, 40, false);
    field.mValue = 50;
    ASSERT_TRUE(field.EH_MouseDown(0, 0, 10, 20));
    field.EH_MouseUp(0, 0, 10, 20);
    ASSERT_EQ(picker.requests.size(), 1U);
    EXPECT_EQ(picker.requests[0].width, 80);
    EXPECT_EQ(picker.requests[0].value, 50);

    ASSERT_TRUE(field.EH_MouseDown(0, 0, 10, 20));
    // A drag to the press point reports nothing. The next one goes 4 right and 5 down, and just
    // the 4 count: 50 + 4 = 54. At x 200 the distance is 190, so 240 is held at Max, 100.
    field.EH_MouseDrag(0, 0, 10, 20);  // no movement yet
    field.EH_MouseDrag(0, 0, 14, 25);
    field.EH_MouseDrag(0, 0, 200, 25);
    field.EH_MouseUp(0, 0, 200, 25);
    EXPECT_EQ(layerPage.calls.back(), "Par_MouseUp ch 0 layer 0 chain 0 box 0 block 0 index 10 value 100");
    // The release after a drag sends an event of its own with the final value. Once it is taken
    // off both lists, {54, 100} remains, which also shows that the first click reported nothing.
    layerPage.calls.pop_back();
    layerPage.events.pop_back();
    EXPECT_EQ(reportedValues(layerPage), (std::vector<int>{54, 100}));
    EXPECT_EQ(picker.requests.size(), 1U);
}

TEST_F(ParameterControlEditingTest, PictureButtonCyclesOrTogglesOnRelease) {
    struct Case {
        int max, from, to;
    };
    // After Max the button starts again at 0, so Max 2 runs 0, 1, 2, 0 and Max 1 is a plain
    // toggle.
    const Case cases[] = {{2, 0, 1}, {2, 1, 2}, {2, 2, 0}, {1, 0, 1}, {1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.max << " from " << c.from);
        // A page for each case keeps its list to that case's one event. It is declared before its
        // attachment and so outlives it, as locals are destroyed in reverse order.
        RecordingPage casePage;
        test_support::AttachedPage open(casePage, ParameterDomains::kLayer);
        StSVirPRGCont button;
        setUp(button, ParameterDomains::kLayer, StSVirPRGCont::kPictureButton, 40, 20, 0, c.max, "Out", 2);
        button.mValue = c.from;
        ASSERT_TRUE(button.EH_MouseDown(0, 0, 10, 10));
        button.EH_MouseUp(0, 0, 12, 10);
        EXPECT_EQ(reportedValues(casePage), std::vector<int>{c.to});
    }

    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont button;
    setUp(button, ParameterDomains::kLayer, StSVirPRGCont::kPictureButton, 40, 20, 0, 1, "Out", 275);
    button.EH_MouseDown(0, 0, 10, 10);
    EXPECT_EQ(pictures.opsOf(button.ImageQ.get()).back(), "named ComMaindn at 0,0");
    button.EH_MouseUp(0, 0, 50, 10);  // released outside
    EXPECT_EQ(pictures.opsOf(button.ImageQ.get()).back(), "named ComMainup at 0,0");
    EXPECT_TRUE(layerPage.calls.empty());
}

TEST_F(ParameterControlEditingTest, WheelStepsByThePreferenceAndNeverLeavesTheRange) {
    RecordingPage& masterPage = pageFor(ParameterDomains::kMaster);
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kMaster, StSVirPRGCont::kKnob, 60, 80, 0, 3);
    control.mValue = 2;
    // A delta of 0 does nothing. Otherwise the sign counts and not the size: 120 moves 2 to 3, and
    // the deltas of 3 further down also make single steps.
    EXPECT_FALSE(control.EH_MouseWheel(0, 0, 0, 0, 0));
    EXPECT_FALSE(control.EH_MouseWheel(0, 0, 0, 0, 120));
    EXPECT_FALSE(control.EH_MouseWheel(0, 0, 0, 0, 120));  // at Max: nothing
    editState().Pref_Control[0] = -1;  // "Scroll Up to Increase values"
    // With -1 the direction is turned round: a positive delta lowers 3 to 2 and a negative one
    // raises it to 3 again.
    control.EH_MouseWheel(0, 0, 0, 0, 3);
    control.EH_MouseWheel(0, 0, 0, 0, -3);
    EXPECT_EQ(reportedValues(masterPage), (std::vector<int>{3, 2, 3}));
    EXPECT_EQ(control.mValue, 3);
}

TEST_F(ParameterControlEditingTest, KeysStepTheActiveControlOrOpenThePicker) {
    RecordingPage& setupPage = pageFor(ParameterDomains::kSetup);
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kSetup, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    control.mValue = 10;
    EXPECT_TRUE(control.EH_KeyDown(0, 2, StSVirPRGCont::kKeyUp));  // no active control
    EXPECT_TRUE(setupPage.calls.empty());

    // Moving the mouse over a visible control makes it the active one, which the keys need before
    // they change anything.
    control.EH_MouseMove(0, 2, 5, 5);
    ASSERT_TRUE(parameterState().ACT_READY);
    EXPECT_EQ(parameterState().STSACT, &control);
    // Up and Right add one, Down and Left take one away. The letter reports nothing but is still
    // answered with true, so six keys give five values.
    for (const int key : {StSVirPRGCont::kKeyUp, StSVirPRGCont::kKeyRight, StSVirPRGCont::kKeyDown,
                          StSVirPRGCont::kKeyLeft, StSVirPRGCont::kKeyLeft, static_cast<int>('a')}) {
        EXPECT_TRUE(control.EH_KeyDown(0, 2, key));
    }
    EXPECT_EQ(reportedValues(setupPage), (std::vector<int>{11, 12, 11, 10, 9}));
    EXPECT_EQ(setupPage.events.back().layer, 2);

    EXPECT_TRUE(control.EH_KeyDown(0, 2, StSVirPRGCont::kKeyReturn));
    EXPECT_EQ(picker.requests.size(), 1U);

    StSVirPRGCont hidden;
    hidden.Visible = false;
    hidden.EH_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(parameterState().STSACT, &control);
}

TEST_F(ParameterControlEditingTest, SteppingSkipsUnnamedValuesWithinTheRange) {
    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    formatters.unnamed = {3, 4, 5, 6, 7, 8, 9};
    StSVirPRGCont source;  // a control source of the layer
    setUp(source, ParameterDomains::kLayer, StSVirPRGCont::kValueBox, 80, 40, 0, 12, "Src", 9);
    source.mValue = 2;
    // The formatters give no text for 3 to 9, so one step up from 2 lands on 10 and one step down
    // from 10 lands on 2, each with a single report.
    source.Increment(0, 1, 1);
    EXPECT_EQ(reportedValues(layerPage), std::vector<int>{10});
    source.Increment(0, 1, -1);
    EXPECT_EQ(reportedValues(layerPage), (std::vector<int>{10, 2}));
    EXPECT_EQ(source.mValue, 2);

    // Nothing named before the end of the range: the value stays and nothing is reported.
    layerPage.events.clear();
    formatters.unnamed = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    source.Increment(0, 1, 1);
    EXPECT_EQ(source.mValue, 2);
    EXPECT_TRUE(layerPage.events.empty());

    // The same within a DSP block: parameter 4 of block 1.
    StSVirPRGCont blockSource;
    setUp(blockSource, ParameterDomains::kLayer, StSVirPRGCont::kValueBox, 80, 40, 0, 20, "Src", 504);
    blockSource.Domain = 5;
    blockSource.MixP = 1;
    blockSource.Group = ParameterDomains::kAlgorithmBlockGroup;
    blockSource.mValue = 13;
    // 3 to 12 are still unnamed here, so a step down from 13 goes to 2.
    blockSource.Increment(0, 1, -1);
    ASSERT_FALSE(layerPage.events.empty());
    // rfind from position 0 can match at the start of the text alone. The block control reports
    // through ValueChangedM, and its index 504 reaches the page as 4.
    EXPECT_EQ(layerPage.calls.back().rfind("ValueChangedM", 0), 0U);
    EXPECT_EQ(layerPage.events.back().value, 2);
    EXPECT_EQ(layerPage.events.back().index, 4);
}

TEST_F(ParameterControlEditingTest, ParametersWithoutGapsStepOneByOne) {
    struct Case {
        const char* what;
        int domainType, domain, xIndex;
        bool reported;
        int want;
    };
    // Each case steps up from 3 while 4 to 9 have no name. The common modulation source looks at
    // the names and lands on 10; the other five land on 4. Where reported is false the control
    // takes the value but the page hears nothing.
    const Case cases[] = {
        {"layer parameter without gaps", ParameterDomains::kLayer, 0, 20, true, 4},
        {"aux send modulation shares the source names but not their gaps", ParameterDomains::kLayer, 0, 282, true, 4},
        {"layer algorithm is kept without a report", ParameterDomains::kLayer, 0, 300, false, 4},
        {"organ parameter", ParameterDomains::kOrganMode, 0, 9, true, 4},
        {"common modulation source uses the common names", ParameterDomains::kProgramCommon, 1, 90, true, 10},
        {"info page keeps the value without a report", ParameterDomains::kInfoPage, 0, 200, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        formatters.unnamed = {4, 5, 6, 7, 8, 9};
        RecordingPage casePage;
        test_support::AttachedPage open(casePage, c.domainType);
        StSVirPRGCont control;
        setUp(control, c.domainType, StSVirPRGCont::kValueBox, 80, 40, 0, 20, "X", c.xIndex);
        control.Domain = c.domain;
        control.mValue = 3;
        control.Increment(0, 0, 1);
        EXPECT_EQ(control.mValue, c.want);
        EXPECT_EQ(reportedValues(casePage), c.reported ? std::vector<int>{c.want} : std::vector<int>{});
    }
}

TEST_F(ParameterControlEditingTest, FocusAnnouncesTheControlWhenSpeechIsOnAndDrawsAFrame) {
    StSVirPRGCont knob;
    setUp(knob, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    knob.ValueLabel = "64";
    knob.EH_GotFocus(0, 0);
    EXPECT_EQ(editState().SpeakText, "");
    EXPECT_EQ(pictures.opsOf(knob.ImageQ.get()).back(), "rect 0,0,59,79 #00FFFF");

    editState().SpeachON = true;
    knob.EH_GotFocus(0, 0);
    // The announcement is the caption and the value text; for the LED below it is the help tag
    // with ON or OFF.
    EXPECT_EQ(editState().SpeakText, "Cutoff 64");

    StSVirPRGCont led;
    setUp(led, ParameterDomains::kLayer, StSVirPRGCont::kLed, 60, 40, 0, 1);
    led.HelpTag = "Mono";
    led.mValue = 1;
    led.InFocus();
    EXPECT_EQ(editState().SpeakText, "Mono ON");
    led.mValue = 0;
    led.InFocus();
    EXPECT_EQ(editState().SpeakText, "Mono OFF");

    led.EH_LostFocus(0, 0);  // drawn again without the frame
    EXPECT_EQ(pictures.opsOf(led.ImageQ.get()).back(), "named iLedR_0 at 30,15");

    // The picture it is drawn into again is the one from before the frame, which never had one.
    for (const std::string& op : pictures.opsOf(led.ImageQ.get())) EXPECT_EQ(op.find("#00FFFF"), std::string::npos) << op;
    // A copy has its own id, and its log opens with the copy entry. Finding that entry first shows
    // that the control now draws into a picture made by copy(), not into a newly made one.
    EXPECT_EQ(pictures.opsOf(led.ImageQ.get()).front().rfind("copy of #", 0), 0U);
}

}  // namespace
}  // namespace parameter_control_test
