// Dispatch of effect control edits and value menus: rack values sent as parameter changes by chain
// code and kept in the chain model's box bytes, function and LFO/ASR values written into the base
// block and sent, each announced once by the store for the open windows, and the value menus of
// each control.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editing/effects/effect_chain_editing.h"
#include "editing/effects/effect_value_dispatch.h"
#include "editing/effects/effect_window_refresh.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/parameters/effect_parameter_description.h"
#include "params/effects/effect_base_application.h"
#include "params/effects/effect_domain_values.h"
#include "params/effects/effect_value_store.h"
#include "params/effects/fx_modulation_menu.h"
#include "params/parameter_state.h"
#include "support/effect_editing_fixture.h"
#include "support/installed.h"
#include "support/write_seam.h"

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

    // The rack control of the chain in edit, whose box's algorithm gives the parameter -100..100
    // (the range the store checks an edit against) and which shows that range.
    StSVirPRGCont& rack(int box, int index) {
        const int code = editState().Cur_Chain;
        if (editState().ZR5Chain.contains(code)) {
            define(editState().ZR5Chain(code).FXAlg[static_cast<std::size_t>(box)], index,
                   definition("Rack", {-100, 100, 0, 0}, {0, 0, 0, 0}));
        }
        StSVirPRGCont& c = *New_FXModule::rackControl(box, index);
        c.SetMinMax(-100, 100);
        return c;
    }
};

using test_support::bytes;

// The panels of the effect windows, each open while attached at its place, recording what they
// are told: "<panel> <index>" for a repaint, "<panel> shows <index>" or "hides" for a visibility.
struct RecordedPanels {
    struct Panel : New_FXModule::EffectControlPanel {
        Panel(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}
        void Par_SetValueF(int index) override { calls.push_back(name + " " + std::to_string(index)); }
        void Par_SetVisibleF(int index, bool shown) override {
            calls.push_back(name + (shown ? " shows " : " hides ") + std::to_string(index));
        }
        std::string name;
        std::vector<std::string>& calls;
    };
    // Opens the panels of the places given (a place of the chain editor's rack is its box).
    void open(const std::vector<std::pair<int, std::string>>& places) {
        close();
        for (const auto& [place, name] : places) {
            panels.push_back(std::make_unique<Panel>(name, calls));
            changeHub().attach<New_FXModule::EffectControlPanel>(panels.back().get(), place);
            attachedAt.push_back(place);
        }
    }
    void close() {
        for (std::size_t i = 0; i < panels.size(); ++i)
            changeHub().detach<New_FXModule::EffectControlPanel>(panels[i].get(), attachedAt[i]);
        panels.clear();
        attachedAt.clear();
        calls.clear();
    }
    ~RecordedPanels() { close(); }

    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Panel>> panels;
    std::vector<int> attachedAt;
};


TEST_F(ValueDispatchTest, RackEditIsSentToTheChainsObject) {
    rack(3, 12).PutValue(0, 0, 50);

    EXPECT_EQ(editState().STS_FXR[3][12], 50);
    // Channel 4: object 7, sub-object 1 (Aux 2), address (4, box 3, index 12), value 50 + 8192.
    EXPECT_EQ(sent.messages, (std::vector<ByteBuffer>{bytes({0xB4, 110, 7}), bytes({0xB4, 111, 1}),
                                                       bytes({0xB4, 112, 4}), bytes({0xB4, 113, 3}),
                                                       bytes({0xB4, 114, 12}), bytes({0xB4, 118, 64}),
                                                       bytes({0xB4, 119, 50})}));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"rack 3 12"}));
}

