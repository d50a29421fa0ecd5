// The mixer strip's arithmetic and input: knob frames, slider positions and values, captions, the
// strict hit test, press / drag / release with what each reports, and the value clamp, with the
// ranges of the program-common descriptors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/tables/value_tables/program/program_common_table.h"
#include "widgets/mixer/mix_comp_model.h"

namespace {

using namespace Widgets::Mixer;

// Records what the strip reports and what it asks to draw; a report comes back through
// ValueChanged as the mixer applies it.
struct StripRecorder : MixCompActions, MixCompDrawing {
    // A drag proposes its value in chValue, while the other calls are read from Par_mValue.
    // Passing the value back through ValueChanged plays the mixer's part. A chain field report
    // brings no new value, so it is only recorded.
    void StsMixCompAct(MixCompModel& s) override {
        const int value = s.CallType == kCallDragged ? s.chValue[static_cast<std::size_t>(s.Param)]
                                                     : s.Par_mValue[static_cast<std::size_t>(s.Param)];
        reports.push_back({s.CallType, s.Param, value});
        if (applies && s.CallType != kCallChainField) s.ValueChanged(s.Param, value);
    }
    // The three drawing calls go into one list as text, so a test can compare their order as well
    // as their number.
    void RedrawControl(int index) override { drawn.push_back("redraw " + std::to_string(index)); }
    void DrawPressed(int index) override { drawn.push_back("pressed " + std::to_string(index)); }
    void RefreshBounds(int index) override { drawn.push_back("bounds " + std::to_string(index)); }

    struct Report {
        int call, param, value;
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;
    std::vector<std::string> drawn;
    // Set to false, a report is recorded but not answered, which shows what the strip does by
    // itself before the mixer replies.
    bool applies = true;
};

class MixCompModelTest : public ::testing::Test {
protected:
    MixCompModelTest() {
        // The descriptor table is filled first, because the strip's ranges are those of the
        // descriptors.
        New_ProgramModule::Initialize_STSCOM_zr5();
        strip.Initialize_ZR5();
        strip.setActions(&rec);
        strip.setDrawing(&rec);
        // Makes names from the id, so a caption shows which id was looked up and no stored chains
        // are needed.
        strip.chainName = [](int id) { return "chain " + std::to_string(id); };
    }
    // The centre of a control.
    std::pair<int, int> centre(int i) const {
        // Half the size is added to the left and top, which gives a point strictly inside, as the
        // hit test demands.
        const auto k = static_cast<std::size_t>(i);
        return {strip.Par_Left[k] + strip.Par_Width[k] / 2, strip.Par_Top[k] + strip.Par_Height[k] / 2};
    }

