// Once the label dispatchers are installed, a control of each domain shows the instrument's text
// for its value instead of the decimal default; a reset brings the decimal default back.

#include "params/labels/label_dispatchers.h"

#include "params/dsp/dsp_value_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "support/parameter_control_globals.h"

namespace label_dispatchers_test {
namespace {

using LabelDispatchersTest = test_support::ParameterControlGlobals;

// One control set-up with the text it must show. The fields are not in the order of InitParams,
// which takes xIndex first, the range before the domain and param before group; keep that in mind
// when adding rows.
struct ShownCase {
    const char* what;
    int domainType;
    int domain;
    int group;
    int param;
    int xIndex;
    int min, max, value;
    const char* text;
};

// Builds a new control for each call, so the text comes from the label functions installed at that
// moment. The label is read last, after SetValue has given the control its value.
std::string shown(const ShownCase& c) {
    StSVirPRGCont control;
    control.InitBounds(0, 0, 80, 40, true, 0);
    control.InitParams(c.xIndex, "X", c.domainType, c.min, c.max, c.domain, 5555, 0, c.param, c.group, 1111);
    control.InitApear(StSVirPRGCont::kValueBox, 60, 1, false, true, 0);
    control.SetValue(0, 0, c.value);
    return control.ValueLabel;
}

TEST_F(LabelDispatchersTest, InstalledControlsShowLabelText) {
    LabelDispatchers::installLabelDispatchers();
    const int MST = ParameterDomains::kMaster;
    // Some rows sit on the end of a range, where a word replaces the number: gain -128 is "OFF"
    // and ratio 89 is "INF". The text of the Sysex ID row equals the decimal default, so that row
    // does not show by itself that a dispatcher is at work.
    const ShownCase cases[] = {
        {"MIDI page mode", MST, 1, 30, 208, 51, 1, 3, 2, "POLY"},
        {"master page key", MST, 1, 31, 223, 14, 0, 11, 1, "C#"},
        {"Sysex ID", MST, 1, 30, 0, 58, 0, 127, 16, "16"},
        {"EQ frequency", MST, 0, 3, 108, 193, -11, 127, 57, "440 Hz"},
        {"compressor gain", MST, 0, 1, 107, 237, -128, 48, -128, "OFF"},
        {"compressor ratio", MST, 0, 1, 112, 251, 0, 89, 89, "INF"},
        {"EQ order", MST, 0, 5, 113, 282, 0, 1, 1, "Compressor=>EQ"},
        {"allocation flag", MST, 0, 7, 100, 3000, 0, 1, 1, "(Y)"},
        {"zone status", ParameterDomains::kSetup, 0, 12, 5, 2, 1, 6, 2, "Active"},
        {"zone destination", ParameterDomains::kSetup, 0, 12, 6, 4, 1, 7, 6, "USB_MIDI MIDI"},
        {"layer transpose", ParameterDomains::kLayer, 0, 0, 0, 7, -64, 64, 5, "5 ST"},
        {"common velocity mode", ParameterDomains::kProgramCommon, 0, 0, 0, 40, 0, 2, 1, "Velm 1"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(c), c.text);
    }

    // The first case, "POLY" above, now falls back to its plain value 2.
    ParameterDomains::reset();
    EXPECT_EQ(shown(cases[0]), "2");
}

// A DSP-block parameter (layer domain 5) is labelled by block and parameter within the block.
TEST_F(LabelDispatchersTest, DspBlockParametersUseTheBlockLabels) {
    LabelDispatchers::installLabelDispatchers();
    StSVirPRGCont control;
    control.InitBounds(0, 0, 80, 40, true, 0);
    // The index packs block and parameter as 400 + 100 * block + parameter: 611 is parameter 11 of
    // block 2. MixP is set to the same block below.
    control.InitParams(400 + 100 * 2 + 11, "X", ParameterDomains::kLayer, 0, 127, 5, 5555, 0, 0, 379, 1111);
    control.MixP = 2;
    control.InitApear(StSVirPRGCont::kValueBox, 60, 1, false, true, 0);
    control.SetValue(0, 0, 3);
    EXPECT_EQ(control.ValueLabel, ALg_DSPModule::Let_AlgMod_Label(2, 11, 3));
    // The line above takes its expected text from the label function, so this check makes sure
    // that the text is not just the decimal default.
    EXPECT_NE(control.ValueLabel, "3");
}

}  // namespace
}  // namespace label_dispatchers_test
