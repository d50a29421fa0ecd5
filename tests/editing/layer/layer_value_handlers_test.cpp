// The layer parameter handlers: an edit goes through the value setters and the layer dispatch and
// is redrawn from the store's announcement by the window that shows its layer, the algorithm change
// asks for what it invalidates, the alternative input is applied once, and the menu request reaches
// the right chooser.

#include "editing/layer/layer_value_handlers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editing/layer/layer_values_in_store.h"
#include "editing/program/display/layer_display.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/objects/object_writes.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "params/labels/layer_value_menus.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "support/scripted_menus.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

using namespace New_ProgramModule;

constexpr int kHandlerChannel = 2;
constexpr int kHandlerLayer = 3;

// The layer page and the organ-mode editor, open while attached, record what they are told to
// redraw (one record for both); the choosers are opened through their view.
struct FakeLayerPage : Choosers, LayerPageControls, OrganEditorControls {
    std::vector<std::string> calls;
    static std::string n(int v) { return std::to_string(v); }
    void Par_SetValueL(int p) override { calls.push_back("L" + n(p)); }
    void EnvSetValueX(int e, int p, int v) { calls.push_back("env" + n(e) + " x" + n(p) + "=" + n(v)); }
    void EnvSetValueY(int e, int p, int v) { calls.push_back("env" + n(e) + " y" + n(p) + "=" + n(v)); }
    void EnvPaint(int e) { calls.push_back("paint" + n(e)); }
    void listenAsPage() {
        changeHub().attach<LayerPageControls>(this);
        page.push_back(changeHub().subscribe({Subject::EnvelopePointShown}, [this](const Change& c) {
            New_ProgramModule::ShowEnvelopePoint(*this, c.parameter, c.value);
        }));
    }
    void listenAsOrganEditor() { changeHub().attach<OrganEditorControls>(this); }
    void close() {
        page.clear();
        changeHub().detach<LayerPageControls>(this);
        changeHub().detach<OrganEditorControls>(this);
    }
    std::vector<Subscription> page;
    void AlgBank_ShowMe(int l) override { calls.push_back("algbank " + n(l)); }
    void KeyMSel_ShowMe(int l, int p, int k, int, int) override {
        calls.push_back("keymap " + n(l) + " " + n(p) + " " + n(k));
    }
};

class LayerValueHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line
        editState().CUR_CHANNEL = kHandlerChannel;
        editState().CUR_LAYER = kHandlerLayer;
        editState().QH7_MODE.fill(false);
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_LAY);
        Initialize_STSLAY();
        InstallLayerValueHandlers();
    }
    void TearDown() override {
        RemoveLayerValueHandlers();
        views.close();
        changeHub().detach<Choosers>(&views);
        platform::setTimerFactory(nullptr);
    }
    void openPage() { views.listenAsPage(); }

    static int prgLay(int p, int l = kHandlerLayer) { return parameterState().PRG_LAY[kHandlerChannel][l][p]; }
    std::vector<platform::ByteBuffer> sysex() const {
        std::vector<platform::ByteBuffer> out;
        for (const auto& m : sent.messages)
            if (m.size() > 0 && m.u8(0) == 0xF0) out.push_back(m);
        return out;
    }
    std::vector<test_support::SentNrpn> nrpn() const { return test_support::readNrpn(sent.messages); }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    FakeLayerPage views;
};

TEST_F(LayerValueHandlersTest, EditIsStoredThroughTheSetterSentAndRedrawnOnlyForTheShownLayer) {
    openPage();
    // Timbre Shift moves the Pitch Coarse bounds: the handler must store it through the setter.
    layerControl(7)->PutValue(kHandlerChannel, kHandlerLayer, 10);
    EXPECT_EQ(prgLay(7), 10);
    EXPECT_EQ(parameterState().PRG_LAY_MAX_2[kHandlerChannel][kHandlerLayer], 117);
    EXPECT_EQ(parameterState().PRG_LAY_MAX_218[kHandlerChannel][kHandlerLayer], 117);
    EXPECT_EQ(nrpn().size(), 1u);
    EXPECT_EQ(views.calls, std::vector<std::string>{"L7"});

    views.calls.clear();
    LAYR_ValueChanged(kHandlerChannel, kHandlerLayer + 1, 76, -6);  // another layer: stored and sent, not redrawn
    EXPECT_EQ(prgLay(76, kHandlerLayer + 1), -6);
    EXPECT_EQ(nrpn().size(), 2u);
    EXPECT_TRUE(views.calls.empty());
    // The same layer of another channel: the page redraws the control, from its own channel's values
    // (counted on the real page in tests/editors/program).
    LAYR_ValueChanged(kHandlerChannel + 1, kHandlerLayer, 76, -5);
    EXPECT_EQ(parameterState().PRG_LAY[kHandlerChannel + 1][kHandlerLayer][76], -5);
    EXPECT_EQ(views.calls, std::vector<std::string>{"L76"});
}