// A rack control steps and drags within the range its box's algorithm gives the store, and follows
// it when the box runs another algorithm, with no set-up of the control between: a step past the
// new top is no edit, a drag past it gives the top.
TEST_F(ValueDispatchTest, ARackControlFollowsTheRangeOfItsBoxsAlgorithm) {
    define(20, 0, definition("Narrow", {0, 10, 0, 0}, {0, 0, 0, 0}));
    define(21, 0, definition("Wide", {-50, 50, 0, 0}, {0, 0, 0, 0}));
    StSVirPRGCont& control = rack(1, 0);  // set up once, for -100..100
    control.CntType = StSVirPRGCont::kDragField;
    const auto checks = [] { return parameter_store::parameterStore().counts().checked; };
    const struct {
        int algorithm, min, max;
    } kCases[] = {{20, 0, 10}, {21, -50, 50}, {20, 0, 10}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.algorithm);
        chain().FXAlg.write(test_seam::key)[1] = c.algorithm;
        control.PutValue(0, 0, c.max);
        ASSERT_EQ(editState().STS_FXR[1][0], c.max);
        const std::uint64_t before = checks();
        control.Increment(0, 0, 1);
        EXPECT_EQ(checks(), before) << "a step past the top is no edit";
        control.Increment(0, 0, -1);
        EXPECT_EQ(editState().STS_FXR[1][0], c.max - 1);
        // A drag field dragged far left from its press gives the bottom.
        const int x = control.Left + control.KnLeft;
        const int y = control.Top + control.KnTop + 2;
        control.Align = 0;
        ASSERT_TRUE(control.EH_MouseDown(0, 0, x, y));
        control.EH_MouseDrag(0, 0, x - 500, y);
        EXPECT_EQ(editState().STS_FXR[1][0], c.min) << "a drag past the bottom gives the bottom";
        EXPECT_EQ(control.Min, c.min);
        EXPECT_EQ(control.Max, c.max);
    }
}

// A subscriber of the edited box and index hears a rack edit once the value table holds it and
// before it is sent; one keyed on another box hears nothing.
TEST_F(ValueDispatchTest, ARackEditIsHeardByTheSubscribersOfItsBoxBeforeItIsSent) {
    std::vector<std::string> heard;
    auto mine = changeHub().subscribe({Subject::EffectRack, kAux2, 3, 12}, [&](const Change& c) {
        heard.push_back("value " + std::to_string(c.value) + ", table " + std::to_string(editState().STS_FXR[3][12]) +
                        ", sent " + std::to_string(sent.messages.size()));
    });
    auto other = changeHub().subscribe({Subject::EffectRack, kAux2, 2, kAny},
                                       [&](const Change&) { heard.push_back("other box"); });
    rack(3, 12).PutValue(0, 0, 50);
    EXPECT_EQ(heard, std::vector<std::string>{"value 50, table 50, sent 0"});
    EXPECT_FALSE(sent.messages.empty());
}

TEST_F(ValueDispatchTest, RackEditTargetFollowsTheChainCode) {
    // (chain code, object, sub-object); a layer's chain goes to that layer, whatever the current
    // layer (kLayer) is; a code naming no chain sends nothing but still stores and announces.
    const std::vector<std::tuple<int, int, int>> cases = {{0, 8, 0},  {9, 8, 9},  {kLayer, 8, kLayer},
                                                          {31, 8, 31}, {32, 7, 0}, {33, 7, 1},
                                                          {34, 7, 2},  {35, -1, -1}};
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
        EXPECT_EQ(windows.calls, std::vector<std::string>{"rack 0 2"}) << code;
    }
}

TEST_F(ValueDispatchTest, RackEditKeepsTheReceivedBoxBytesInStep) {
    FX_Module::installDefinitions("", "");
    ByteBuffer box(6 + 2 * 10 + 1);
    box.setU16(2, 9999);
    box.setU16(6 + 2 * 4, 30);
    ASSERT_TRUE(chain().SetChainBox(test_seam::key, MIDI_codec_Module::Data_Pack(box), 1));

    rack(1, 4).PutValue(0, 0, -5);
    rack(2, 4).PutValue(0, 0, 6);  // box 2 was never received: its bytes stay as made

    EXPECT_EQ(chain().DAT_X[1].u16(6 + 2 * 4), 0xFFFB);
    EXPECT_EQ(chain().DAT_X[2], FXChainClass().DAT_X[2]);
    // The box bytes read back give the edited value.
    const ByteBuffer edited = chain().DAT_X[1];
    editState().STS_FXR.write(test_seam::key)[1][4] = 0;
    ASSERT_TRUE(chain().SetChainBox(test_seam::key, MIDI_codec_Module::Data_Pack(edited), 1));
    EXPECT_EQ(editState().STS_FXR[1][4], -5);
}

