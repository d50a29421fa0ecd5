// The aux effects window's logic without a window: which control shows each setup parameter, the
// order of the full refresh and what an edit redraws, the strict hit test of the drawn override
// controls and the window's own move rule, and what the controls' events hand to the descriptors.
#include "editors/setup/effects/setup_aux_window_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "editing/setup/pages/setup_page_handlers.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/control/choosers.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/setup_in_edit_fixture.h"
#include "support/setup_value_seed.h"

namespace setup_aux_window_model_test {

using namespace SetupAux;
using By = Shown::By;
using K = Step::Kind;

class RecordingChooser : public Choosers {
public:
    void FXSelect_ShowMe(int kind, int channel, int layer, int chain) override {
        calls.push_back({kind, channel, layer, chain});
    }
    std::vector<std::vector<int>> calls;
};

class AuxWindowModelTest : public ::testing::Test {
protected:
    AuxWindowModelTest() : model(panel) {
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        editState().offline = false;  // off line: the editor's copy takes the edits
        setup_in_edit_fixture::fill(editState().ZR5SET, "S", {setup_in_edit_fixture::zone(1)});
    }
    static void setValue(int n, int v) { test_support::setupSeed(0, n) = v; }
    static int value(int n) { return New_SetupModule::SetupValue(0, n); }
    static StSVirPRGCont& control(int n) { return New_SetupModule::controlAt(n); }
    ProgramCommonPanels::CommonPanelModel panel;
    WindowModel model;
};

TEST_F(AuxWindowModelTest, EachParameterIsShownByTheControlOfItsGroup) {
    struct Case {
        int parameter;
        Shown shown;
    };
    const Case cases[] = {
        {3300, {By::Row, SendRow::Aux1, Buttons::Aux1Point, 0}},
        {3415, {By::Row, SendRow::Aux2, Buttons::Aux1Point, 15}},
        {3103, {By::Button, SendRow::Aux1, Buttons::Aux1Point, 3}},
        {3215, {By::Button, SendRow::Aux1, Buttons::Aux2Point, 15}},
        {3171, {By::Button, SendRow::Aux1, Buttons::OverrideOutput, 171}},
        {3173, {By::Button, SendRow::Aux1, Buttons::OverrideOutput, 173}},
        {3700, {By::Button, SendRow::Aux1, Buttons::ChannelOutput, 0}},
        {3162, {By::Face, SendRow::Aux1, Buttons::Aux1Point, 3162}},
        {3175, {By::Face, SendRow::Aux1, Buttons::Aux1Point, 3175}},
        {3005, {By::Allocation, SendRow::Aux1, Buttons::Aux1Point, 5}},
        {3500, {}},
        {3612, {}},
        {2191, {}},
        {9999, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowModel::ShownBy(c.parameter), c.shown) << c.parameter;
}

// The full refresh: allocation, then per channel send points, sends and output, then each bus's
// Override with its Chain's visibility, then the chains, chain outputs and mod overrides.
TEST_F(AuxWindowModelTest, TheFullRefreshRunsInItsOrderAndHidesAChainWhoseOverrideIsOff) {
    setValue(3167, 0);
    setValue(3169, 2);
    const std::vector<Step> steps = WindowModel::UpdateSteps();
    ASSERT_EQ(steps.size(), 16U + 5U * 16U + 4U + 6U);
    EXPECT_EQ(steps[0], (Step{K::Value, 3000}));
    EXPECT_EQ(steps[15], (Step{K::Value, 3015}));
    const std::vector<Step> firstChannel(steps.begin() + 16, steps.begin() + 21);
    EXPECT_EQ(firstChannel, (std::vector<Step>{{K::Value, 3100}, {K::Value, 3200}, {K::Value, 3300},
                                               {K::Value, 3400}, {K::Value, 3700}}));
    EXPECT_EQ(steps[95], (Step{K::Value, 3715}));
    const std::vector<Step> tail(steps.begin() + 96, steps.end());
    EXPECT_EQ(tail, (std::vector<Step>{{K::Value, 3167}, {K::Visibility, 3162, false}, {K::Value, 3169},
                                       {K::Visibility, 3164, true}, {K::Value, 3162}, {K::Value, 3164},
                                       {K::Value, 3171}, {K::Value, 3173}, {K::Value, 3174}, {K::Value, 3175}}));
}

// An edit announced at a position redraws the control there; an Override also its Chain; a channel
// output, an EQ field and a position nothing lies at redraw nothing here.
TEST_F(AuxWindowModelTest, AnEditRedrawsItsControlAndAnOverrideItsChain) {
    setValue(3167, 1);
    setValue(3169, 0);
    struct Case {
        int position;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {34, {{K::Value, 3300}}},
        {96, {{K::Value, 3415}}},
        {136, {{K::Value, 3203}}},
        {171, {{K::Value, 3171}}},
        {6, {{K::Value, 3004}}},
        {174, {{K::Value, 3174}}},
        {167, {{K::Value, 3167}, {K::Visibility, 3162, true}}},
        {169, {{K::Value, 3169}, {K::Visibility, 3164, false}}},
        {286, {}},
        {191, {}},
        {218, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(StepsAfterEdit(c.position), c.steps) << c.position;
}

// Borders are outside; a hidden Chain is passed over; the wheel looks where the last move was.
TEST_F(AuxWindowModelTest, TheDrawnControlsAreHitStrictlyInsideAndOnlyWhileVisible) {
    struct Case {
        int x, y, found;
    };
    const Case cases[] = {
        {131, 120, -1},   {132, 118, 3167}, {230, 120, -1},  {229, 140, 3167}, {140, 117, -1},
        {140, 141, -1},   {300, 120, 3162}, {600, 270, 3175}, {50, 50, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(model.FindControl(c.x, c.y), c.found) << c.x << "," << c.y;
    control(3162).Visible = false;
    EXPECT_EQ(model.FindControl(300, 120), -1);
    EXPECT_FALSE(model.panel().MouseWheel(300, 120, 1)) << "before any move the wheel looks at (0, 0)";
}

// Over a send row or the allocation panel the active control stays; over a drawn control it
// becomes that one; over empty face (a row's border among it) no control takes keys.
TEST_F(AuxWindowModelTest, AMoveKeepsTheActiveControlOverTheRowsAndClearsItOverNothing) {
    (void)model.MouseMove(600, 120);
    EXPECT_EQ(parameterState().STSACT, &control(3174));
    EXPECT_TRUE(parameterState().ACT_READY);
    EXPECT_EQ(model.MouseMove(100, 200), Over::RowOrPanel);
    EXPECT_EQ(model.MouseMove(100, 80), Over::RowOrPanel);
    EXPECT_EQ(parameterState().STSACT, &control(3174));
    EXPECT_TRUE(parameterState().ACT_READY);
    EXPECT_EQ(model.panel().msX, 100);
    EXPECT_EQ(model.MouseMove(4, 200), Over::Nothing) << "the row's left border";
    EXPECT_FALSE(parameterState().ACT_READY);
}

// A knob turn, a button click and a key over a hovered knob reach the descriptors, which store and
// write them; hovering a hidden descriptor leaves the active control; a caption band click opens
// the chooser for that channel and bus.
TEST_F(AuxWindowModelTest, TheControlsHandTheirValuesToTheDescriptors) {
    const platform::ByteBuffer& block = editState().ZR5SET.DAT_F;
    WindowModel::RowValueChanged(SendRow::Aux1, 0, -1);
    EXPECT_EQ(value(3300), -1);
    EXPECT_EQ(block.u8(34), 255);
    EXPECT_EQ(block.u8(35), 255);
    WindowModel::RowValueChanged(SendRow::Aux2, 15, 120);
    EXPECT_EQ(block.u8(96), 0);
    EXPECT_EQ(block.u8(97), 120);
    WindowModel::ButtonChanged(Buttons::Aux2Point, 3, 1);
    EXPECT_EQ(value(3203), 1);
    EXPECT_EQ(block.u8(137), 1);
    WindowModel::ButtonChanged(Buttons::OverrideOutput, 173, 0);
    EXPECT_EQ(block.u8(173), 0);
    WindowModel::ButtonChanged(Buttons::ChannelOutput, 15, 2);
    EXPECT_EQ(value(3715), 2) << "off line the copy takes the output";

    setValue(3407, 60);
    control(3407).mValue = 60;
    WindowModel::RowHover(SendRow::Aux2, 7);
    EXPECT_EQ(parameterState().STSACT, &control(3407));
    (void)control(3407).EH_KeyDown(0, 0, StSVirPRGCont::kKeyUp);
    EXPECT_EQ(value(3407), 61);

    control(3100).Visible = false;
    WindowModel::ButtonHover(Buttons::Aux1Point, 0);
    EXPECT_EQ(parameterState().STSACT, &control(3407));

    RecordingChooser chooser;
    changeHub().attach<Choosers>(&chooser);
    WindowModel::RowClickFX(SendRow::Aux2, 4);
    WindowModel::RowClickFX(SendRow::Aux1, 0);
    changeHub().detach<Choosers>(&chooser);
    EXPECT_EQ(chooser.calls, (std::vector<std::vector<int>>{{502, 4, 0, 0}, {501, 0, 0, 0}}));
}

// A wheel turn acts on the control under the last move and is answered false; a press on empty
// face takes nothing, so the drag and release that follow reach no control.
TEST_F(AuxWindowModelTest, TheWheelStepsTheControlUnderTheLastMoveAndAPressOnNothingTakesNothing) {
    setValue(3174, 10);
    control(3174).mValue = 10;
    (void)model.MouseMove(600, 120);
    EXPECT_FALSE(model.panel().MouseWheel(0, 0, 1));
    EXPECT_EQ(value(3174), 10 + editState().Pref_Control[0]);
    EXPECT_EQ(editState().ZR5SET.DAT_F.u8(174), 10 + editState().Pref_Control[0]);

    const ProgramCommonPanels::Press press = model.panel().MouseDown(50, 60, false);
    EXPECT_FALSE(press.taken);
    EXPECT_EQ(model.panel().Cur_Cnt, -1);
    EXPECT_EQ(model.panel().current(), nullptr);
    model.panel().MouseDrag(600, 120);
    model.panel().MouseUp(600, 120);
    EXPECT_EQ(value(3174), 10 + editState().Pref_Control[0]);
}

TEST_F(AuxWindowModelTest, ButtonsSitInTheirRowsAndBoxes) {
    EXPECT_EQ(WindowModel::buttonPlace(Buttons::Aux1Point, 3), (Rect{192, 238, 34, 11}));
    EXPECT_EQ(WindowModel::buttonPlace(Buttons::Aux2Point, 15), (Rect{900, 386, 34, 11}));
    EXPECT_EQ(WindowModel::buttonPlace(Buttons::ChannelOutput, 0), (Rect{15, 31, 34, 11}));
    EXPECT_EQ(WindowModel::buttonPlace(Buttons::OverrideOutput, 171), (Rect{466, 121, 34, 11}));
    EXPECT_EQ(WindowModel::buttonPlace(Buttons::OverrideOutput, 173), (Rect{466, 269, 34, 11}));
    EXPECT_EQ(buttonIndexes(Buttons::OverrideOutput).size(), 2U);
    EXPECT_EQ(buttonType(Buttons::Aux1Point), 3);
    EXPECT_EQ(buttonType(Buttons::ChannelOutput), 2);
}

}  // namespace setup_aux_window_model_test