TEST_F(LayerValueHandlersTest, PageClosedOrOrganModeRedrawsOnlyTheOrganEditorsLayerZero) {
    LAYR_ValueChanged(kHandlerChannel, kHandlerLayer, 76, -3);  // page closed
    EXPECT_TRUE(views.calls.empty());

    editState().QH7_MODE[kHandlerChannel] = true;
    views.listenAsOrganEditor();
    openPage();
    layerControl(76)->Group = 251;
    LAYR_ValueChanged(kHandlerChannel, kHandlerLayer, 76, -2);
    EXPECT_TRUE(views.calls.empty());
    LAYR_ValueChanged(kHandlerChannel, 0, 76, -2);
    EXPECT_EQ(views.calls, std::vector<std::string>{"L76"});
    views.calls.clear();
    editState().QH7_MODE[kHandlerChannel + 1] = true;
    LAYR_ValueChanged(kHandlerChannel + 1, 0, 76, -1);  // layer 0 of another channel's organ program
    EXPECT_EQ(views.calls, std::vector<std::string>{"L76"});
}

// The two redraws of a layer value, on the window each reaches: the layer page redraws any
// parameter of the current layer and nothing of another; the organ-mode editor redraws a parameter
// of layer 0 whose control has a group it shows. A closed window redraws nothing. The channel is
// the current one or another: both windows draw their own channel's values.
TEST_F(LayerValueHandlersTest, TheLayerPageAndTheOrganEditorRedrawTheirLayerParameterWhileOpen) {
    constexpr int kListedGroup = 311;
    constexpr int kOtherGroup = 310;
    const struct {
        const char* what;
        void (*update)(int, int, int);
        bool open;
        int layer;
        int group;
        bool redrawn;
    } kCases[] = {
        {"page, current layer", LAYR_Update_STD, true, kHandlerLayer, kOtherGroup, true},
        {"page, another layer", LAYR_Update_STD, true, kHandlerLayer + 1, kOtherGroup, false},
        {"page closed", LAYR_Update_STD, false, kHandlerLayer, kOtherGroup, false},
        {"organ editor, layer 0, a listed group", LAYR_Update_QH7, true, 0, kListedGroup, true},
        {"organ editor, layer 0, another group", LAYR_Update_QH7, true, 0, kOtherGroup, false},
        {"organ editor, the current layer 3", LAYR_Update_QH7, true, kHandlerLayer, kListedGroup, false},
        {"organ editor closed", LAYR_Update_QH7, false, 0, kListedGroup, false},
    };
    for (const auto& c : kCases) {
        for (const int channel : {kHandlerChannel, kHandlerChannel + 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", channel " << channel);
            views.close();
            views.calls.clear();
            if (c.open) {
                if (c.update == LAYR_Update_STD)
                    views.listenAsPage();
                else
                    views.listenAsOrganEditor();
            }
            layerControl(76)->Group = c.group;
            c.update(channel, c.layer, 76);
            EXPECT_EQ(views.calls, c.redrawn ? std::vector<std::string>{"L76"} : std::vector<std::string>{});
        }
    }
}

TEST_F(LayerValueHandlersTest, AlgorithmChangeAsksForStoredAlgorithmLayerAndItsAlgorithmInOrder) {
    openPage();
    LAYR_ValueChanged(kHandlerChannel, kHandlerLayer, kAlgorithmId, 129);
    const auto asked = sysex();
    const std::vector<platform::ByteBuffer> expected{
        DumpReq_Module::ASK_ALG(129, 0, 0), DumpReq_Module::ASK_PROGRAM_LAYER(0, kHandlerChannel, kHandlerLayer),
        DumpReq_Module::ASK_ALG(0, kHandlerChannel, kHandlerLayer)};
    EXPECT_EQ(asked, expected);
    sent.messages.clear();
    EXPECT_EQ(prgLay(kAlgorithmId), 129);
    EXPECT_EQ(views.calls, std::vector<std::string>{"L300"});

    editState().offline = false;  // off line: local only
    LAYR_ValueChanged(kHandlerChannel, kHandlerLayer, kAlgorithmId, 130);
    EXPECT_TRUE(sysex().empty());
    EXPECT_EQ(prgLay(kAlgorithmId), 130);
}

