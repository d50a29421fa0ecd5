// Layout of a parameter control by domain and control type.

#include "parameter_control_fixture.h"

namespace parameter_control_test {
namespace {

using ParameterControlLayoutTest = ParameterControlTest;

// One table row: the control's inputs first, then the positions and value-box size that InitApear
// must work out from them. The rows are filled by position, so a new field has to be added at the
// same place in each row.
struct LayoutCase {
    const char* what;
    int domainType;
    int cntType;
    int align;
    int width, height;
    std::string caption;
    int valueLabWidth;
    bool bevel;
    int sliderSize;
    int wantKnLeft, wantKnTop, wantCapLeft;
    int wantLabWidth, wantLabHeight;  // 0: no value-box picture
};

// Each row sends a fresh control through the three set-up calls and reads back its public position
// fields and its value box. Nothing is painted except the box that valueBox() makes.
TEST_F(ParameterControlLayoutTest, PlacesBodyCaptionAndValueBoxByType) {
    using C = StSVirPRGCont;
    const int COM = ParameterDomains::kProgramCommon;
    const int LAY = ParameterDomains::kLayer;
    // The figures can be checked by hand. The knob captions agree with centring at 5 pixels a
    // character: (100 - 10 * 5) / 2 = 25 and (100 - 4 * 5) / 2 = 40. A horizontal slider starts at
    // the width less its size, 200 - 143 = 57, and the drag field at the right starts at 100 - 40
    // = 60.
    const LayoutCase cases[] = {
        {"value box", COM, C::kValueBox, 0, 100, 40, "0123456789", 60, true, 0, 0, 0, 22, 60, 18},
        {"knob", LAY, C::kKnob, 0, 100, 80, "0123456789", 40, true, 0, 25, 0, 25, 40, 14},
        {"knob without bevel", LAY, C::kKnob, 0, 100, 80, "Rate", 40, false, 0, 25, 0, 40, 0, 0},
        {"LED, caption above", COM, C::kLed, 0, 60, 40, "Mono", 40, true, 0, 30, 15, 28, 0, 0},
        {"LED at the right", COM, C::kLed, 1, 60, 20, "Mono", 40, true, 0, 41, 4, 0, 0, 0},
        {"horizontal slider", LAY, C::kSliderH, 0, 200, 30, "Pan", 40, false, 143, 57, 13, 13, 40, 14},
        {"horizontal slider in a row", LAY, C::kSliderH, 1, 200, 20, "Pan", 40, true, 143, 57, 0, 13, 40, 14},
        {"vertical slider", LAY, C::kSliderV, 0, 40, 174, "Lvl", 36, true, 0, 10, 14, 12, 36, 14},
        {"drawbar", ParameterDomains::kOrganMode, C::kDrawbar, 0, 41, 200, "16'", 36, false, 0, 11, 14, 13, 0, 0},
        {"drag field", LAY, C::kDragField, 0, 100, 30, "Key", 40, false, 0, 0, 13, 41, 40, 14},
        {"drag field at the right", LAY, C::kDragField, 1, 100, 20, "Key", 40, false, 0, 60, 0, 41, 40, 14},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        StSVirPRGCont control;
        // The order matters: InitApear derives the layout from the width, caption and domain, so
        // the bounds and parameters have to be in place before it runs.
        control.InitBounds(0, 0, c.width, c.height, true, 0);
        control.InitParams(10, c.caption, c.domainType, 0, 127, 0, 5555, 0, 0, 0, 1111);
        // The label width comes before the alignment here, while the row holds them the other way
        // round. Both are ints, so the compiler would not notice a swap.
        control.InitApear(c.cntType, c.valueLabWidth, c.align, c.bevel, true, c.sliderSize);
        EXPECT_EQ(control.KnLeft, c.wantKnLeft);
        EXPECT_EQ(control.KnTop, c.wantKnTop);
        EXPECT_EQ(control.CapLeft, c.wantCapLeft);
        // A want of 0 means valueBox() must return null. A missing bevel alone does not decide
        // this: the knob without one has no box, but the horizontal slider and the drag field
        // without one still do.
        if (c.wantLabWidth == 0) {
            EXPECT_EQ(control.valueBox(), nullptr);
        } else {
            // This has to be an ASSERT because the next lines dereference the pointer. On failure
            // it leaves the whole test, so later rows are not run.
            ASSERT_NE(control.valueBox(), nullptr);
            EXPECT_EQ(control.valueBox()->width(), c.wantLabWidth);
            EXPECT_EQ(control.valueBox()->height(), c.wantLabHeight);
        }
    }
}

// The lower-case setUp is a helper that takes the control, not the SetUp hook of GoogleTest.
TEST_F(ParameterControlLayoutTest, SetsColoursAndValueTextSize) {
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kMaster, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    EXPECT_EQ(control.LayParCntColor, 0xE8E8E8U);
    EXPECT_EQ(control.LayParLabColor, 0xBBF3FDU);
    EXPECT_EQ(control.LayParCaptionColor, 0xCBCBCBU);
    EXPECT_EQ(control.LayParCntFontSize, 10);
}

// Program common is among the domains that do get the arrow; layer, organ mode and effect panels
// are the ones without it.
TEST_F(ParameterControlLayoutTest, ValueBoxArrowOnlyOutsideTheProgramPages) {
    struct Case {
        int domainType;
        bool arrow;
    };
    const Case cases[] = {{ParameterDomains::kProgramCommon, true}, {ParameterDomains::kMaster, true},
                          {ParameterDomains::kSetup, true},         {ParameterDomains::kInfoPage, true},
                          {ParameterDomains::kLayer, false},        {ParameterDomains::kOrganMode, false},
                          {ParameterDomains::kEffectPanels, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.domainType);
        StSVirPRGCont control;
        setUp(control, c.domainType, StSVirPRGCont::kValueBox, 100, 40, 0, 127, "Mode", 10, 0, 60);
        // The box is drawn on demand, so the valueBox() call in the argument is what makes the
        // picture whose operations are then looked up. With a box 60 wide the arrow starts 14
        // pixels from its right edge, at 46.
        const auto arrows = pictures.opsOf(control.valueBox(), "named SmallArr");
        EXPECT_EQ(arrows, c.arrow ? std::vector<std::string>{"named SmallArr at 46,5"} : std::vector<std::string>{});
    }
}

// A bevel is drawn when the value box is first wanted, once: a control that is laid out and never
// shown draws none, and its value box's size is known before.
TEST_F(ParameterControlLayoutTest, ABevelIsDrawnWhenFirstWanted) {
    // Counts bevels over all pictures in the log, not just this control's. The rfind call with
    // position 0 is a prefix test, and its bool result adds 0 or 1.
    const auto bevels = [this] {
        int made = 0;
        for (const auto& entry : pictures.log) made += entry.second.rfind("bevel ", 0) == 0;
        return made;
    };
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kProgramCommon, StSVirPRGCont::kValueBox, 100, 40, 0, 127, "Mode", 10, 0, 60);
    // This must be checked before the first valueBox() call, because that call draws the bevel.
    EXPECT_EQ(bevels(), 0);
    EXPECT_EQ(control.labWidth(), 60);
    EXPECT_EQ(control.labHeight(), 18);
    ControlPictures::ControlPicture* box = control.valueBox();
    ASSERT_NE(box, nullptr);
    // The second call must hand back the same picture. Drawing it anew would also raise the bevel
    // count below to 2.
    EXPECT_EQ(control.valueBox(), box);
    EXPECT_EQ(bevels(), 1);
    EXPECT_EQ(pictures.opsOf(box), (std::vector<std::string>{"bevel 60x18", "named SmallArr at 46,5"}));
}

// Without a bevel the two types fill the same 40x14 box differently: the drag field paints it
// black, while the slider copies a strip of background into it.
TEST_F(ParameterControlLayoutTest, SmallValueBoxesWithoutBevel) {
    StSVirPRGCont drag;
    setUp(drag, ParameterDomains::kLayer, StSVirPRGCont::kDragField, 100, 30, 0, 127, "Key", 10, 0, 40, false);
    EXPECT_EQ(pictures.opsOf(drag.valueBox()), (std::vector<std::string>{"new 40x14", "fill 0,0,40,14 #000000"}));

    StSVirPRGCont slider;
    setUp(slider, ParameterDomains::kLayer, StSVirPRGCont::kSliderH, 200, 30, 0, 127, "Pan", 10, 0, 40, false, 143);
    const auto ops = pictures.opsOf(slider.valueBox());
    ASSERT_EQ(ops.size(), 2U);
    EXPECT_EQ(ops[0], "new 40x14");
    // Read this right after valueBox() and before anything else makes a picture, or the id would
    // belong to another one.
    const int surface = pictures.lastId;  // the background strip is the last picture made
    EXPECT_EQ(ops[1], "picture #" + std::to_string(surface) + " at 0,0");
    // The strip is wider than the box it serves, 60 against 40, so it takes two tiles laid 40
    // pixels apart to cover it.
    EXPECT_EQ(pictures.opsOf(surface),
              (std::vector<std::string>{"new 60x14", "named Backgrd1 at 0,0", "named Backgrd1 at 40,0"}));
}

}  // namespace
}  // namespace parameter_control_test