// A rack key of a chain that is not in edit reads and writes that chain's received box bytes, and
// its change names that chain: the rack values, which show the chain in edit, and the chain in
// edit's bytes stay as they are. A box that chain has not received holds no value of it.
TEST_F(ValueDispatchTest, ARackKeyOfAnotherChainReadsWritesAndNamesThatChain) {
    constexpr int kOther = 32;  // the program's Aux 1 chain; the chain in edit is Aux 2
    ASSERT_EQ(editState().Cur_Chain, kAux2);
    FX_Module::installDefinitions("", "");
    const auto received = [](int word) {
        ByteBuffer box(6 + 2 * 20 + 1);
        box.setU16(2, 9999);
        box.setU16(6 + 2 * 12, static_cast<std::uint16_t>(word));
        return MIDI_codec_Module::Data_Pack(box);
    };
    FXChainClass& other = editState().ZR5Chain.write(test_seam::key, kOther);
    ASSERT_TRUE(other.SetChainBox(test_seam::key, received(30), 2));
    ASSERT_TRUE(other.SetChainBox(test_seam::key, received(30), 3));
    ASSERT_TRUE(chain().SetChainBox(test_seam::key, received(11), 3));  // box 2 of the chain in edit is not received
    ASSERT_TRUE(parameter_store::parameterStore().set(New_FXModule::RackKey(kAux2, 2, 12), 5) ==
                parameter_store::Stored::Taken);
    const ByteBuffer inEditBox3 = chain().DAT_X[3];
    std::vector<Change> heard;
    auto hearing = changeHub().subscribe({Subject::EffectRack}, [&](const Change& c) { heard.push_back(c); });
    forgetRecorded();

    for (const int box : {2, 3}) {
        SCOPED_TRACE(box);
        const parameter_store::Key key = New_FXModule::RackKey(kOther, box, 12);
        EXPECT_EQ(parameter_store::parameterStore().value(key), 30) << "that chain's value, not the rack's";
        const int shown = editState().STS_FXR[static_cast<std::size_t>(box)][12];
        heard.clear();
        ASSERT_TRUE(parameter_store::parameterStore().set(key, -20) == parameter_store::Stored::Taken);
        EXPECT_EQ(other.DAT_X[static_cast<std::size_t>(box)].u16(6 + 2 * 12), 0xFFEC);
        EXPECT_EQ(parameter_store::parameterStore().value(key), -20);
        EXPECT_EQ(editState().STS_FXR[static_cast<std::size_t>(box)][12], shown) << "the rack shows the chain in edit";
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].channel, kOther);
        EXPECT_EQ(heard[0].layer, box);
        EXPECT_EQ(heard[0].parameter, 12);
    }
    EXPECT_EQ(chain().DAT_X[3], inEditBox3);
    EXPECT_EQ(editState().STS_FXR[2][12], 5);
    EXPECT_EQ(editState().STS_FXR[3][12], 11);

    // Box 4 of that chain was never received: the key has no value and takes no edit.
    const parameter_store::Key unreceived = New_FXModule::RackKey(kOther, 4, 12);
    const int shown = editState().STS_FXR[4][12];
    heard.clear();
    EXPECT_FALSE(parameter_store::parameterStore().value(unreceived).has_value());
    EXPECT_FALSE(parameter_store::parameterStore().set(unreceived, 7) == parameter_store::Stored::Taken);
    EXPECT_EQ(editState().STS_FXR[4][12], shown);
    EXPECT_TRUE(heard.empty());

    // The open rack shows the chain in edit: that chain's change repaints it, the other's does not.
    RecordedPanels panels;
    panels.open({{3, "box3"}, {New_FXModule::kFurtherParametersPanel, "more"}});
    ASSERT_TRUE(parameter_store::parameterStore().set(New_FXModule::RackKey(kOther, 3, 12), 9) ==
                parameter_store::Stored::Taken);
    EXPECT_TRUE(panels.calls.empty());
    ASSERT_TRUE(parameter_store::parameterStore().set(New_FXModule::RackKey(kAux2, 3, 12), 9) ==
                parameter_store::Stored::Taken);
    EXPECT_EQ(panels.calls, (std::vector<std::string>{"box3 12", "more 12"}));
}

