// Dispatch of effect control edits and value menus: rack values sent as parameter changes by chain
// code and kept in the chain model's box bytes, function and LFO/ASR values written into the base
// block and sent, the open windows repainted, and the value menus of each control.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <tuple>

#include "editing/effects/effect_chain_editing.h"
#include "editing/effects/effect_value_dispatch.h"
#include "model/change_hub.h"
#include "params/effects/effect_base_application.h"
#include "params/effects/fx_modulation_menu.h"
#include "params/parameter_state.h"
#include "support/effect_editing_fixture.h"
#include "model/edit_state.h"

namespace effect_editing_test {
namespace {


class ValueDispatchTest : public EffectEditingTest {
protected:
    ValueDispatchTest() {
        editState().offline = true;  // on line: edits are sent
        loadChain(baseBlock(4), {3, 4, 12, 6});
        windows.openAll();
        forgetRecorded();
    }

    static StSVirPRGCont& rack(int box, int index) {
        StSVirPRGCont& c = *New_FXModule::rackControl(box, index);
        c.SetMinMax(-100, 100);
        return c;
    }
};

using test_support::bytes;

TEST_F(ValueDispatchTest, RackEditIsSentToTheChainsObject) {
    rack(3, 12).PutValue(0, 0, 50);

    EXPECT_EQ(editState().STS_FXR[3][12], 50);
    // Channel 4: object 7, sub-object 1 (Aux 2), address (4, box 3, index 12), value 50 + 8192.
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{bytes({0xB4, 110, 7}), bytes({0xB4, 111, 1}),
                                                       bytes({0xB4, 112, 4}), bytes({0xB4, 113, 3}),
                                                       bytes({0xB4, 114, 12}), bytes({0xB4, 118, 64}),
                                                       bytes({0xB4, 119, 50})}));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"rack 3 12", "more 12"}));
}

// A subscriber of the edited box and index hears a rack edit once the value table holds it and
// before it is sent; one keyed on another box hears nothing.
TEST_F(ValueDispatchTest, ARackEditIsHeardByTheSubscribersOfItsBoxBeforeItIsSent) {
    std::vector<std::string> heard;
    auto mine = changeHub().subscribe({Subject::EffectRack, kChannel, 3, 12}, [&](const Change& c) {
        heard.push_back("value " + std::to_string(c.value) + ", table " + std::to_string(editState().STS_FXR[3][12]) +
                        ", sent " + std::to_string(sent.messages.size()));
    });
    auto other = changeHub().subscribe({Subject::EffectRack, kChannel, 2, kAny},
                                       [&](const Change&) { heard.push_back("other box"); });
    rack(3, 12).PutValue(0, 0, 50);
    EXPECT_EQ(heard, std::vector<std::string>{"value 50, table 50, sent 0"});
    EXPECT_FALSE(sent.messages.empty());
}

TEST_F(ValueDispatchTest, RackEditTargetFollowsTheChainCode) {
    // (chain code, object, sub-object); layer chains go to the current layer, a code naming no chain
    // sends nothing but still stores and repaints.
    const std::vector<std::tuple<int, int, int>> cases = {{0, 8, kLayer}, {31, 8, kLayer}, {32, 7, 0},
                                                          {33, 7, 1},     {34, 7, 2},      {35, -1, -1}};
    for (const auto& [code, object, sub] : cases) {
        forgetRecorded();
        editState().Cur_Chain = code;
        rack(0, 2).PutValue(0, 0, -7);
        const auto parts = NRPN_Module::SplitValue(-7);
        const std::vector<SentNrpn> expected =
            object < 0 ? std::vector<SentNrpn>{}
                       : std::vector<SentNrpn>{{kChannel, object, sub, 4, 0, 2, parts.high, parts.low}};
        EXPECT_EQ(sentNrpn(), expected) << code;
        EXPECT_EQ(editState().STS_FXR[0][2], -7) << code;
        EXPECT_EQ(windows.calls.size(), 2U) << code;
    }
}

