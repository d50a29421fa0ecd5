// Set-up of a parameter control: background, descriptor, range and the value entry PutValue.

#include <cmath>

#include "parameter_control_fixture.h"

namespace parameter_control_test {
namespace {

using ParameterControlSetupTest = ParameterControlTest;

// One row of SetMinMax: the geometry and requested range it reads, then the range, zone and offset
// it must store.
struct RangeCase {
    const char* what;
    int cntType;
    int width, height, knTop, sliderSize, valueLabWidth;
    int min, max;
    int wantMin, wantMax;
    float wantRange;
    int wantZone;
    int wantOffset;
};

TEST_F(ParameterControlSetupTest, SetMinMaxDerivesRangeZoneAndOffsetByType) {
    // Worked figures: the horizontal slider gives 127 / (143 - 43) = 1.27 and offset (250 - 40) /
    // 2 = 105. The vertical one has zone 174 - 14 - 16 = 144 and range 101 / (144 - 43) = 1. The
    // value box offset, (61 - 50) / 2, is cut to 5. The LED ignores the requested 5 to 99.
    const RangeCase cases[] = {
        {"LED is always 0..1", StSVirPRGCont::kLed, 60, 40, 0, 0, 40, 5, 99, 0, 1, 0.0F, 0, 10},
        {"knob span", StSVirPRGCont::kKnob, 60, 80, 0, 0, 40, -64, 63, -64, 63, 127.0F, 0, 10},
        {"horizontal slider", StSVirPRGCont::kSliderH, 250, 30, 0, 143, 40, 0, 127, 0, 127, 1.27F, 143, 105},
        {"vertical slider", StSVirPRGCont::kSliderV, 40, 174, 14, 0, 40, 0, 101, 0, 101, 1.0F, 144, 0},
        {"drawbar like vertical slider", StSVirPRGCont::kDrawbar, 40, 174, 14, 0, 40, 0, 8, 0, 8, 8.0F / 101, 144, 0},
        {"slider strip without travel", StSVirPRGCont::kSliderH, 100, 30, 0, 43, 40, 0, 127, 0, 127, 0.0F, 43, 30},
        {"vertical strip of negative length", StSVirPRGCont::kSliderV, 40, 20, 14, 0, 40, 0, 127, 0, 127, 0.0F, -10,
         0},
        {"value box: range and offset only", StSVirPRGCont::kValueBox, 61, 40, 0, 0, 50, 3, 9, 3, 9, 0.0F, 0, 5},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        StSVirPRGCont control;
        // The fields are written directly, without the layout calls, so the row alone decides the
        // geometry. They have to be set before SetMinMax, which computes from them.
        control.CntType = c.cntType;
        control.width = c.width;
        control.Height = c.height;
        control.KnTop = c.knTop;
        control.SliderSize = c.sliderSize;
        control.ValueLabWidth = c.valueLabWidth;
        control.SetMinMax(c.min, c.max);
        EXPECT_EQ(control.Min, c.wantMin);
        EXPECT_EQ(control.Max, c.wantMax);
        EXPECT_FLOAT_EQ(control.Range, c.wantRange);
        // Matters for the strips with no travel: 43 - 43 would put a zero under the division, so
        // their range has to be 0 instead of infinity.
        EXPECT_TRUE(std::isfinite(control.Range));
        EXPECT_EQ(control.SliderZone, c.wantZone);
        EXPECT_EQ(control.Offset, c.wantOffset);
    }
}

// Both ends of 2 to 9 are valid. Values just outside are dropped, not clamped to the nearest end.
TEST_F(ParameterControlSetupTest, PutValueAcceptsTheRangeEndsAndDropsValuesOutside) {
    RecordingPage& layerPage = pageFor(ParameterDomains::kLayer);
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kLayer, StSVirPRGCont::kValueBox, 80, 40, 2, 9);
    // Starts inside the range and away from both ends, so that clamping to 2 or 9 would show up.
    control.mValue = 5;

    control.PutValue(1, 3, 1);
    control.PutValue(1, 3, 10);
    EXPECT_EQ(control.mValue, 5);
    // A dropped value must not reach the page either, or the page would learn of a value the
    // control does not hold.
    EXPECT_TRUE(layerPage.calls.empty());