// A panel or modulation key of a chain that is not in edit reads and writes that chain's base block
// and rows: the panels and the modulation grid, which show the chain in edit, and the chain in
// edit's bytes stay as they are.
TEST_F(ValueDispatchTest, APanelOrModulationKeyOfAnotherChainReadsAndWritesThatChain) {
    constexpr int kOther = 32;  // the program's Aux 1 chain; the chain in edit is Aux 2
    constexpr int kMinRate = 5;  // LFO 1 "Min Rate", a byte of the base block
    ByteBuffer theirs = baseBlock(2);
    theirs.setU8(kMinRate, 40);
    setRow(theirs, 3, Row{1, 0, 7, 2, -9});
    FXChainClass& other = editState().ZR5Chain.write(test_seam::key, kOther);
    ASSERT_TRUE(other.SetChain(test_seam::key, baseSegment(theirs), kOther));
    ByteBuffer mine = baseBlock(2);
    mine.setU8(kMinRate, 11);
    setRow(mine, 3, Row{0, 1, 3, 4, 5});
    loadChain(mine, {3, 3});
    ASSERT_EQ(editState().Cur_Chain, kAux2);
    const ByteBuffer inEdit = chain().DAT_C;
    const auto grid = parameterState().STS_FXM;
    auto& store = parameter_store::parameterStore();
    const int cell = effect_parameters::at(kMinRate).cell();

    EXPECT_EQ(store.value(New_FXModule::PanelKey(kOther, cell)), 40) << "that chain's byte, not the panel's";
    EXPECT_EQ(store.value(New_FXModule::PanelKey(kAux2, cell)), 11);
    EXPECT_EQ(store.value(New_FXModule::ModulationKey(kOther, 3, 0)), 1);
    EXPECT_EQ(store.value(New_FXModule::ModulationKey(kOther, 3, 4)), -9) << "that chain's row, not the grid's";
    EXPECT_EQ(store.value(New_FXModule::ModulationKey(kAux2, 3, 4)), 5);

    ASSERT_TRUE(store.set(New_FXModule::PanelKey(kOther, cell), 50) == parameter_store::Stored::Taken);
    ASSERT_TRUE(store.set(New_FXModule::ModulationKey(kOther, 3, 3), 200) == parameter_store::Stored::Taken);
    EXPECT_EQ(other.DAT_C.u8(kMinRate), 50);
    EXPECT_EQ(store.value(New_FXModule::PanelKey(kOther, cell)), 50);
    EXPECT_EQ(other.DAT_C.u8(50 + 10 * 3 + 6), 0);
    EXPECT_EQ(other.DAT_C.u8(50 + 10 * 3 + 7), 200);
    EXPECT_EQ(store.value(New_FXModule::ModulationKey(kOther, 3, 3)), 200);
    EXPECT_EQ(chain().DAT_C, inEdit) << "the chain in edit keeps its bytes";
    EXPECT_EQ(parameterState().STS_FXF[static_cast<std::size_t>(cell)], 11);
    EXPECT_EQ(parameterState().STS_FXM, grid) << "the grid shows the chain in edit";
}

// A chain that was never received reads as an empty chain, one shared by every such slot: a key of
// one of them is still not the chain in edit's when the chain in edit is another such slot.
TEST_F(ValueDispatchTest, AModulationKeyOfAnUnreceivedChainIsNotTheGridsWhileAnotherUnreceivedOneIsInEdit) {
    constexpr int kUnreceived = 41, kInEdit = 40;
    ASSERT_FALSE(editState().ZR5Chain.made(kUnreceived));
    ASSERT_FALSE(editState().ZR5Chain.made(kInEdit));
    editState().Cur_Chain = kInEdit;
    New_FXModule::StoreModulationValue(3, 4, 9);  // the grid's depth of row 3

    EXPECT_EQ(parameter_store::parameterStore().value(New_FXModule::ModulationKey(kInEdit, 3, 4)), 9);
    EXPECT_EQ(parameter_store::parameterStore().value(New_FXModule::ModulationKey(kUnreceived, 3, 4)), 0)
        << "the empty chain's row, not the grid's";
}