TEST_F(ValueDispatchTest, RackEditKeepsTheReceivedBoxBytesInStep) {
    FX_Module::installDefinitions("", "");
    ByteBuffer box(6 + 2 * 10 + 1);
    box.setU16(2, 9999);
    box.setU16(6 + 2 * 4, 30);
    ASSERT_TRUE(chain().SetChainBox(MIDI_codec_Module::Data_Pack(box), 1));

    rack(1, 4).PutValue(0, 0, -5);
    rack(2, 4).PutValue(0, 0, 6);  // box 2 was never received: its bytes stay as made

    EXPECT_EQ(chain().DAT_X[1].u16(6 + 2 * 4), 0xFFFB);
    EXPECT_EQ(chain().DAT_X[2], FXChainClass().DAT_X[2]);
    // The box bytes read back give the edited value.
    editState().STS_FXR[1][4] = 0;
    ASSERT_TRUE(chain().SetChainBox(MIDI_codec_Module::Data_Pack(chain().DAT_X[1]), 1));
    EXPECT_EQ(editState().STS_FXR[1][4], -5);
}

TEST_F(ValueDispatchTest, PanelEditWritesItsBaseBlockByteAndSendsIt) {
    // (control index, base block byte, address): FUN 3 function, FUN 1 input b, LFO 2 phase,
    // ASR 2 release.
    const std::vector<std::tuple<int, int, std::array<int, 3>, std::string>> cases = {
        {122, 43, {2, 2, 0}, "fun 122"}, {116, 37, {2, 0, 2}, "fun 116"},
        {15, 15, {0, 1, 4}, "lfo 15"},   {33, 33, {1, 1, 4}, "lfo 33"}};
    for (const auto& [index, position, address, repaint] : cases) {
        forgetRecorded();
        panel(index).PutValue(0, 0, 2);
        EXPECT_EQ(parameterState().STS_FXF[static_cast<std::size_t>(index)], 2) << index;
        EXPECT_EQ(chain().DAT_C.u8(static_cast<std::size_t>(position)), 2) << index;
        EXPECT_EQ(sentNrpn(), std::vector<SentNrpn>{aux2(address[0], address[1], address[2], 2)}) << index;
        EXPECT_EQ(windows.calls, std::vector<std::string>{repaint}) << index;
    }
}

// With no chain model in edit, a panel or modulation edit stays in its panel, goes nowhere else, and
// answers the problem to its caller; a rack edit needs no chain model.
TEST_F(ValueDispatchTest, EditWithNoChainInEditAnswersTheProblem) {
    editState().Cur_Chain = 501;
    const ByteBuffer block = chain().DAT_C;
    const auto edit = [](StSVirPRGCont& c, int value) {
        return New_FXModule::FX_ValueChanged(c, editState().Cur_Chain, c.BoxNo, c.xIndex, value);
    };
    EXPECT_EQ(edit(panel(122), 2).text(), New_FXModule::kNoChainInEditText);
    EXPECT_EQ(parameterState().STS_FXF[122], 2);
    EXPECT_EQ(edit(cell(0), 1).text(), New_FXModule::kNoChainInEditText);
    EXPECT_EQ(chain().DAT_C, block);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(edit(rack(0, 0), 1));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ValueDispatchTest, ClosedWindowsAreNotTouched) {
    windows.closeAll();
    rack(0, 0).PutValue(0, 0, 1);
    panel(112).PutValue(0, 0, 1);
    panel(4).PutValue(0, 0, 1);
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_EQ(sentNrpn().size(), 3U);
}

TEST_F(ValueDispatchTest, PanelMenusAreTheMenusOfTheirLayerParameters) {
    struct AskedMenu : EffectValueMenus::LayerParameterMenu {
        std::optional<int> PopMenu(int layer, int parameter, int min, int max) override {
            asked.push_back({layer, parameter, min, max});
            return answer;
        }
        std::vector<std::array<int, 4>> asked;
        std::optional<int> answer = 7;
    } menu;
    ScopedView<EffectValueMenus::LayerParameterMenu> installed(menu);
    auto& asked = menu.asked;
    auto& answer = menu.answer;

    StSVirPRGCont& input = panel(113);     // FUN 2 input a: its own number names its menu
    input.CEXE_Show_Menu(0, 0, input.xIndex, input.mValue, 0, 0);
    StSVirPRGCont& shape = panel(16);      // LFO 2 shape: named by LFO 1's shape, 99
    shape.CEXE_Show_Menu(0, 0, shape.xIndex, shape.mValue, 0, 0);
    answer = std::nullopt;                 // dismissed: nothing changes
    StSVirPRGCont& mode = panel(29);       // ASR 2 mode
    mode.CEXE_Show_Menu(0, 0, mode.xIndex, mode.mValue, 0, 0);

    EXPECT_EQ(asked, (std::vector<std::array<int, 4>>{{0, 113, 0, 998}, {kLayer, 99, 0, 59}, {kLayer, 92, 0, 2}}));
    EXPECT_EQ((std::array{parameterState().STS_FXF[113], parameterState().STS_FXF[16], parameterState().STS_FXF[29]}),
              (std::array{7, 7, 0}));
    EXPECT_EQ((std::array{chain().DAT_C.u8(40), chain().DAT_C.u8(16), chain().DAT_C.u8(29)}),
              (std::array<std::uint8_t, 3>{7, 7, 0}));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"fun 113", "lfo 16"}));

    // A function-group control outside 112..123 and a rack control open no menu.
    StSVirPRGCont other;
    other.Group = New_FXModule::kFunctionGroup;
    other.DomainType = 703;
    other.CEXE_Show_Menu(0, 0, 100, 0, 0, 0);
    StSVirPRGCont& rackControl = rack(0, 0);
    rackControl.CEXE_Show_Menu(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(asked.size(), 3U);
    EXPECT_TRUE(dialogs.menus.empty());
}

