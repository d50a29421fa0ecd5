// Drawing of a parameter control, checked by what is drawn where: film-strip source rectangles,
// slider pieces and thumb positions, drawbar offsets, captions and picture-button faces; and the
// host entry ImageX, which reads the value and refreshes dynamic ranges first.

#include "params/control/control_arithmetic.h"

#include "parameter_control_fixture.h"

#include "model/parameters/effect_parameter_description.h"

namespace parameter_control_test {
namespace {

using ParameterControlDrawingTest = ParameterControlTest;
namespace CA = ControlArithmetic;

TEST_F(ParameterControlDrawingTest, KnobShowsTheFrameOfItsValue) {
    struct Case {
        int min, max, value, frame;
    };
    const Case cases[] = {
        {0, 127, 0, 0},   {0, 127, 127, 64}, {0, 127, 64, 32}, {-64, 63, 63, 64}, {0, 127, 200, 64},
        {0, 127, -5, 0},  {5, 5, 5, 0},      {5, 5, 4, 0},     {5, 5, 6, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " value " << c.value);
        StSVirPRGCont knob;
        setUp(knob, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 100, 80, c.min, c.max);
        knob.KnobType = 1;
        knob.mValue = c.value;
        knob.PaintKnob();
        EXPECT_EQ(knob.KnobIndex, c.frame);
        EXPECT_EQ(pictures.opsOf(knob.ImageQ.get(), "part").back(),
                  "part Knob_V_film " + std::to_string(c.frame * 51) + ",0,50,50 at 25,14");
    }
}

TEST_F(ParameterControlDrawingTest, KnobStripByTypeAndNoneForAnUnknownType) {
    const char* strips[] = {"Knob_Velmarin_Filmstrip", "Knob_V_film", "Knob_V_Pan_film"};
    for (int type = 0; type <= 3; ++type) {
        StSVirPRGCont knob;
        setUp(knob, ParameterDomains::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 127);
        knob.KnobType = type;
        knob.mValue = 127;
        knob.PaintKnob();
        EXPECT_EQ(knob.KnobIndex, 64);
        const auto drawn = pictures.opsOf(knob.ImageQ.get(), "part");
        if (type < 3) {
            EXPECT_EQ(drawn, std::vector<std::string>{std::string("part ") + strips[type] + " 3264,0,50,50 at 5,14"});
        } else {
            EXPECT_TRUE(drawn.empty());
        }
    }
}

TEST_F(ParameterControlDrawingTest, LedIsOffOnlyAtMin) {
    StSVirPRGCont led;
    setUp(led, ParameterDomains::kLayer, StSVirPRGCont::kLed, 60, 40, 0, 1);
    for (const auto& [value, picture] : {std::pair{0, "iLedR_0"}, {1, "iLedR_1"}, {5, "iLedR_1"}}) {
        led.mValue = value;
        led.Repaint();
        EXPECT_EQ(pictures.opsOf(led.ImageQ.get()).back(), std::string("named ") + picture + " at 30,15");
    }
}

// A vertical slider 130 pixels high with its strip at y 14 has a strip of 100 pixels.
TEST_F(ParameterControlDrawingTest, VerticalSliderStripThumbAndScale) {
    StSVirPRGCont slider;
    setUp(slider, ParameterDomains::kLayer, StSVirPRGCont::kSliderV, 40, 130, 0, 57);
    ASSERT_EQ(slider.SliderZone, 100);
    slider.mValue = 57;
    pictures.clear();
    slider.PaintSlidV();

    // The strip is drawn once without its thumb and kept; a copy of it takes the thumb and is drawn.
    const auto madeAs = [&](const std::string& made) {
        for (const auto& [id, op] : pictures.log) {
            if (op == made) return id;
        }
        return 0;
    };
    const int kept = madeAs("new 19x100");
    ASSERT_NE(kept, 0);
    std::vector<std::string> track;
    for (const std::string& op : pictures.opsOf(kept)) {
        if (op.rfind("named slidVP", 0) == 0) track.push_back(op);
    }
    ASSERT_EQ(track.size(), 61U + 2U);
    EXPECT_EQ(track.front(), "named slidVP_C at 7,20");
    EXPECT_EQ(track[60], "named slidVP_C at 7,80");
    EXPECT_EQ(track[61], "named slidVP_T at 7,15");
    EXPECT_EQ(track[62], "named slidVP_B at 7,80");
    const auto copyOf = [&](int original) { return madeAs("copy of #" + std::to_string(original)); };
    const int strip = copyOf(kept);
    EXPECT_EQ(pictures.opsOf(strip, "named"), std::vector<std::string>{"named slidVPX at 1,1"});  // the highest value at the top

    const auto lines = pictures.opsOf(slider.ImageQ.get(), "line");
    ASSERT_EQ(lines.size(), 15U + 4U + 1U);
    EXPECT_EQ(lines[0], "line 29,40.75-32,40.75 #E0E0E0");  // KnTop + 23 + 1 x 3.75
    EXPECT_EQ(lines[15], "line 29,37-35,37 #E0E0E0");
    EXPECT_EQ(lines[19], "line 29,67-35,67 #FFA74F");
    EXPECT_EQ(pictures.opsOf(slider.ImageQ.get(), "picture").back(), "picture #" + std::to_string(strip) + " at 10,14");

    slider.mValue = 0;
    slider.DownB = 1;  // held: one pixel right and down
    pictures.clear();
    slider.PaintSlidV();
    EXPECT_EQ(pictures.opsOf(copyOf(kept), "named"), std::vector<std::string>{"named slidVPX at 2,59"});
    EXPECT_TRUE(pictures.opsOf(kept).empty()) << "the kept strip is not drawn again";
}

TEST_F(ParameterControlDrawingTest, HorizontalSliderThumbRunsFromMinAtTheLeft) {
    struct Case {
        int sliderSize, value;
        std::string thumb;
    };
    const Case cases[] = {
        {143, 0, "named slidHPX at 1,1"},
        {143, 127, "named slidHPX at 101,1"},
        {143, 500, "named slidHPX at 101,1"},  // kept on the strip
        {40, 90, "named slidHPX at 1,1"},      // no travel: the thumb stays at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sliderSize);
        StSVirPRGCont slider;
        setUp(slider, ParameterDomains::kLayer, StSVirPRGCont::kSliderH, 250, 30, 0, 127, "Pan", 10, 0, 40, true,
              c.sliderSize);
        slider.mValue = c.value;
        pictures.clear();
        slider.PaintSlidH();
        const int strip = pictures.log.front().first;
        EXPECT_EQ(pictures.opsOf(strip).front(), "new " + std::to_string(c.sliderSize) + "x19");
        EXPECT_EQ(pictures.opsOf(strip, "named slidHPX"), std::vector<std::string>{c.thumb});
        EXPECT_EQ(pictures.opsOf(strip, "named slidHP_L"), std::vector<std::string>{"named slidHP_L at 15,7"});
    }
}

TEST_F(ParameterControlDrawingTest, DrawbarRisesWithItsValue) {
    struct Case {
        int xIndex, max, value;
        std::string bar;  // "": no bar
    };
    const Case cases[] = {
        {72, 8, 4, "named Drawbar_Brown at 6,-46"}, {74, 8, 0, "named Drawbar_White at 6,-3"},
        {76, 8, 9, "named Drawbar_Black at 6,0"},   {80, 127, 127, "named Drawbar_White at 6,-94.44"},
        {81, 8, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xIndex);
        StSVirPRGCont bar;
        setUp(bar, ParameterDomains::kOrganMode, StSVirPRGCont::kDrawbar, 41, 200, 0, c.max, "16'", c.xIndex);
        bar.mValue = c.value;
        bar.PaintDrawBar();  // makes the picture with its background
        pictures.clear();
        bar.PaintDrawBar();
        const auto ops = pictures.opsOf(bar.ImageQ.get());
        ASSERT_GE(ops.size(), 2U);
        EXPECT_EQ(ops.front(), "fill 0,0,41,200 #161616");
        EXPECT_EQ(pictures.opsOf(bar.ImageQ.get(), "named Drawbar"),
                  c.bar.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.bar});
        EXPECT_EQ(ops.back().rfind("picture #", 0), 0U);  // the shadow, over the bar
    }
}

TEST_F(ParameterControlDrawingTest, ShadowFadesOutAlongItsLowerRows) {
    const std::vector<int> drawbar = CA::shadowRowLevels(18, 150, 10, 18);
    const std::vector<int> want = {150, 150, 150, 150, 150, 150, 150, 150, 168,
                                   186, 204, 222, 240, 255, 255, 255, 255, 255};
    EXPECT_EQ(drawbar, want);

    const std::vector<int> saturated = CA::shadowRowLevels(6, 200, 4, 40);
    EXPECT_EQ(saturated, (std::vector<int>{200, 200, 240, 255, 255, 255}));
    EXPECT_TRUE(CA::shadowRowLevels(0, 150, 10, 18).empty());
}

TEST_F(ParameterControlDrawingTest, CaptionPlacementByTypeAndAlignment) {
    struct Case {
        const char* what;
        int cntType, align;
        std::string text;  // "": not drawn
    };
    const Case cases[] = {
        {"value box", StSVirPRGCont::kValueBox, 0, "text \"Mode\" at 39,8 size 11 #CBCBCB"},
        {"value box in a row", StSVirPRGCont::kValueBox, 1, "text \"Mode\" at 0,13 size 11 #CBCBCB"},
        {"value box, other alignment", StSVirPRGCont::kValueBox, 2, ""},
        {"horizontal slider", StSVirPRGCont::kSliderH, 0, "text \"Mode\" at 1,8 size 11 #CBCBCB"},
        {"knob whatever the alignment", StSVirPRGCont::kKnob, 2, "text \"Mode\" at 40,8 size 11 #CBCBCB"},
        {"picture button", StSVirPRGCont::kPictureButton, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StSVirPRGCont control;
        setUp(control, ParameterDomains::kLayer, c.cntType, 100, 80, 0, 127, "Mode", 10, c.align, 40, true, 60);
        control.ImageX(0, 0);
        EXPECT_EQ(pictures.opsOf(control.ImageQ.get(), "text \"Mode\""),
                  c.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.text});
    }

    // A caption that would run past the control's right edge ends at it; one wider than the control
    // is drawn smaller from its left edge (these pictures measure 6 pixels a letter at any size).
    const struct {
        int width;
        std::string text;
    } tooLong[] = {
        {74, "text \"Fdbk Com Prs\" at 2,8 size 11 #CBCBCB"},
        {60, "text \"Fdbk Com Prs\" at 0,8 size 7 #CBCBCB"},
    };
    for (const auto& c : tooLong) {
        SCOPED_TRACE(c.width);
        StSVirPRGCont control;
        setUp(control, ParameterDomains::kLayer, StSVirPRGCont::kValueBox, c.width, 32, 0, 1, "Fdbk Com Prs", 10, 0, 50);
        control.ImageX(0, 0);
        EXPECT_EQ(pictures.opsOf(control.ImageQ.get(), "text \"Fdbk"), std::vector<std::string>{c.text});
    }

    StSVirPRGCont hidden;
    hidden.InitBounds(0, 0, 100, 40, true, 3);
    hidden.InitParams(1, "Old", ParameterDomains::kLayer, 0, 1, 0, 5555, 0, 0, 0, 1111);
    hidden.InitApear(StSVirPRGCont::kValueBox, 40, 0, true, false, 0);
    hidden.SetCaption("New");
    hidden.ImageX(0, 0);
    EXPECT_EQ(hidden.caption, "New");
    EXPECT_TRUE(pictures.opsOf(hidden.ImageQ.get(), "text \"New\"").empty());
    EXPECT_TRUE(pictures.opsOf(hidden.ImageQ.get(), "text \"Old\"").empty());
}

// Set-up draws nothing: the picture is made when the control is first drawn, and what set-up would
// have drawn comes first, in its order (background, then caption), as if drawn then.
TEST_F(ParameterControlDrawingTest, APictureIsMadeWhenFirstDrawnWithWhatSetUpDrew) {
    StSVirPRGCont control;
    setUp(control, ParameterDomains::kLayer, StSVirPRGCont::kLed, 100, 80, 0, 1, "Mode", 10, 0, 40, true, 60);
    EXPECT_EQ(control.ImageQ, nullptr);
    control.SetCaption("Again");
    control.mValue = 1;
    control.PaintLed();
    const std::vector<std::string> ops = pictures.opsOf(control.ImageQ.get());
    ASSERT_GE(ops.size(), 4U);
    EXPECT_EQ(ops.front(), "new 100x80");
    EXPECT_EQ(ops[1].rfind("named MVPanelM at 0,0", 0), 0U) << ops[1];
    const std::vector<std::string> tail(ops.end() - 3, ops.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"text \"Mode\" at 48,8 size 11 #CBCBCB",
                                              "text \"Again\" at 48,8 size 11 #CBCBCB", "named iLedR_1 at 50,15"}));
}