// Writing the layer's algorithm under an id makes the layer use it: the same three requests as any
// change of the layer's algorithm, each once, after the save command. The layer page that becomes
// active again as the write dialog closes asks for nothing while the layer is on its way; once the
// layer has arrived, or the answer is overdue, it asks again.
TEST_F(LayerValueHandlersTest, AnAlgorithmWriteAsksOnceForTheStoredAlgorithmTheLayerAndItsAlgorithm) {
    const std::vector<platform::ByteBuffer> layerAndAlgorithm{
        DumpReq_Module::ASK_PROGRAM_LAYER(0, kHandlerChannel, kHandlerLayer),
        DumpReq_Module::ASK_ALG(0, kHandlerChannel, kHandlerLayer)};
    std::vector<platform::ByteBuffer> expected{DumpReq_Module::ASK_ALG(1500, 0, 0)};
    expected.insert(expected.end(), layerAndAlgorithm.begin(), layerAndAlgorithm.end());
    const std::vector<platform::ByteBuffer> nextLayerThenWritten{
        DumpReq_Module::ASK_PROGRAM_LAYER(0, kHandlerChannel, kHandlerLayer + 1),
        DumpReq_Module::ASK_ALG(0, kHandlerChannel, kHandlerLayer + 1), layerAndAlgorithm[0], layerAndAlgorithm[1]};
    sent.messages.clear();  // the expected requests were sent as they were made

    ASSERT_TRUE(Write_Module::Write_Alg_As(kHandlerChannel, kHandlerLayer, 1500));
    ProgramDisplay::RefreshLayer(kHandlerChannel, kHandlerLayer);  // the layer page becomes active again
    EXPECT_EQ(sysex(), expected);
    EXPECT_EQ(prgLay(kAlgorithmId), 1500);

    sent.messages.clear();
    ProgramDisplay::RefreshLayer(kHandlerChannel, kHandlerLayer + 1);  // another layer goes out
    ProgramDisplay::Display_Layer(kHandlerChannel, kHandlerLayer);     // the written layer arrives
    ProgramDisplay::RefreshLayer(kHandlerChannel, kHandlerLayer);
    EXPECT_EQ(sysex(), nextLayerThenWritten);

    sent.messages.clear();
    clock.advance(RequestTransaction::kAnswerTimeoutMs);  // no answer: the next request goes out
    ProgramDisplay::RefreshLayer(kHandlerChannel, kHandlerLayer);
    EXPECT_EQ(sysex(), layerAndAlgorithm);
}

TEST_F(LayerValueHandlersTest, AltInputIsAppliedOnceAndTheShownLayerIsOnlyStored) {
    test_support::ScriptedMenus menus;
    const int layerOf = kHandlerLayer + 1;  // edited for a layer other than the one shown
    struct Case {
        const char* what;
        int chosen;
        int stored;
        std::size_t sends;
    };
    const Case cases[] = {
        {"another layer", 5, 5, 1},
        {"NONE, outside the control's range", kNoAltInput, kNoAltInput, 1},
        {"the layer shown: kept, not sent", kHandlerLayer, kHandlerLayer, 0},
        {"dismissed", 999, kHandlerLayer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.messages.clear();
        menus.dialogs.menuAnswers.push_back(c.chosen);
        LAYR_ShowMenu(kHandlerChannel, layerOf, kAltInput, 0, 0);
        EXPECT_EQ(prgLay(kAltInput, layerOf), c.stored);
        EXPECT_EQ(nrpn().size(), c.sends);
    }
}

TEST_F(LayerValueHandlersTest, MenuRequestTogglesSwitchesFromTheValuesAndOpensChoosers) {
    changeHub().attach<Choosers>(&views);
    test_support::ScriptedMenus menus;
    StSVirPRGCont* sw = layerControl(41);
    ASSERT_NE(sw, nullptr);
    sw->SetMinMax(0, 1);
    sw->mValue = 1;  // the control says on; the values say off: the values decide
    LAYR_ShowMenu(kHandlerChannel, kHandlerLayer, 41, 0, 0);
    EXPECT_EQ(prgLay(41), 1);
    LAYR_ShowMenu(kHandlerChannel, kHandlerLayer, 41, 0, 0);
    EXPECT_EQ(prgLay(41), 0);
    EXPECT_TRUE(menus.dialogs.menus.empty());

    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kHandlerChannel, kHandlerLayer, 1, 17);
    LAYR_ShowMenu(kHandlerChannel, kHandlerLayer, kAlgorithmId, 0, 0);
    LAYR_ShowMenu(kHandlerChannel, kHandlerLayer, 1, 0, 0);
    EXPECT_EQ(views.calls, (std::vector<std::string>{"algbank 3", "keymap 3 1 17"}));
}