TEST_F(ValueDispatchTest, ModulationSourceAndAmountMenus) {
    cell(2).PutValue(0, 0, 1);  // row 2 targets box 1
    forgetRecorded();

    dialogs.menuAnswers.push_back(17);
    StSVirPRGCont& source = cell(62);
    source.CEXE_Show_Menu(0, 0, source.xIndex, source.mValue, 0, 0);
    ASSERT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(dialogs.menus[0].size(), FX_Fun_Module::modulationSourceMenu().size());  // the source menu
    EXPECT_EQ(parameterState().STS_FXM[62], 17);
    EXPECT_EQ(sentNrpn(), std::vector<SentNrpn>{aux2(3, 2, 3, 17)});

    // Adjust and Depth open no menu; they only repaint.
    windows.calls.clear();
    for (int index : {42, 82}) {
        StSVirPRGCont& amount = cell(index);
        amount.CEXE_Show_Menu(0, 0, amount.xIndex, amount.mValue, 0, 0);
    }
    EXPECT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"mod 42", "mod 82"}));
}

TEST_F(ValueDispatchTest, AdjustAndDepthEditsGoToTheirFields) {
    define(11, 0, definition("Mix", {-10, 10, 0, 0}, {-30, 30, 0, 0}));
    cell(4).PutValue(0, 0, 1);
    forgetRecorded();

    cell(44).PutValue(0, 0, -4);
    cell(84).PutValue(0, 0, 25);

    EXPECT_EQ((std::array{parameterState().STS_FXM[44], parameterState().STS_FXM[84]}), (std::array{-4, 25}));
    EXPECT_EQ(rowBytes(4), (std::vector<int>{0, 1, 0, 0, 255, 252, 0, 0, 0, 25}));
    EXPECT_EQ(sentNrpn(), (std::vector<SentNrpn>{aux2(3, 4, 2, -4), aux2(3, 4, 4, 25)}));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"mod 44", "mod 84"}));
}

// Off line a rack, panel or chain-block edit changes the editor's values as on line and sends
// nothing; on line the same edit goes out.
TEST_F(ValueDispatchTest, AnEffectEditOffLineChangesTheLocalCopyAndSendsNothing) {
    struct Case {
        const char* what;
        std::function<void(int value)> edit;
        std::function<int()> local;
    };
    const std::vector<Case> cases{
        {"rack value", [](int v) { rack(3, 12).PutValue(0, 0, v); }, [] { return editState().STS_FXR[3][12]; }},
        {"panel value", [](int v) { panel(15).PutValue(0, 0, v); }, [this] { return int(chain().DAT_C.u8(15)); }},
        {"chain block value", [this](int v) { EXPECT_TRUE(FXChainEditing::UpdChain(chain(), 5, v)); },
         [this] { return int(chain().DAT_C.u8(5)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editState().offline = false;
        forgetRecorded();
        c.edit(2);
        EXPECT_EQ(c.local(), 2);
        EXPECT_TRUE(sent.messages.empty()) << sent.messages.size() << " messages sent off line";

        editState().offline = true;
        forgetRecorded();
        c.edit(1);
        EXPECT_EQ(c.local(), 1) << "on line";
        EXPECT_FALSE(sent.messages.empty()) << "on line the edit is sent";
    }
}

}  // namespace
}  // namespace effect_editing_test
