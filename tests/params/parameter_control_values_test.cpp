// Value setting: which formatter makes the value text of each domain, when the control paints, and
// the visibility rule of the program-common portamento controls.

#include "parameter_control_fixture.h"
#include "params/parameter_state.h"

namespace parameter_control_test {
namespace {

using ParameterControlValuesTest = ParameterControlTest;

// Sets values on StSVirPRGCont controls and checks what SetValue leaves behind: the text in
// ValueLabel, the number in nValue, the paint operations logged by pictures, and the visibility of
// dependent controls. Most tests prepare a local control, then call SetValue with channel, layer
// and value. The fixture's formatters echo their arguments, so a label such as "common 2,50,12"
// shows which one ran and for what. The last test uses the shared STSCOM table instead, because
// there one control's value shows or hides others found by element number.
struct TextCase {
    const char* what;
    int domainType;
    // Common rows choose the text rule by domain, master and setup rows by group; -1 means plain
    // decimal in both. Organ rows with domain 0 go by param: 25 reverses the value, 17 asks the
    // formatter.
    int domain, group, param, xIndex, mixP;
    // Reversed organ texts show max - value: 8 - 3 gives "5", 10 - 4 gives "6".
    int min, max, value;
    std::string want;  // "old": the previous text stays
};

TEST_F(ParameterControlValuesTest, ValueTextComesFromTheFormatterOfTheDomain) {
    const int LAY = ParameterDomains::kLayer;
    const int COM = ParameterDomains::kProgramCommon;
    const int QH7 = ParameterDomains::kOrganMode;
    const int MST = ParameterDomains::kMaster;
    const int STP = ParameterDomains::kSetup;
    const TextCase cases[] = {
        {"layer list", LAY, 0, 0, 0, 14, 0, 0, 255, 7, "layer 2,5,14,7"},
        {"DSP-block parameter", LAY, 5, 379, 0, 605, 2, 0, 127, 9, "alg 2,5,9"},
        {"layer decimal", LAY, -1, 0, 0, 20, 0, -64, 63, -3, "-3"},
        {"layer without rule", LAY, 3, 0, 0, 20, 0, 0, 9, 4, "old"},
        {"common NONE below 0", COM, 99, 0, 0, 50, 0, -1, 127, -1, "NONE"},
        {"common 0 with NONE rule", COM, 99, 0, 0, 50, 0, -1, 127, 0, "0"},
        {"common decimal", COM, -1, 0, 0, 50, 0, 0, 127, 12, "12"},
        {"common list", COM, 1, 0, 0, 50, 0, 0, 127, 12, "common 2,50,12"},
        {"organ reversed", QH7, 99, 0, 0, 30, 0, 0, 8, 3, "5"},
        {"organ format 25 reversed", QH7, 0, 0, 25, 30, 0, 0, 10, 4, "6"},
        {"organ list by format", QH7, 0, 0, 17, 30, 0, 0, 10, 4, "organ 2,17,4"},
        {"master MIDI group", MST, 0, 31, 205, 3, 0, 0, 16, 4, "midi 205,4"},
        {"master setup group", MST, 0, 23, 40, 3, 0, 0, 16, 4, "setup 40,4"},
        {"master decimal", MST, 0, -1, 40, 3, 0, 0, 16, 4, "4"},
        {"master without rule", MST, 0, 11, 40, 3, 0, 0, 16, 4, "old"},
        {"setup decimal", STP, 0, -1, 40, 3, 0, 0, 16, 4, "4"},
        {"setup list", STP, 0, 12, 40, 3, 0, 0, 16, 4, "setup 40,4"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        StSVirPRGCont control;
        control.InitBounds(0, 0, 80, 40, true, 0);
        control.InitParams(c.xIndex, "X", c.domainType, c.min, c.max, c.domain, 5555, 0, c.param, c.group, 1111);
        control.MixP = c.mixP;
        control.InitApear(StSVirPRGCont::kValueBox, 50, 0, true, true, 0);
        // A marker text: rows that want "old" prove that no rule wrote the label, which an empty
        // start could not tell from an empty result.
        control.ValueLabel = "old";
        control.SetValue(2, 5, c.value);
        EXPECT_EQ(control.ValueLabel, c.want);
        // The stored number stays raw even where the label is reversed: the row that shows "5"
        // still holds 3.
        EXPECT_EQ(control.nValue, c.value);
    }
}

TEST_F(ParameterControlValuesTest, ShownValueIsNotFormattedOrPaintedAgain) {
    StSVirPRGCont led;
    setUp(led, ParameterDomains::kMaster, StSVirPRGCont::kLed, 60, 40, 0, 1);
    led.Group = 11;  // no text rule: the LED's own ON/OFF stays
    led.SetValue(0, 0, 1);
    EXPECT_EQ(led.ValueLabel, "ON");
    const std::size_t painted = pictures.opsOf(led.ImageQ.get(), "named iLedR").size();

    // Replacing the label by hand exposes a second formatting: if SetValue ran in full for the
    // same value, "ON" would come back.
    led.ValueLabel = "kept";
    led.SetValue(0, 0, 1);
    EXPECT_EQ(led.ValueLabel, "kept");
    EXPECT_EQ(pictures.opsOf(led.ImageQ.get(), "named iLedR").size(), painted);

    led.SetValue(0, 0, 0);
    EXPECT_EQ(led.ValueLabel, "OFF");
    EXPECT_EQ(pictures.opsOf(led.ImageQ.get(), "named iLedR").back(), "named iLedR_0 at 30,15");
}

// A value the array holds below Min is shown, not the previous value as if it were current.
TEST_F(ParameterControlValuesTest, ValueBelowMinIsShown) {
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kProgramCommon, StSVirPRGCont::kKnob, 60, 80, 10, 20);
    control.Domain = -1;
    // 15 goes in first, so that a rejected 3 would be seen as a stale "15".
    control.SetValue(0, 0, 15);
    control.SetValue(0, 0, 3);
    EXPECT_EQ(control.ValueLabel, "3");
    EXPECT_EQ(control.nValue, 3);
    // The knob picture stops at index 0 instead of following the value below Min.
    EXPECT_EQ(control.KnobIndex, 0);
}

TEST_F(ParameterControlValuesTest, PictureButtonShowsItsFaceExceptOnTheOrganPage) {
    StSVirPRGCont button;
    setUp(button, ParameterDomains::kProgramCommon, StSVirPRGCont::kPictureButton, 40, 20, 0, 2, "Out", 2);
    button.SetValue(0, 0, 1);
    EXPECT_EQ(button.ValueLabel, "Main");
    EXPECT_EQ(pictures.opsOf(button.ImageQ.get()).back(), "named ComMainup at 0,0");

    StSVirPRGCont organ;
    setUp(organ, ParameterDomains::kOrganMode, StSVirPRGCont::kPictureButton, 40, 20, 0, 2, "Out", 2);
    organ.Param = 7;
    organ.SetValue(0, 0, 1);
    EXPECT_EQ(organ.ValueLabel, "organ 0,7,1");
    EXPECT_TRUE(pictures.opsOf(organ.ImageQ.get(), "named Com").empty());
}

TEST_F(ParameterControlValuesTest, InfoPageEntryOnlyRemembersTheValue) {
    StSVirPRGCont entryControl;
    setUp(entryControl, ParameterDomains::kInfoPage, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    // Drops whatever setUp may have logged, so the empty log below speaks for SetValue alone.
    pictures.clear();
    entryControl.SetValue(0, 0, 40);
    EXPECT_EQ(entryControl.nValue, 40);
    EXPECT_TRUE(pictures.log.empty());
    EXPECT_EQ(entryControl.ValueLabel, "");
}

TEST_F(ParameterControlValuesTest, MonophonicAndPortamentoShowTheirDependentControls) {
    auto& controls = parameterState().STSCOM;
    for (const int i : {38, 102, 103, 104, 105, 199}) {
        setUp(controls[static_cast<std::size_t>(i)], ParameterDomains::kProgramCommon, StSVirPRGCont::kLed, 60, 40,
              0, 1, "X", i);
    }
    const auto visible = [&controls](int i) { return controls[static_cast<std::size_t>(i)].Visible; };
    for (const int i : {38, 103, 104, 105, 199}) controls[static_cast<std::size_t>(i)].Visible = false;

    controls[102].SetValue(0, 0, 1);
    EXPECT_TRUE(visible(103) && visible(104) && visible(199));
    EXPECT_FALSE(visible(105) || visible(38));  // portamento is off

    controls[104].SetValue(0, 0, 1);
    EXPECT_TRUE(visible(105) && visible(38));

    // 104 still holds 1 here, yet 105 and 38 disappear too: they need both switches on, while 103,
    // 104 and 199 follow 102.
    controls[102].SetValue(0, 0, 0);
    for (const int i : {103, 104, 105, 199, 38}) EXPECT_FALSE(visible(i)) << i;

    // Off comes first because 104 still shows 1, and setting a value already shown would not count
    // as a change.
    controls[104].SetValue(0, 0, 0);
    controls[104].SetValue(0, 0, 1);  // monophonic is off: rate and attack stay hidden
    EXPECT_FALSE(visible(105) || visible(38));
}

}  // namespace
}  // namespace parameter_control_test