TEST_F(LayerValueHandlersTest, MouseReleaseMovesOneEnvelopePoint) {
    openPage();
    struct Case {
        int parameter, value;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {28, 40, {"env0 x1=40", "paint0"}},
        {40, 50, {"env0 y6=50", "paint0"}},
        {144, 60, {"env0 y7=60", "paint0"}},
        {50, 7, {"env1 x7=7", "paint1"}},
        {51, -20, {"env1 y1=80", "paint1"}},
        {73, 0, {"env2 y7=100", "paint2"}},
        {41, 1, {}},
        {58, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        views.calls.clear();
        LAYR_Par_MouseUp(kHandlerChannel, kHandlerLayer, c.parameter, c.value);
        EXPECT_EQ(views.calls, c.calls);
    }
}

// An aux send's control steps, drags and takes a value within the range its type gives the store
// (0..100 in percent, 0..120 in dB), as the type changes and with no set-up of the control between:
// a step at the top is no edit, a drag past it gives the top, a value past it is refused by the
// store's one check.
TEST_F(LayerValueHandlersTest, AnAuxSendControlFollowsTheStoresRangeAsItsTypeChanges) {
    using layer_parameters::kAux1Send;
    StSVirPRGCont& send = *layerControl(kAux1Send);
    const parameter_store::Key key = Layer_Module::LayerKey(kHandlerChannel, kHandlerLayer, kAux1Send);
    const auto stored = [&key] { return parameter_store::parameterStore().value(key); };
    const auto checks = [] { return parameter_store::parameterStore().counts().checked; };
    const auto dragUpFrom = [&send](int value) {
        send.PutValue(kHandlerChannel, kHandlerLayer, value);
        const int x = send.Left + send.KnLeft + 10;
        const int y = send.Top + 20;
        ASSERT_TRUE(send.EH_MouseDown(kHandlerChannel, kHandlerLayer, x, y));
        send.EH_MouseDrag(kHandlerChannel, kHandlerLayer, x, y - 300);
        send.EH_MouseUp(kHandlerChannel, kHandlerLayer, x, y - 300);
    };
    struct Case {
        int unit;
        int top;
    };
    for (const Case c : {Case{1, 100}, Case{0, 120}, Case{1, 100}}) {
        SCOPED_TRACE(c.top);
        PRG_LAY_SET(test_seam::key, kHandlerChannel, kHandlerLayer, layer_parameters::kAux1Type, c.unit);
        ASSERT_EQ(parameter_store::parameterStore().range(key), (parameter_facts::Range{0, c.top}));

        send.PutValue(kHandlerChannel, kHandlerLayer, c.top);
        EXPECT_EQ(stored(), c.top);
        std::uint64_t before = checks();
        send.Increment(kHandlerChannel, kHandlerLayer, 1);
        EXPECT_EQ(checks(), before) << "a step past the top is no edit";
        EXPECT_EQ(stored(), c.top);
        send.Increment(kHandlerChannel, kHandlerLayer, -1);
        EXPECT_EQ(stored(), c.top - 1);

        dragUpFrom(c.top - 10);
        EXPECT_EQ(stored(), c.top) << "a drag past the top gives the top";
        EXPECT_EQ(send.Max, c.top);

        before = checks();
        send.PutValue(kHandlerChannel, kHandlerLayer, c.top + 1);
        EXPECT_EQ(checks(), before + 1) << "the store checks the value, the control does not";
        EXPECT_EQ(stored(), c.top);
        EXPECT_EQ(send.mValue, c.top) << "a refused value leaves the value shown";
    }
}

// An aux send's menu offers the range its type gives the store, whatever range its control was
// last set up with, and a choice from it is taken.
TEST_F(LayerValueHandlersTest, AnAuxSendMenuOffersTheStoresRangeOfItsKey) {
    using layer_parameters::kAux1Send;
    test_support::ScriptedMenus menus;
    layerControl(kAux1Send)->SetMinMax(0, 5);
    for (const auto& [unit, top] : {std::pair{1, 100}, std::pair{0, 120}}) {
        SCOPED_TRACE(top);
        PRG_LAY_SET(test_seam::key, kHandlerChannel, kHandlerLayer, layer_parameters::kAux1Type, unit);
        menus.dialogs.menus.clear();
        menus.dialogs.menuAnswers.push_back(top);
        LAYR_ShowMenu(kHandlerChannel, kHandlerLayer, kAux1Send, 0, 0);
        ASSERT_EQ(menus.dialogs.menus.size(), 1u);
        EXPECT_EQ(menus.dialogs.menus[0].size(),
                  Layer_Module::LayerValueMenu(editState().CUR_LAYER, kAux1Send, 0, top).size());
        EXPECT_EQ(prgLay(kAux1Send), top);
    }
}

// A layer control shows the store's value of its key, set by an edit or written by a received block
// and announced, and draws with the store's range, which follows what it depends on: XPose takes
// the bounds that keep XPose plus the layer's Timbre Shift within -128..127, another layer keeps
// its own.
TEST_F(LayerValueHandlersTest, ALayerControlShowsTheStoresValueAndTheRangeItsTimbreShiftGives) {
    using layer_parameters::kXPose;
    auto& store = parameter_store::parameterStore();
    StSVirPRGCont& xpose = *layerControl(kXPose);
    const parameter_store::Key key = Layer_Module::LayerKey(kHandlerChannel, kHandlerLayer, kXPose);
    PRG_LAY_SET(test_seam::key, kHandlerChannel, kHandlerLayer, layer_parameters::kTimbreShift, 60);
    ASSERT_EQ(store.set(key, -20), parameter_store::Stored::Taken);
    xpose.ImageX(kHandlerChannel, kHandlerLayer);
    EXPECT_EQ(xpose.mValue, -20);
    EXPECT_EQ(std::make_pair(xpose.Min, xpose.Max), std::make_pair(-188, 67));

    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kHandlerChannel, kHandlerLayer, kXPose, 30);  // as a received block writes it
    store.announce(key);
    xpose.ImageX(kHandlerChannel, kHandlerLayer);
    EXPECT_EQ(xpose.mValue, 30);

    xpose.ImageX(kHandlerChannel, kHandlerLayer + 1);
    EXPECT_EQ(std::make_pair(xpose.Min, xpose.Max), std::make_pair(-128, 127));
}

