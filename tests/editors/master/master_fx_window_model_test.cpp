// The master effects window's logic without a screen: which control shows a parameter, where the
// buttons stand, the refresh order, the bytes an edit of a knob or a button sends, what a move over
// the window does, and which chain chooser a click on an effect strip opens.

#include "editors/master/master_fx_window_model.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "master_effects_fixture.h"
#include "model/core/change_hub.h"
#include "params/control/choosers.h"
#include "params/control/control_state.h"
#include "params/control/parameter_control.h"
#include "support/write_seam.h"

namespace master_fx_model_test {

using MasterFx::Buttons;
using MasterFx::Rect;
using MasterFx::SendRow;
using MasterFx::Shown;
using master_effects_fixture::masterFx;

struct ChooserCall {
    int kind, channel, layer, chain;
    bool operator==(const ChooserCall&) const = default;
};

class RecordingChoosers final : public Choosers {
public:
    void FXSelect_ShowMe(int kind, int channel, int layer, int chain) override {
        calls.push_back({kind, channel, layer, chain});
    }
    std::vector<ChooserCall> calls;
};

class MasterFxModel : public master_effects_fixture::MasterEffectsTest {
protected:
    ProgramCommonPanels::CommonPanelModel panel;
    MasterFx::WindowModel model{panel};
};

TEST_F(MasterFxModel, EachParameterIsShownByTheControlOfItsGroup) {
    using B = Shown::By;
    struct Case {
        int n;
        Shown shown;
    };
    const Case cases[] = {
        {3000, {B::Allocation, SendRow::Aux1, Buttons::Aux1Point, 0}},
        {3015, {B::Allocation, SendRow::Aux1, Buttons::Aux1Point, 15}},
        {3104, {B::Button, SendRow::Aux1, Buttons::Aux1Point, 4}},
        {3215, {B::Button, SendRow::Aux1, Buttons::Aux2Point, 15}},
        {3300, {B::Row, SendRow::Aux1, Buttons::Aux1Point, 0}},
        {3409, {B::Row, SendRow::Aux2, Buttons::Aux1Point, 9}},
        {3171, {B::Button, SendRow::Aux1, Buttons::OverrideOutput, 171}},
        {3173, {B::Button, SendRow::Aux1, Buttons::OverrideOutput, 173}},
        {3162, {B::Face, SendRow::Aux1, Buttons::Aux1Point, 3162}},
        {3175, {B::Face, SendRow::Aux1, Buttons::Aux1Point, 3175}},
        {3505, {}},
        {3615, {}},
        {189, {}},
        {3016, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(MasterFx::WindowModel::ShownBy(c.n), c.shown) << c.n;
}

TEST_F(MasterFxModel, ButtonsStandInTheirRowsCellsAndTheOverrideOutputsBesideTheBusCaptions) {
    const std::pair<Rect, Rect> cases[] = {
        {MasterFx::WindowModel::buttonPlace(Buttons::Aux1Point, 0), {13, 196, 34, 11}},
        {MasterFx::WindowModel::buttonPlace(Buttons::Aux1Point, 15), {898, 196, 34, 11}},
        {MasterFx::WindowModel::buttonPlace(Buttons::Aux2Point, 3), {190, 344, 34, 11}},
        {MasterFx::WindowModel::buttonPlace(Buttons::OverrideOutput, 171), {466, 77, 34, 11}},
        {MasterFx::WindowModel::buttonPlace(Buttons::OverrideOutput, 173), {466, 225, 34, 11}},
    };
    for (const auto& [place, expected] : cases) EXPECT_EQ(place, expected);
    EXPECT_EQ(MasterFx::buttonIndexes(Buttons::OverrideOutput).size(), 2U);
    EXPECT_EQ(MasterFx::buttonIndexes(Buttons::Aux2Point).size(), 16U);
}

// The knobs take their descriptors' range, so a received level of 121..127 is shown as it is.
TEST_F(MasterFxModel, TheSendKnobsTakeTheirDescriptorsRange) {
    EXPECT_EQ(MasterFx::WindowModel::rowRange(SendRow::Aux1), (MasterFx::Range{-1, 127}));
    EXPECT_EQ(MasterFx::WindowModel::rowRange(SendRow::Aux2), (MasterFx::Range{-1, 127}));
}

// The allocation first, then per channel its send points and levels, then the overrides, each
// Chain shown while its Override is not 0.
TEST_F(MasterFxModel, TheRefreshRunsInItsOrderAndFollowsTheOverrides) {
    using K = MasterFx::Step::Kind;
    setValue(3167, 0);
    setValue(3169, 2);
    const std::vector<MasterFx::Step> steps = MasterFx::WindowModel::UpdateSteps();
    ASSERT_EQ(steps.size(), 16U + 64U + 4U + 6U);
    EXPECT_EQ(steps[0], (MasterFx::Step{K::Value, 3000}));
    EXPECT_EQ(steps[15], (MasterFx::Step{K::Value, 3015}));
    const std::vector<MasterFx::Step> channel2(steps.begin() + 16 + 8, steps.begin() + 16 + 12);
    EXPECT_EQ(channel2, (std::vector<MasterFx::Step>{{K::Value, 3102}, {K::Value, 3202}, {K::Value, 3302},
                                                      {K::Value, 3402}}));
    const std::vector<MasterFx::Step> tail(steps.begin() + 80, steps.end());
    EXPECT_EQ(tail, (std::vector<MasterFx::Step>{{K::Value, 3167},
                                                  {K::Visibility, 3162, false},
                                                  {K::Value, 3169},
                                                  {K::Visibility, 3164, true},
                                                  {K::Value, 3162},
                                                  {K::Value, 3164},
                                                  {K::Value, 3171},
                                                  {K::Value, 3173},
                                                  {K::Value, 3174},
                                                  {K::Value, 3175}}));
}

// A knob turn or a button step goes to the parameter's descriptor, whose page handler stores it and
// sends it at its effects address (first, second, third): hand-computed from the effects layout.
TEST_F(MasterFxModel, AnEditIsStoredAndSentAtItsEffectsAddress) {
    struct Case {
        std::string what;
        std::function<void()> edit;
        int n;
        int stored;
        test_support::SentNrpn sent;
    };
    const Case cases[] = {
        {"Aux 1 send, channel 6", [] { MasterFx::WindowModel::RowValueChanged(SendRow::Aux1, 5, 100); }, 3305, 100,
         masterFx(1, 5, 2, 100)},
        {"Aux 1 send PRG, channel 1", [] { MasterFx::WindowModel::RowValueChanged(SendRow::Aux1, 0, -1); }, 3300, -1,
         masterFx(1, 0, 2, -1)},
        {"Aux 2 send 127, channel 16", [] { MasterFx::WindowModel::RowValueChanged(SendRow::Aux2, 15, 127); }, 3415,
         127, masterFx(1, 15, 3, 127)},
        {"Aux 1 send point Pre, channel 3", [] { MasterFx::WindowModel::ButtonChanged(Buttons::Aux1Point, 2, 2); },
         3102, 2, masterFx(1, 2, 4, 2)},
        {"Aux 2 send point Post, channel 4", [] { MasterFx::WindowModel::ButtonChanged(Buttons::Aux2Point, 3, 1); },
         3203, 1, masterFx(1, 3, 5, 1)},
        {"Aux 1 override output Sub", [] { MasterFx::WindowModel::ButtonChanged(Buttons::OverrideOutput, 171, 2); },
         3171, 2, masterFx(0, 0, 4, 2)},
        {"Aux 2 override output Main", [] { MasterFx::WindowModel::ButtonChanged(Buttons::OverrideOutput, 173, 1); },
         3173, 1, masterFx(0, 0, 5, 1)},
    };
    std::vector<test_support::SentNrpn> expected;  // read together: a message leaves out the address parts that repeat
    for (const Case& c : cases) {
        c.edit();
        EXPECT_EQ(value(c.n), c.stored) << c.what;
        expected.push_back(c.sent);
    }
    EXPECT_EQ(takeNrpn(), expected);
}

// A value outside the descriptor's range is dropped: nothing stored, nothing sent. Off line an
// edit changes the editor's copy and sends nothing.
TEST_F(MasterFxModel, AnEditOutOfRangeIsDroppedAndOffLineNothingIsSent) {
    setValue(3102, 1);
    MasterFx::WindowModel::ButtonChanged(Buttons::Aux1Point, 2, 3);
    MasterFx::WindowModel::RowValueChanged(SendRow::Aux2, 4, 128);
    MasterFx::WindowModel::RowValueChanged(SendRow::Aux2, 4, -2);
    EXPECT_EQ(value(3102), 1);
    EXPECT_EQ(value(3404), 0);
    EXPECT_TRUE(sent.messages.empty());

    editState().offline = false;
    MasterFx::WindowModel::RowValueChanged(SendRow::Aux2, 4, 90);
    EXPECT_EQ(value(3404), 90);
    EXPECT_EQ(master.DAT_F.u8(66 + 2 * 4 + 1), 90) << "the master's effects block holds it too";
    EXPECT_TRUE(sent.messages.empty());
}

// Over a send row or the allocation panel a move only remembers the point; over an override field
// it makes that field the active control; over nothing the keys act on nothing.
TEST_F(MasterFxModel, AMoveFollowsTheWindowsOwnRule) {
    ControlState& controls = controlState();
    controls.ACT_READY = true;
    EXPECT_EQ(model.MouseMove(100, 150), MasterFx::Over::RowOrPanel);
    EXPECT_EQ(panel.msX, 100);
    EXPECT_EQ(panel.msY, 150);
    EXPECT_TRUE(controls.ACT_READY);
    EXPECT_EQ(model.MouseMove(600, 80), MasterFx::Over::Field);  // 3174 at 531, 73
    EXPECT_EQ(controls.STSACT, New_MasterModule::masterControl(3174));
    EXPECT_EQ(model.MouseMove(800, 395), MasterFx::Over::Nothing);
    EXPECT_FALSE(controls.ACT_READY);
}

// A hidden Chain is not hit; the fields are tried in the order 3162, 3164, 3167, 3169, 3174, 3175.
TEST_F(MasterFxModel, AHiddenChainIsNotHit) {
    EXPECT_EQ(model.FindControl(300, 80), 3162);
    EXPECT_EQ(model.FindControl(150, 230), 3169);
    New_MasterModule::masterControl(3162)->Visible = false;
    EXPECT_EQ(model.FindControl(300, 80), -1);
    EXPECT_EQ(model.FindControl(244, 80), -1) << "a point on the left border is outside";
}

// After the pointer has been over knob 6 of the Aux 2 row, its send level is the active control.
TEST_F(MasterFxModel, AHoveredKnobTakesTheKeys) {
    setValue(3406, 77);
    MasterFx::WindowModel::RowHover(SendRow::Aux2, 6);
    EXPECT_EQ(controlState().STSACT, New_MasterModule::masterControl(3406));
    EXPECT_TRUE(controlState().ACT_READY);
    EXPECT_EQ(New_MasterModule::masterControl(3406)->mValue, 77);
}

// A click on a strip opens the chooser of that bus's chain of the channel's program: kind 501 for
// Aux 1, 502 for Aux 2, with the program's chain selected; the strip names the same chain.
TEST_F(MasterFxModel, AStripClickOpensTheChooserOfItsBusChain) {
    RecordingChoosers choosers;
    ScopedView<Choosers> attached(choosers);
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 4, 96, 130);
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 4, 108, 2049);
    MasterFx::WindowModel::RowClickFX(SendRow::Aux1, 4);
    MasterFx::WindowModel::RowClickFX(SendRow::Aux2, 4);
    EXPECT_EQ(choosers.calls, (std::vector<ChooserCall>{{501, 4, 0, 130}, {502, 4, 0, 2049}}));
    EXPECT_EQ(MasterFx::programChain(SendRow::Aux2, 4), 2049);
    EXPECT_EQ(MasterFx::programChain(SendRow::Aux1, 16), 0);
}

// Every activation resets the address and asks for the master effects section; off line it asks
// for nothing.
TEST_F(MasterFxModel, AnActivationAsksForTheEffectsSection) {
    transport().NRPN_1 = 3;
    EXPECT_TRUE(MasterFx::WindowModel::Activate());
    EXPECT_EQ(transport().NRPN_1, 0);
    EXPECT_EQ(sent.messages, std::vector<platform::ByteBuffer>{master_effects_fixture::effectsRequest()});
    sent.messages.clear();
    editState().offline = false;
    EXPECT_FALSE(MasterFx::WindowModel::Activate());
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace master_fx_model_test