TEST_F(ValueDispatchTest, PanelEditWritesItsBaseBlockByteAndSendsIt) {
    // (control index, base block byte, address): FUN 3 function, FUN 1 input b, LFO 2 phase,
    // ASR 2 release.
    const std::vector<std::tuple<int, int, std::array<int, 3>, std::string>> cases = {
        {122, 43, {2, 2, 0}, "panel 122"}, {116, 37, {2, 0, 2}, "panel 116"},
        {15, 15, {0, 1, 4}, "panel 15"},   {33, 33, {1, 1, 4}, "panel 33"}};
    for (const auto& [index, position, address, announced] : cases) {
        forgetRecorded();
        panel(index).PutValue(0, 0, 2);
        EXPECT_EQ(parameterState().STS_FXF[static_cast<std::size_t>(index)], 2) << index;
        EXPECT_EQ(chain().DAT_C.u8(static_cast<std::size_t>(position)), 2) << index;
        EXPECT_EQ(sentNrpn(), std::vector<SentNrpn>{aux2(address[0], address[1], address[2], 2)}) << index;
        EXPECT_EQ(windows.calls, std::vector<std::string>{announced}) << index;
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
    test_support::Installed<EffectValueMenus::LayerParameterMenu> installed(EffectValueMenus::installLayerParameterMenu, menu);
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
    EXPECT_EQ((std::array<int, 3>{parameterState().STS_FXF[113], parameterState().STS_FXF[16], parameterState().STS_FXF[29]}),
              (std::array{7, 7, 0}));
    EXPECT_EQ((std::array{chain().DAT_C.u8(40), chain().DAT_C.u8(16), chain().DAT_C.u8(29)}),
              (std::array<std::uint8_t, 3>{7, 7, 0}));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"panel 113", "panel 16"}));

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

    // Adjust and Depth open no menu and change nothing: the open modulation window repaints their
    // cell; with it closed nothing is repainted.
    RecordedPanels panels;
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        windows.calls.clear();
        panels.open(open ? std::vector<std::pair<int, std::string>>{{New_FXModule::kModulationPanel, "mod"}}
                         : std::vector<std::pair<int, std::string>>{});
        for (int index : {42, 82}) {
            StSVirPRGCont& amount = cell(index);
            amount.CEXE_Show_Menu(0, 0, amount.xIndex, amount.mValue, 0, 0);
        }
        EXPECT_EQ(dialogs.menus.size(), 1U);
        EXPECT_TRUE(windows.calls.empty());
        EXPECT_EQ(panels.calls, open ? (std::vector<std::string>{"mod 42", "mod 82"}) : std::vector<std::string>{});
    }
}