// Pitch Coarse takes negative values before any Timbre Shift is stored: it shows the value held and
// steps in -128..127, which the store's one check holds it to. Aux 2's send runs to 120 while its
// type is dB.
TEST_F(LayerValueHandlersTest, PitchCoarseAndAnAuxSendDrawWithTheStoresRange) {
    const auto stored = [](int parameter) {
        return parameter_store::parameterStore().value(Layer_Module::LayerKey(kHandlerChannel, kHandlerLayer, parameter));
    };
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kHandlerChannel, kHandlerLayer, 218, -12);
    StSVirPRGCont& coarse = *layerControl(218);
    coarse.ImageX(kHandlerChannel, kHandlerLayer);
    EXPECT_EQ(std::make_pair(coarse.Min, coarse.Max), std::make_pair(-128, 127));
    EXPECT_EQ(coarse.nValue, -12);
    for (const auto& [value, held] : {std::pair{-24, -24}, std::pair{127, 127}, std::pair{128, 127}}) {
        coarse.PutValue(kHandlerChannel, kHandlerLayer, value);
        EXPECT_EQ(stored(218), held) << value;
    }

    StSVirPRGCont& send = *layerControl(layer_parameters::kAux2Send);
    PRG_LAY_SET(test_seam::key, kHandlerChannel, kHandlerLayer, layer_parameters::kAux2Type, 0);
    send.ImageX(kHandlerChannel, kHandlerLayer);
    EXPECT_EQ(send.Max, 120);
    send.PutValue(kHandlerChannel, kHandlerLayer, 120);
    EXPECT_EQ(stored(layer_parameters::kAux2Send), 120);
}

}  // namespace