    control.PutValue(1, 3, 2);
    control.PutValue(1, 3, 9);
    EXPECT_EQ(control.mValue, 9);
    ASSERT_EQ(layerPage.events.size(), 2U);
    EXPECT_EQ(layerPage.events[0].value, 2);
    EXPECT_EQ(layerPage.events[1].value, 9);
}

TEST_F(ParameterControlSetupTest, SetUpCallsMakeTheNextValueShowAgain) {
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    control.SetValue(0, 0, 64);
    // Taken as a baseline, so the checks below count only what later calls add.
    const std::size_t drawn = pictures.opsOf(control.ImageQ.get(), "part").size();

    control.SetValue(0, 0, 64);
    EXPECT_EQ(pictures.opsOf(control.ImageQ.get(), "part").size(), drawn);  // shown already

    // The value stays 64, but InitParams resets nValue, the record of what is on show. Without
    // that reset the next SetValue(64) would be skipped as already shown and the picture would not
    // follow the new set-up.
    control.InitParams(10, "Cutoff", ParameterDomains::kLayer, 0, 127, 0, 5555, 0, 0, 0, 1111);
    EXPECT_EQ(control.nValue, StSVirPRGCont::kNoValueShown);
    control.SetValue(0, 0, 64);
    EXPECT_EQ(pictures.opsOf(control.ImageQ.get(), "part").size(), drawn + 1);

    // SetCont has to reset the same record, since it too can change what a value looks like.
    control.SetCont(10, "Cutoff", 0, 127, ParameterDomains::kLayer, 0, 1, 2, 3, 0);
    EXPECT_EQ(control.nValue, StSVirPRGCont::kNoValueShown);
}

TEST_F(ParameterControlSetupTest, SetContKeepsDomainAndTheSeventhInitParamsArgumentDoesNothing) {
    StSVirPRGCont a;
    StSVirPRGCont b;
    // The two calls differ only in the seventh argument, 5555 against -42, so equal fields show
    // that it has no effect on them.
    a.InitParams(7, "Level", ParameterDomains::kSetup, 0, 127, 5, 5555, 3, 4, 6, 1111);
    b.InitParams(7, "Level", ParameterDomains::kSetup, 0, 127, 5, -42, 3, 4, 6, 1111);
    EXPECT_EQ(a.Domain, b.Domain);
    EXPECT_EQ(a.Param, b.Param);
    EXPECT_EQ(a.Group, b.Group);

    // SetCont replaces the index, range, group, NRPN numbers and Param. Domain 5, ParamType 3 and
    // QPN 1111 must survive from InitParams, because SetCont is not given new values for them.
    a.SetCont(8, "Note", -1, 99, ParameterDomains::kSetup, 43, 10, 20, 30, 9);
    EXPECT_EQ(a.Domain, 5);
    EXPECT_EQ(a.ParamType, 3);
    EXPECT_EQ(a.QPN, 1111);
    EXPECT_EQ(a.xIndex, 8);
    EXPECT_EQ(a.Min, -1);
    EXPECT_EQ(a.Max, 99);
    EXPECT_EQ(a.Group, 43);
    EXPECT_EQ(a.NRPN_s, 10);
    EXPECT_EQ(a.NRPN_i, 20);
    EXPECT_EQ(a.NRPN_p, 30);
    EXPECT_EQ(a.Param, 9);
}

// The background is painted by style when the picture is made, at the control's first drawing.
TEST_F(ParameterControlSetupTest, InitBoundsPaintsTheBackgroundByStyle) {
    struct Case {
        int backStyle;
        std::vector<std::string> ops;
    };
    // Style 0 lays tiles 50 apart, column by column, so 120x60 takes three columns of two and the
    // last ones run over the edge. Style 2 steps by 100 and needs two. Style 3 makes the picture
    // but paints no background.
    const Case cases[] = {
        {0,
         {"new 120x60", "named MVPanelM at 0,0", "named MVPanelM at 0,50", "named MVPanelM at 50,0",
          "named MVPanelM at 50,50", "named MVPanelM at 100,0", "named MVPanelM at 100,50"}},
        {1, {"new 120x60", "fill 0,0,120,60 #141618"}},
        {2, {"new 120x60", "named MVPanelM_100 at 0,0", "named MVPanelM_100 at 100,0"}},
        {3, {"new 120x60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backStyle);
        StSVirPRGCont control;
        control.InitBounds(5, 6, 120, 60, true, c.backStyle);
        EXPECT_EQ(control.ImageQ, nullptr);
        // Any drawing call would create the picture; this one adds a single operation at the end,
        // which is removed before the comparison.
        control.PaintLed();
        std::vector<std::string> ops = pictures.opsOf(control.ImageQ.get());
        // Must be an ASSERT: pop_back on an empty vector is undefined behaviour.
        ASSERT_FALSE(ops.empty());
        ops.pop_back();  // the LED
        EXPECT_EQ(ops, c.ops);
        EXPECT_EQ(control.ImageQ->width(), 120);
        EXPECT_EQ(control.ImageQ->height(), 60);
        EXPECT_EQ(control.Left, 5);
        EXPECT_EQ(control.Top, 6);
    }
}

TEST_F(ParameterControlSetupTest, EffectRackControlGetsNoLayoutButItsCaption) {
    StSVirPRGCont control;
    control.InitBounds(0, 0, 60, 80, true, 3);
    control.InitParams(4, "Rate", ParameterDomains::kEffectRack, 0, 127, 0, 5555, 0, 0, 0, 1111);
    // A marker value: InitApear would overwrite it if it laid out a control of this domain.
    control.KnLeft = 7;
    control.InitApear(StSVirPRGCont::kKnob, 40, 0, true, true, 0);
    EXPECT_EQ(control.KnLeft, 7);
    EXPECT_EQ(control.valueBox(), nullptr);
    EXPECT_EQ(control.LayParCaptionColor, 0U);
    // The caption does not depend on the skipped layout and still has to be drawn, exactly once.
    control.ImageX(0, 0);
    EXPECT_EQ(pictures.opsOf(control.ImageQ.get(), "text \"Rate\"").size(), 1U);
}

// Only the type is set, so there are no bounds to size a picture from. The painting calls must
// create ImageQ themselves instead of relying on InitBounds.
TEST_F(ParameterControlSetupTest, DrawingBeforeInitBoundsNeitherFailsNorNeedsAPicture) {
    StSVirPRGCont control;
    control.CntType = StSVirPRGCont::kKnob;
    control.PaintKnob();
    control.InFocus();
    EXPECT_NE(control.ImageQ, nullptr);
}

}  // namespace
}  // namespace parameter_control_test