TEST_F(ParameterControlDrawingTest, PictureButtonFaces) {
    EXPECT_EQ(CA::pictureButtonFace(709, 275, 2), std::nullopt);
    EXPECT_EQ(CA::pictureButtonFace(709, 3, 2), "Pre");
    EXPECT_EQ(CA::pictureButtonFace(701, 187, 0), "Post");
    EXPECT_EQ(CA::pictureButtonFace(701, 275, 0), std::nullopt);
    EXPECT_EQ(CA::pictureButtonFace(711, 2, 0), std::nullopt);

    StSVirPRGCont button;
    setUp(button, ParameterDomains::kLayer, StSVirPRGCont::kPictureButton, 40, 20, 0, 2, "Out", 2);
    button.ValueLabel = "before";
    button.mValue = 0;
    button.PicDn();
    EXPECT_EQ(pictures.opsOf(button.ImageQ.get()).back(), "named ComAutodn at 0,0");
    EXPECT_EQ(button.ValueLabel, "before");
    button.PicUp();
    EXPECT_EQ(pictures.opsOf(button.ImageQ.get()).back(), "named ComAutoup at 0,0");
    EXPECT_EQ(button.ValueLabel, "Auto");
}

// ImageX shows the store's value of the control's key, named by its domain, channel, layer or box
// and parameter, and takes the store's range of the key its page names for its range; a control
// whose page names no range key keeps its own, and one without a key reads nothing.
TEST_F(ParameterControlDrawingTest, ImageXShowsTheStoresValueOfTheControlsKey) {
    using Key = parameter_store::Key;
    namespace D = ParameterDomains;
    storeDomains({D::kLayer, D::kProgramCommon, D::kEffectRack, D::kEffectModulation});
    StSVirPRGCont layer;
    setUp(layer, D::kLayer, StSVirPRGCont::kKnob, 60, 80, 0, 10, "Range", 278);
    stored.setRange({D::kLayer, 2, 5, 278}, {0, 40});
    stored.set({D::kLayer, 2, 5, 278}, 33);
    const StSVirPRGCont::Picture* shown = layer.ImageX(2, 5);
    EXPECT_EQ(shown, layer.ImageQ.get());
    EXPECT_EQ(layer.Max, 40);
    EXPECT_FLOAT_EQ(layer.Range, 40.0F);
    EXPECT_EQ(layer.mValue, 33);
    EXPECT_EQ(layer.nValue, 33);
    stored.set({D::kLayer, 2, 5, 278}, 12);  // the store's value, not a copy, is shown next time
    layer.ImageX(2, 5);
    EXPECT_EQ(layer.mValue, 12);

    StSVirPRGCont common;
    setUp(common, D::kProgramCommon, StSVirPRGCont::kKnob, 60, 80, 5, 10, "Split", 87);
    stored.set({D::kProgramCommon, 2, 0, 87}, 7);
    common.ImageX(2, 0);
    EXPECT_EQ(common.mValue, 7);
    EXPECT_EQ(std::make_pair(common.Min, common.Max), std::make_pair(5, 10));

    // The rack reads the box of the chain in edit, whatever channel it is drawn on.
    editState().Cur_Chain = 8;
    StSVirPRGCont rack;
    setUp(rack, D::kEffectRack, StSVirPRGCont::kKnob, 60, 80, 0, 127, "Mix", 12);
    rack.BoxNo = 4;
    stored.set({D::kEffectRack, 8, 4, 12}, 99);
    rack.ImageX(3, 5);
    EXPECT_EQ(rack.mValue, 99);

    // A modulation field is the field of its row (the index) in its column (the code).
    StSVirPRGCont modulation;
    setUp(modulation, D::kEffectPanels, StSVirPRGCont::kKnob, 60, 80, 0, 127, "Dep", 3);
    modulation.Group = effect_parameters::kModulationGroup;
    modulation.Param = 503;
    stored.set(Key{D::kEffectModulation, 8, 3, effect_parameters::columnOfCode(503)}, 17);
    modulation.ImageX(0, 0);
    EXPECT_EQ(modulation.mValue, 17);

    stored.reads.clear();
    modulation.Param = 506;  // no modulation column: nothing is read
    StSVirPRGCont info;
    setUp(info, D::kInfoPage, StSVirPRGCont::kKnob, 60, 80, 0, 127);
    info.mValue = 5;
    modulation.ImageX(0, 0);
    info.ImageX(0, 0);
    EXPECT_TRUE(stored.reads.empty());
    EXPECT_EQ(info.mValue, 5);
}

}  // namespace
}  // namespace parameter_control_test
