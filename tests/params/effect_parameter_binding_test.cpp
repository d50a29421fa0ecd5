// Binding a rack control to an effect parameter definition: the control form by range, the caption
// and its place, the modulation form and its switch, and the value shown once per new value.

#include "params/effects/fx_definitions.h"
#include "params/effects/fx_value_labels.h"
#include "params/fx_definition_fixture.h"
#include "parameter_control_fixture.h"

namespace parameter_control_test {
namespace {

using fx_fixture::block;
using fx_fixture::record;

// The constructor installs block 12 before a test body runs, with four records chosen to sit on
// either side of the limit between drag field and knob. A test that calls installDefinitions again
// replaces this table.
class EffectParameterBindingTest : public ParameterControlTest {
protected:
    EffectParameterBindingTest() {
        FX_Module::installDefinitions({}, block(12, {record("Mode", {0, 2, 1, 0}), record("Depth", {0, 3, 1, 0}),
                                                     record("Balance", {-1, 2, 1, 0}),
                                                     record("Feedbacks!", {0, 127, 1, 0})}));
    }
    // InitFXR gives the control its place and size first, then InitializeFX binds it to the record
    // at this zero-based position in block 12.
    StSVirPRGCont bound(int parameter, int w = 80) {
        StSVirPRGCont c;
        c.InitFXR(2, 3, w, 80);
        c.InitializeFX(12, parameter);
        return c;
    }
};

// Mode spans 0 to 2 and becomes a drag field, while Depth spans 0 to 3 and becomes a knob. Balance
// has the same maximum as Mode but starts at -1 and gets a knob, so the maximum alone does not
// decide. Parameter 9 has no record and falls back to an empty drag field with range 0 to 0.
TEST_F(EffectParameterBindingTest, RangeChoosesDragFieldOrKnob) {
    struct Case {
        int parameter, type, min, max;
        std::string caption;
    };
    for (const Case& c : {Case{0, StSVirPRGCont::kDragField, 0, 2, "Mode"}, Case{1, StSVirPRGCont::kKnob, 0, 3, "Depth"},
                         Case{2, StSVirPRGCont::kKnob, -1, 2, "Balance"},
                         Case{9, StSVirPRGCont::kDragField, 0, 0, ""}}) {  // no such record
        SCOPED_TRACE(c.parameter);
        StSVirPRGCont control = bound(c.parameter);
        EXPECT_EQ(control.CntType, c.type);
        EXPECT_EQ(control.mcntTypex, c.type);
        EXPECT_EQ(std::make_pair(control.Min, control.Max), std::make_pair(c.min, c.max));
        EXPECT_EQ(control.caption, c.caption);
        EXPECT_EQ(control.nValue, StSVirPRGCont::kNoValueShown);
        if (c.type == StSVirPRGCont::kDragField) {
            // The assertion ends the test here if there is no value box, since the next line
            // dereferences it.
            ASSERT_TRUE(control.valueBox());
            EXPECT_EQ(std::make_pair(control.valueBox()->width(), control.valueBox()->height()), std::make_pair(80, 14));
            EXPECT_EQ(control.ValueLabWidth, 80);
        }
    }
}

// A 10-byte caption: (80 - 50) \ 2 on a knob, trunc(80 - 55) \ 2 on a drag field.
TEST_F(EffectParameterBindingTest, CaptionPlaceByForm) {
    // Both records carry the same caption, so only the range differs: 0 to 127 gives the knob and
    // 0 to 1 the drag field. The whole-number division turns 25 into 12, not 12.5.
    FX_Module::installDefinitions({}, block(5, {record("Feedbacks!", {0, 127}), record("Feedbacks!", {0, 1})}));
    StSVirPRGCont knob;
    knob.InitFXR(0, 0, 80, 80);
    knob.InitializeFX(5, 0);
    EXPECT_EQ(knob.CapLeft, 15);
    EXPECT_EQ(knob.KnLeft, 15);
    const auto knobOps = pictures.opsOf(knob.ImageQ.get());
    EXPECT_EQ(knobOps[1], "named MVPanelM_100 at 0,0");
    // The top strip of the panel is painted again just before the caption. In the opposite order
    // it would cover the text at 15,8.
    EXPECT_EQ(knobOps[knobOps.size() - 2], "part MVPanelM_100 0,0,80,15 at 0,0");
    EXPECT_EQ(knobOps.back(), "text \"Feedbacks!\" at 15,8 size 11 #E1AC48");

    StSVirPRGCont drag;
    drag.InitFXR(0, 1, 80, 40);
    drag.InitializeFX(5, 1);
    EXPECT_EQ(drag.CapLeft, 12);
    EXPECT_EQ(pictures.opsOf(drag.ImageQ.get()).back(), "text \"Feedbacks!\" at 12,8 size 11 #E1AC48");
}

TEST_F(EffectParameterBindingTest, ValueIsShownOncePerNewValueAndAgainAfterRebinding) {
    StSVirPRGCont control = bound(1);
    control.SetValue(0, 0, 2);
    EXPECT_EQ(control.ValueLabel, FX_Module::Let_FX_VALUELAB(1, 0, 2));
    EXPECT_FALSE(pictures.opsOf(control.ImageQ.get(), "part Knob").empty());

    pictures.clear();
    control.SetValue(0, 0, 2);
    EXPECT_TRUE(pictures.opsOf(control.ImageQ.get()).empty());

    control.InitializeFX(12, 1);
    // Binding paints the caption, so the log is emptied after InitializeFX; otherwise that text
    // would satisfy the check below without SetValue drawing anything.
    pictures.clear();
    control.SetValue(0, 0, 2);
    EXPECT_FALSE(pictures.opsOf(control.ImageQ.get(), "text").empty());
}

TEST_F(EffectParameterBindingTest, ModulationFormShowsOnlyTheSignAndSwitchesBack) {
    StSVirPRGCont control = bound(1);
    control.SetFXMOD(true);
    EXPECT_EQ(control.CntType, StSVirPRGCont::kModulation);
    // The form to return to stays in mcntTypex while CntType shows modulation, which is how
    // switching off finds the knob again.
    EXPECT_EQ(control.mcntTypex, StSVirPRGCont::kKnob);
    EXPECT_TRUE(control.Visible);

    pictures.clear();
    control.SetValue(0, 0, 3);
    EXPECT_EQ(pictures.opsOf(control.ImageQ.get()), std::vector<std::string>{"named FXModup at 15,27"});

    const auto* picture = control.ImageQ.get();
    control.SetFXMOD(true);  // already on: nothing happens
    EXPECT_EQ(control.ImageQ.get(), picture);

    control.SetFXMOD(false);
    EXPECT_EQ(control.CntType, StSVirPRGCont::kKnob);
    // Visible is cleared by hand as a mark: it stays false only if the repeated call leaves the
    // control alone.
    control.Visible = false;
    control.SetFXMOD(false);  // already off
    EXPECT_FALSE(control.Visible);
}

}  // namespace
}  // namespace parameter_control_test