// The refresh by the control's group, on the open windows' panels only: a rack value on the chain
// editor's panel of its box and, independently, on the further-parameters panel; a function and an
// LFO/ASR value on their windows' panels; a modulation cell by its column, a Parameter of a row with
// a box showing the row's four other cells. Another group or column, or a closed window, repaints
// nothing.
TEST_F(ValueDispatchTest, FxUpdateRepaintsTheControlOnTheOpenWindowsThatShowIt) {
    namespace fx = New_FXModule;
    parameterState().MOD_BoxNum[2] = 1;   // row 2 targets box 1
    parameterState().MOD_BoxNum[3] = -1;  // row 3 targets none
    StSVirPRGCont otherColumn;
    otherColumn.Group = fx::kModulationGroup;
    otherColumn.Param = fx::kDepthColumnCode + 1;
    StSVirPRGCont otherGroup;
    otherGroup.Group = fx::kRackGroup + 1;
    const std::vector<std::pair<int, std::string>> all = {{3, "box3"},
                                                          {4, "box4"},
                                                          {fx::kFurtherParametersPanel, "more"},
                                                          {fx::kFunctionPanel, "fun"},
                                                          {fx::kLfoAsrPanel, "lfo"},
                                                          {fx::kModulationPanel, "mod"}};
    const struct {
        const char* what;
        const StSVirPRGCont* control;
        int box, index;
        std::vector<std::pair<int, std::string>> open;
        std::vector<std::string> told;
    } kCases[] = {
        {"rack value of box 3", fx::rackControl(3, 12), 3, 12, all, {"box3 12", "more 12"}},
        {"rack value, the further window alone open", fx::rackControl(3, 12), 3, 12,
         {{fx::kFurtherParametersPanel, "more"}}, {"more 12"}},
        {"rack value, the chain editor alone open", fx::rackControl(3, 12), 3, 12, {{3, "box3"}, {4, "box4"}},
         {"box3 12"}},
        {"function value", &panel(122), 0, 122, all, {"fun 122"}},
        {"LFO/ASR value", &panel(15), 0, 15, all, {"lfo 15"}},
        {"Box of row 2", &cell(2), 0, 2, all, {"mod 2"}},
        {"Parameter of row 2, which has a box", &cell(22), 0, 2, all,
         {"mod 22", "mod shows 22", "mod shows 42", "mod shows 62", "mod shows 82"}},
        {"Parameter of row 3, which has none", &cell(23), 0, 3, all, {"mod 23"}},
        {"Adjust of row 2", &cell(42), 0, 2, all, {"mod 42"}},
        {"Source of row 2", &cell(62), 0, 2, all, {"mod 62"}},
        {"Depth of row 2", &cell(82), 0, 2, all, {"mod 82"}},
        {"another column code", &otherColumn, 0, 2, all, {}},
        {"another group", &otherGroup, 3, 12, all, {}},
        {"rack value, every window closed", fx::rackControl(3, 12), 3, 12, {}, {}},
        {"function value, every window closed", &panel(122), 0, 122, {}, {}},
        {"LFO/ASR value, every window closed", &panel(15), 0, 15, {}, {}},
        {"Parameter of row 2, every window closed", &cell(22), 0, 2, {}, {}},
    };
    RecordedPanels panels;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        panels.open(c.open);
        fx::FX_Update(*c.control, c.box, c.index);
        EXPECT_EQ(panels.calls, c.told);
    }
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
        {"rack value", [this](int v) { rack(3, 12).PutValue(0, 0, v); }, [] { return editState().STS_FXR[3][12]; }},
        {"panel value", [](int v) { panel(15).PutValue(0, 0, v); }, [this] { return int(chain().DAT_C.u8(15)); }},
        {"chain block value", [this](int v) { EXPECT_TRUE(FXChainEditing::UpdChain(test_seam::key, chain(), 5, v)); },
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

namespace ep = effect_parameters;

// Every kind of effect edit is heard once, keyed by what it changed, when the editor's values and
// the chain model both hold it and before it is sent; then it goes out through its address.
TEST_F(ValueDispatchTest, EachEditIsHeldEverywhereWhenHeardAndThenSentThroughItsAddress) {
    struct Case {
        const char* what;
        std::function<bool()> apply;
        ChangeKey key;
        std::function<std::array<int, 2>()> held;  // (editor's value, chain model's)
        std::array<int, 2> expected;
        SentNrpn first;
    };
    FX_Module::installDefinitions("", "");
    ByteBuffer box(6 + 2 * 20 + 1);
    box.setU16(2, 9999);
    ASSERT_TRUE(chain().SetChainBox(test_seam::key, MIDI_codec_Module::Data_Pack(box), 3));
    const std::vector<Case> cases{
        {"rack", [] { return New_FXModule::ApplyRackValue(kAux2, 3, 12, -50); },
         {Subject::EffectRack, kAux2, 3, 12},
         [this] { return std::array<int, 2>{editState().STS_FXR[3][12], int(std::int16_t(chain().DAT_X[3].u16(6 + 2 * 12)))}; },
         {-50, -50}, aux2(4, 3, 12, -50)},
        {"function", [] { return New_FXModule::ApplyPanelValue(122, 2); },
         {Subject::EffectPanel, kChannel, kAny, 122},
         [this] { return std::array<int, 2>{parameterState().STS_FXF[122], int(chain().DAT_C.u8(43))}; }, {2, 2},
         aux2(2, 2, 0, 2)},
        {"modulation box", [] { return New_FXModule::ApplyModulationValue(4, ep::kBoxColumn, 1); },
         {Subject::EffectModulation, kChannel, 4, 4},
         [this] { return std::array{parameterState().STS_FXM[4], rowBytes(4)[1]}; }, {1, 1}, aux2(3, 4, 0, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecorded();
        std::vector<std::array<int, 4>> heard;  // value, editor's, model's, messages sent by then
        auto subscription = changeHub().subscribe(c.key, [&](const Change& change) {
            const auto held = c.held();
            heard.push_back({change.value, held[0], held[1], int(sent.messages.size())});
        });
        ASSERT_TRUE(c.apply());
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0], (std::array{c.expected[0], c.expected[0], c.expected[1], 0}));
        ASSERT_FALSE(sentNrpn().empty());
        EXPECT_EQ(sentNrpn().front(), c.first);
    }
}

// A value outside its range, or a place outside the tables, is refused whole: no value table and no
// chain byte changes, nothing is heard and nothing is sent.
TEST_F(ValueDispatchTest, AValueOutsideItsRangeIsRefusedWhole) {
    define(11, 0, definition("Mix", {-10, 10, 0, 0}, {-30, 30, 0, 0}));
    ASSERT_TRUE(New_FXModule::ApplyModulationValue(4, ep::kBoxColumn, 1));  // row 4 targets box 1
    const ep::Range word = ep::kBoxParameterRange;
    const ep::Range function = ep::range(*ep::findByCell(122));
    const std::vector<std::pair<const char*, std::function<bool()>>> cases{
        {"rack above a word", [&] { return New_FXModule::ApplyRackValue(kAux2, 0, 0, word.max + 1); }},
        {"rack below a word", [&] { return New_FXModule::ApplyRackValue(kAux2, 0, 0, word.min - 1); }},
        {"rack box 17", [] { return New_FXModule::ApplyRackValue(kAux2, 17, 0, 1); }},
        {"rack index 71", [] { return New_FXModule::ApplyRackValue(kAux2, 0, 71, 1); }},
        {"function above", [&] { return New_FXModule::ApplyPanelValue(122, function.max + 1); }},
        {"function below", [&] { return New_FXModule::ApplyPanelValue(122, function.min - 1); }},
        {"cell of no parameter", [] { return New_FXModule::ApplyPanelValue(100, 1); }},
        {"box 16", [] { return New_FXModule::ApplyModulationValue(4, ep::kBoxColumn, 16); }},
        {"box 4 of a chain of four boxes", [] { return New_FXModule::ApplyModulationValue(4, ep::kBoxColumn, 4); }},
        {"source -1", [] { return New_FXModule::ApplyModulationValue(4, ep::kSourceColumn, -1); }},
        {"box -2", [] { return New_FXModule::ApplyModulationValue(4, ep::kBoxColumn, -2); }},
        {"adjust 256", [] { return New_FXModule::ApplyModulationValue(4, ep::kAdjustColumn, 256); }},
        {"adjust past Mix's 10", [] { return New_FXModule::ApplyModulationValue(4, ep::kAdjustColumn, 11); }},
        {"depth past Mix's -30", [] { return New_FXModule::ApplyModulationValue(4, ep::kDepthColumn, -31); }},
        {"depth -257", [] { return New_FXModule::ApplyModulationValue(4, ep::kDepthColumn, -257); }},
        {"source of a row without a box", [] { return New_FXModule::ApplyModulationValue(5, ep::kSourceColumn, 1); }},
        {"row 15", [] { return New_FXModule::ApplyModulationValue(15, ep::kSourceColumn, 1); }},
    };
    int heard = 0;
    std::vector<Subscription> subscriptions;
    for (Subject s : {Subject::EffectRack, Subject::EffectPanel, Subject::EffectModulation}) {
        subscriptions.push_back(changeHub().subscribe({s}, [&](const Change&) { ++heard; }));
    }
    for (const auto& [what, apply] : cases) {
        SCOPED_TRACE(what);
        forgetRecorded();
        const auto rackValues = editState().STS_FXR;
        const auto panelValues = parameterState().STS_FXF;
        const auto modulationValues = parameterState().STS_FXM;
        const ByteBuffer block = chain().DAT_C;
        const auto boxes = chain().DAT_X;
        EXPECT_FALSE(apply());
        EXPECT_EQ(editState().STS_FXR, rackValues);
        EXPECT_EQ(parameterState().STS_FXF, panelValues);
        EXPECT_EQ(parameterState().STS_FXM, modulationValues);
        EXPECT_EQ(chain().DAT_C, block);
        EXPECT_EQ(chain().DAT_X, boxes);
        EXPECT_TRUE(sent.messages.empty());
        EXPECT_TRUE(windows.calls.empty());
        EXPECT_EQ(heard, 0);
    }
    // The ends of the ranges are taken.
    EXPECT_TRUE(New_FXModule::ApplyRackValue(kAux2, 0, 0, word.min));
    EXPECT_TRUE(New_FXModule::ApplyPanelValue(122, function.max));
    EXPECT_TRUE(New_FXModule::ApplyModulationValue(4, ep::kAdjustColumn, -10));  // Mix's adjust range
    EXPECT_TRUE(New_FXModule::ApplyModulationValue(4, ep::kDepthColumn, 30));
    EXPECT_TRUE(New_FXModule::ApplyModulationValue(4, ep::kBoxColumn, -1));
}

// A box or base the instrument sends is shown through the same store as an edit, and showing it
// leaves the received bytes as they came: the rack reads each word back (the ends of a word's range
// too), and a row in the form only the instrument writes (an in-use byte other than 0, a sign byte
// other than 0 or 255) fills the row's values and the row's parameter without being rewritten.
TEST_F(ValueDispatchTest, AReceivedBoxOrBaseIsShownWithoutRewritingItsBytes) {
    FX_Module::installDefinitions("", "");
    ByteBuffer box(6 + 2 * 4 + 1);
    box.setU16(2, 9999);
    box.setU16(6, 32001);
    box.setU16(8, 0xFFFF);
    box.setU16(10, 32000);
    const ByteBuffer packedBox = MIDI_codec_Module::Data_Pack(box);
    ASSERT_TRUE(chain().SetChainBox(test_seam::key, packedBox, 2));
    EXPECT_EQ((std::array<int, 3>{editState().STS_FXR[2][0], editState().STS_FXR[2][1], editState().STS_FXR[2][2]}),
              (std::array{ep::kBoxParameterRange.min, -1, ep::kBoxParameterRange.max}));
    EXPECT_EQ(chain().DAT_X[2], MIDI_codec_Module::Data_Unpack(packedBox));

    ByteBuffer block = baseBlock(4);
    setRow(block, 2, {1, 3, 9, 4, -6});
    block.setU8(50 + 20, 7);      // in use, as any byte below 128 reads
    block.setU8(50 + 20 + 6, 3);  // a source of 4, its sign byte 3
    loadChain(block, {3, 4, 12, 6});
    EXPECT_EQ((std::array{parameterState().STS_FXM[2], parameterState().STS_FXM[22], parameterState().STS_FXM[42],
                          parameterState().STS_FXM[62], parameterState().STS_FXM[82], parameterState().MOD_ParPerBox[2]}),
              (std::array{1, 3, 9, 4, -6, 3}));
    EXPECT_EQ(chain().DAT_C, MIDI_codec_Module::Data_Unpack(MIDI_codec_Module::Data_Pack(block)));
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
}  // namespace effect_editing_test