    MixCompModel strip;
    StripRecorder rec;
};

TEST_F(MixCompModelTest, RangesAreTheDescriptorsSoNoStoredValueIsCut) {
    struct Case {
        int index, parameter, min, max;
    };
    // Each row gives a control, the parameter number expected in Par_qIndex, and its range. Both
    // sends end at 120 and the chains at 5120; a smaller maximum would cut stored values as soon
    // as they were shown.
    for (const Case c : {Case{kGlobalsLed, 100, 0, 1}, Case{kInsertChain, 84, 0, 5120}, Case{kAux1Chain, 96, 0, 5120},
                         Case{kAux2Chain, 108, 0, 5120}, Case{kAux1Send, 86, 0, 120}, Case{kAux2Send, 87, 0, 120},
                         Case{kAux1PrePost, 186, 0, 1}, Case{kPanKnob, 58, -64, 64}, Case{kGainSlider, 55, -96, 24}}) {
        const auto k = static_cast<std::size_t>(c.index);
        EXPECT_EQ(strip.Par_qIndex[k], c.parameter) << c.index;
        EXPECT_EQ(strip.Min[k], c.min) << c.index;
        EXPECT_EQ(strip.Max[k], c.max) << c.index;
    }
    // A send of 110 and a chain of 2700 are held and shown as they are.
    strip.ValueChanged(kAux1Send, 110);
    strip.ValueChanged(kInsertChain, 2700);
    EXPECT_EQ(strip.Par_Value[kAux1Send], 110);
    // A send's decibels are its value minus 96, so 110 reads 14 dB.
    EXPECT_EQ(strip.Caption[kAux1Send], "14 dB");
    EXPECT_EQ(strip.Par_Value[kInsertChain], 2700);
    EXPECT_EQ(strip.Caption[kInsertChain], "chain 2700");
}

TEST_F(MixCompModelTest, KnobFramesCover290DegreesIn65Frames) {
    struct Case {
        int index, value, frame;
    };
    // The middle of either range falls on frame 32: 0 in -64 to 64, and 60 in 0 to 120. There are
    // more values than frames, so neighbours can share one, as pan -1 and 0 do. The last frame,
    // 64, is reached before the maximum, at 63 for pan and at 117 for a send, and must never be
    // passed, since the frames end there.
    for (const Case c : {Case{kPanKnob, -64, 0}, Case{kPanKnob, -1, 32}, Case{kPanKnob, 0, 32}, Case{kPanKnob, 1, 33},
                         Case{kPanKnob, 63, 64}, Case{kPanKnob, 64, 64}, Case{kAux1Send, 0, 0}, Case{kAux1Send, 1, 0},
                         Case{kAux1Send, 2, 1}, Case{kAux1Send, 60, 32}, Case{kAux1Send, 96, 52},
                         Case{kAux1Send, 116, 63}, Case{kAux1Send, 117, 64}, Case{kAux1Send, 120, 64}}) {
        EXPECT_EQ(strip.GetValueK(c.index, c.value), c.frame) << c.index << " at " << c.value;
    }
}

TEST_F(MixCompModelTest, SliderThumbAndPointerHeights) {
    EXPECT_EQ(strip.THUMBSize, 41);
    EXPECT_EQ(strip.SliderZone, 156);
    // The 120 steps from -96 to 24 are spread over the thumb's travel, 156 - 41 = 115 pixels, and
    // 120 / 115 = 1.0434783 steps to a pixel.
    EXPECT_FLOAT_EQ(strip.SliderRange, 1.0434783F);
    EXPECT_EQ(strip.KnobIndex[kGainSlider], 116);  // placed for Min
    // The offset grows downwards as the value falls, starting at 1. For 0 it is (24 - 0) /
    // 1.0434783 = 23, plus 1, so 24; for -96 it is 115 + 1 = 116.
    for (const auto& [value, offset] : {std::pair{24, 1}, {0, 24}, {-95, 115}, {-96, 116}}) {
        strip.MoveSlider(kGainSlider, value);
        EXPECT_EQ(strip.KnobIndex[kGainSlider], offset) << value;
    }
    // GetValueV does not clamp: height 373 gives 44 and 510 gives -97, both outside -96 to 24. The
    // drag has to hold the result in range before reporting it.
    for (const auto& [y, value] : {std::pair{373, 44}, {393, 24}, {394, 24}, {395, 23}, {509, -95}, {510, -97}})
        EXPECT_EQ(strip.GetValueV(kGainSlider, y), value) << y;
}

TEST_F(MixCompModelTest, CaptionsByKind) {
    struct Case {
        int index, dbt, value;
        const char* text;
    };
    // Pan is a bare number and the gain slider shows its value as decibels. A send depends on dbt:
    // with 0 it reads OFF at 0 and otherwise the value minus 96, so 1 gives -95 dB; with 1 it is a
    // percentage, and 0 is then written as 0 %.
    for (const Case c : {Case{kPanKnob, 0, -64, "-64"}, Case{kPanKnob, 0, 5, "5"}, Case{kGainSlider, 0, -96, "-96 dB"},
                         Case{kGainSlider, 0, 24, "24 dB"}, Case{kAux1Send, 0, 0, "OFF"}, Case{kAux1Send, 0, 96, "0 dB"},
                         Case{kAux1Send, 0, 100, "4 dB"}, Case{kAux1Send, 0, 1, "-95 dB"}, Case{kAux2Send, 1, 0, "0 %"},
                         Case{kAux2Send, 1, 73, "73 %"}}) {
        // The caption is built from dbt at the moment of the call, so dbt has to be set first.
        strip.dbt[static_cast<std::size_t>(c.index)] = c.dbt;
        strip.SetCaption(c.index, c.value);
        EXPECT_EQ(strip.Caption[static_cast<std::size_t>(c.index)], c.text) << c.index << " " << c.value;
    }
}

TEST_F(MixCompModelTest, HitTestIsStrictOnEveryEdge) {
    for (int i = 0; i < kStripControls; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int l = strip.Par_Left[k], t = strip.Par_Top[k], r = l + strip.Par_Width[k], b = t + strip.Par_Height[k];
        // One pixel in from opposite corners must hit, while a point on any of the four border
        // lines must not.
        EXPECT_EQ(strip.FindControl(l + 1, t + 1), i);
        EXPECT_EQ(strip.FindControl(r - 1, b - 1), i);
        // Asks only that this control is not found, which leaves open whether another one covers
        // the point.
        EXPECT_NE(strip.FindControl(l, t + 1), i);
        EXPECT_NE(strip.FindControl(r, t + 1), i);
        EXPECT_NE(strip.FindControl(l + 1, t), i);
        EXPECT_NE(strip.FindControl(l + 1, b), i);
    }
    EXPECT_EQ(strip.FindControl(1, 1), -1);
    // A press that hits nothing returns false and leaves DownCntr at -1, so the release that
    // follows has no control to report.
    EXPECT_FALSE(strip.MouseDown(1, 1));
    EXPECT_EQ(strip.DownCntr, -1);
    strip.MouseUp(1, 1);
    EXPECT_TRUE(rec.reports.empty());
}

TEST_F(MixCompModelTest, SendDragClampsAndReportsOnlyChanges) {
    strip.ValueChanged(kAux1Send, 90);
    const auto [x, y] = centre(kAux1Send);
    ASSERT_TRUE(strip.MouseDown(x, y));
    EXPECT_TRUE(strip.DragOn);
    // bValue keeps the value at the press; the movements below are all added to it, not to the
    // last value reported.
    EXPECT_EQ(strip.bValue, 90);
    strip.MouseDrag(x, y - 40);  // 130, held at 120
    ASSERT_EQ(rec.reports, (std::vector<StripRecorder::Report>{{kCallDragged, kAux1Send, 120}}));
    EXPECT_EQ(strip.Par_Value[kAux1Send], 120);
    // These ask for 90 + 45 = 135 and 90 + 30 = 120. Both end at 120, which is already reported,
    // so neither gives a new report.
    strip.MouseDrag(x, y - 45);
    strip.MouseDrag(x, y - 30);
    EXPECT_EQ(rec.reports.size(), 1U);
    // 90 + 29 = 119 is the first height below the limit that differs. The excess movement above
    // 120 is not stored up, because the sum starts from the press.
    strip.MouseDrag(x, y - 29);
    EXPECT_EQ(rec.reports.back(), (StripRecorder::Report{kCallDragged, kAux1Send, 119}));
    // Right raises, left lowers, and the two movements add, measured from the press point.
    strip.MouseDrag(x - 5, y);
    // Five pixels left of the press point: 90 - 5 = 85.
    EXPECT_EQ(rec.reports.back().value, 85);
    strip.MouseDrag(x + 3, y - 2);
    // Three right and two up: 90 + 3 + 2 = 95, with nothing left over from the drag before.
    EXPECT_EQ(rec.reports.back().value, 95);
    strip.MouseUp(x, y);
    EXPECT_FALSE(strip.DownOn);
    EXPECT_FALSE(strip.DragOn);
    // The release ends the press but keeps the index of the last control pressed, so DownCntr
    // alone does not tell that a press is going on.
    EXPECT_EQ(strip.DownCntr, kAux1Send);
}

TEST_F(MixCompModelTest, DragThatCancelsOutReportsNothing) {
    strip.ValueChanged(kPanKnob, 10);
    const auto [x, y] = centre(kPanKnob);
    strip.MouseDown(x, y);
    // Right adds 10 and down takes 10 away, so the value stays 10 and there is no change to
    // report.
    strip.MouseDrag(x + 10, y + 10);
    EXPECT_TRUE(rec.reports.empty());
    EXPECT_EQ(strip.Par_Value[kPanKnob], 10);
}

TEST_F(MixCompModelTest, ReportedValueWaitsForTheMixer) {
    rec.applies = false;
    const auto [x, y] = centre(kAux2Send);
    strip.MouseDown(x, y);
    // Seven pixels up from 0 propose 7.
    strip.MouseDrag(x, y - 7);
    EXPECT_EQ(rec.reports.back().value, 7);
    EXPECT_EQ(strip.Par_Value[kAux2Send], 0);  // unchanged until ValueChanged brings it
}

TEST_F(MixCompModelTest, SliderPressChangesNothingAndTheFirstDragJumps) {
    strip.ValueChanged(kGainSlider, -10);
    // The press is far from the thumb's place for -10, yet the value stays until the pointer
    // moves.
    ASSERT_TRUE(strip.MouseDown(27, 500));
    EXPECT_TRUE(rec.reports.empty());
    // Unlike a knob, the slider takes its value from the pointer's height and not from the
    // distance moved: 395 means 23 wherever the press was.
    strip.MouseDrag(5, 395);  // the horizontal position does not matter
    EXPECT_EQ(rec.reports.back(), (StripRecorder::Report{kCallDragged, kGainSlider, 23}));
    strip.MouseDrag(27, 200);  // far above the track: held at 24
    EXPECT_EQ(rec.reports.back().value, 24);
    // Offset 1 is the thumb's place for 24, reached because the recorder handed the clamped value
    // back.
    EXPECT_EQ(strip.KnobIndex[kGainSlider], 1);
    EXPECT_EQ(strip.Caption[kGainSlider], "24 dB");
}

TEST_F(MixCompModelTest, ButtonsToggleOnlyWhenReleasedOverThemselves) {
    const auto [x, y] = centre(kInsertOutput);
    ASSERT_TRUE(strip.MouseDown(x, y));
    EXPECT_FALSE(strip.DragOn);
    // A press on a button only draws the held look; nothing is reported before the release.
    EXPECT_EQ(rec.drawn, (std::vector<std::string>{"pressed 2"}));
    strip.MouseDrag(x, y - 40);
    const auto [ox, oy] = centre(kAux1Output);
    // The release is over a real button, but not the one pressed, so neither of them toggles.
    strip.MouseUp(ox, oy);
    strip.MouseDown(x, y);
    // A release over no control at all cancels the press in the same way.
    strip.MouseUp(1, 1);
    EXPECT_TRUE(rec.reports.empty());
    EXPECT_EQ(strip.Par_Value[kInsertOutput], 0);

    struct Case {
        int index;
    };
    for (const Case c : {Case{kGlobalsLed}, Case{kInsertOutput}, Case{kAux1PrePost}, Case{kAux2Output}}) {
        rec.reports.clear();
        rec.drawn.clear();
        const auto [cx, cy] = centre(c.index);
        strip.MouseDown(cx, cy);
        strip.MouseUp(cx, cy);
        // The report carries the new state: the button was 0, so 1 is sent.
        EXPECT_EQ(rec.reports, (std::vector<StripRecorder::Report>{{kCallToggled, c.index, 1}})) << c.index;
        const std::string i = std::to_string(c.index);
        // The held look is drawn, the release refreshes the control's area, and the redraw comes
        // last, when the recorder applies the value.
        EXPECT_EQ(rec.drawn, (std::vector<std::string>{"pressed " + i, "bounds " + i, "redraw " + i}));
        strip.MouseDown(cx, cy);
        strip.MouseUp(cx, cy);
        // The first click was applied, so the second one goes back to 0.
        EXPECT_EQ(rec.reports.back().value, 0) << c.index;
    }
}

TEST_F(MixCompModelTest, ChainFieldReleaseAsksForTheChooser) {
    strip.ValueChanged(kInsertChain, 12);
    // Setting the chain has drawn the field already, so the list is emptied to leave only the
    // click.
    rec.drawn.clear();
    const auto [x, y] = centre(kInsertChain);
    strip.MouseDown(x, y);
    strip.MouseUp(x, y);
    // CallType and Param keep the last report after the call, so the chooser can learn which field
    // asked.
    EXPECT_EQ(strip.CallType, kCallChainField);
    EXPECT_EQ(strip.Param, kInsertChain);
    EXPECT_EQ(rec.reports.size(), 1U);
    EXPECT_EQ(strip.Par_Value[kInsertChain], 12);
    // There is no redraw entry, because no value was applied; the bounds refresh alone takes away
    // the pressed look.
    EXPECT_EQ(rec.drawn, (std::vector<std::string>{"pressed 1", "bounds 1"}));
}

TEST_F(MixCompModelTest, ValueChangedClampsStoresAndRedrawsOnce) {
    strip.ValueChanged(kAux1Send, 130);
    EXPECT_EQ(strip.Par_Value[kAux1Send], 120);
    EXPECT_EQ(strip.Caption[kAux1Send], "24 dB");
    EXPECT_EQ(strip.KnobIndex[kAux1Send], 64);
    strip.ValueChanged(kInsertChain, 7000);
    // The clamp comes before the name lookup, so 7000 asks for chain 5120.
    EXPECT_EQ(strip.Caption[kInsertChain], "chain 5120");
    strip.ValueChanged(kPanKnob, -200);
    EXPECT_EQ(strip.Par_Value[kPanKnob], -64);
    // One draw for each of the three calls, although a call updates value, caption and frame.
    EXPECT_EQ(rec.drawn.size(), 3U);
    strip.ValueChanged(kAux1Send, 120);  // already shown
    // An index that names no control is ignored.
    strip.ValueChanged(kStripControls, 5);
    strip.ValueChanged(-1, 5);
    strip.SetCaption(kStripControls, 5);
    // Like the calls above it, this must leave the arrays alone: the index is outside them.
    strip.Send_Change(-1);
    EXPECT_EQ(strip.GetValueK(kStripControls, 5), 0);
    EXPECT_EQ(rec.drawn.size(), 3U);
    EXPECT_TRUE(rec.reports.empty());
    // 999 forces the next value to redraw, even 0 at the start.
    strip.Par_mValue[kGlobalsLed] = kForceRedraw;
    strip.ValueChanged(kGlobalsLed, 0);
    EXPECT_EQ(rec.drawn.back(), "redraw 0");
    // A send type change shows at the next value that differs.
    strip.ValueChanged(kAux2Send, 0);
    // The value is 0 from the start, so this call changes nothing and the caption is not even
    // built. This is why a first load has to force the redraw.
    EXPECT_EQ(strip.Caption[kAux2Send], "");
    strip.Par_mValue[kAux2Send] = kForceRedraw;
    strip.ValueChanged(kAux2Send, 0);
    EXPECT_EQ(strip.Caption[kAux2Send], "OFF");
    // Changing dbt does not rebuild the caption. Without the forced redraw on the next line, the
    // same value 0 would leave OFF standing.
    strip.dbt[kAux2Send] = 1;
    strip.Par_mValue[kAux2Send] = kForceRedraw;
    strip.ValueChanged(kAux2Send, 0);
    EXPECT_EQ(strip.Caption[kAux2Send], "0 %");
}

TEST(MixCompChainNames, IdOutsideTheStoreHasNoName) {
    // Both ends are tried, below zero and at 1048576. The result is an empty name, so a caption
    // can use it without a check of its own.
    EXPECT_EQ(storedChainName(-1), "");
    EXPECT_EQ(storedChainName(1 << 20), "");
}

}  // namespace
