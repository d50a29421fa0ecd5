// Applying a layer edit: the value in the program in edit, the open views of the current channel,
// the message sent at once, the deferred algorithm request and the block derived from the values.

#include "editing/layer/layer_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "editing/layer/layer_values_in_store.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/spool/layer_addresses.h"
#include "midi/transport.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/parameter_store.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "support/fakes/tile_listener.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace layer_dispatch_test {

constexpr int kChannel = 2;
constexpr int kLayer = 3;

// Every call a view receives, as text, in order (the summary tiles hear the tile record).
struct FakeViews {
    std::vector<std::string> calls;
    std::array<int, Layer_Module::kMixerColumns> columns{-1, -1, -1, -1, -1};  // the mixer's headers' choice
    std::string prefix;

    void log(const std::string& s) { calls.push_back(s); }
    static std::string n(int v) { return std::to_string(v); }

    void Set_NameCap(int l, const std::string& name) { log("tile" + n(l) + " name=" + name); }
    void Set_KeyMap(int l, int which, int keyMap) {
        log("tile" + n(l) + " keymap" + n(which) + "=" + n(keyMap));
    }
    void Set_Gain(int l, const std::string& text) { log("tile" + n(l) + " gain=" + text); }
    void Set_KeyZone(int l, int a, int b) { log("tile" + n(l) + " zone=" + n(a) + "," + n(b)); }
    void Set_ASR(int l, const std::array<int, 6>& v) {
        std::string s = "tile" + n(l) + " asr=";
        for (int x : v) s += n(x) + ";";
        log(s);
    }
    void ShowKeyMap1(int l, int v) { log(prefix + "k1 " + n(l) + "=" + n(v)); }
    void ShowKeyMap2(int l, int v) { log(prefix + "k2 " + n(l) + "=" + n(v)); }
    void ShowStereo(int l, int v) { log(prefix + "st " + n(l) + "=" + n(v)); }
    void SetKeyMap2Visible(int l, bool on) { log(prefix + "k2 " + n(l) + (on ? " shown" : " hidden")); }
    int ColumnParameter(int column) const { return columns[static_cast<std::size_t>(column)]; }
    // The mixer's rows (cells and value columns) or the table's rows hear the edits that reach them.
    Subscription listen(bool mixer) {
        return changeHub().subscribe({Subject::Layer}, [this, mixer](const Change& c) {
            if (!(mixer ? Layer_Module::MixerShowsEdit(c) : Layer_Module::TableShowsEdit(c))) return;
            if (Layer_Module::ShowRowCell(*this, c.layer, c.parameter, c.value) || !mixer) return;
            for (int column = 0; column < Layer_Module::kMixerColumns; ++column)
                if (ColumnParameter(column) == c.parameter) ShowColumnValue(column, c.layer, c.value);
        });
    }
    void ShowColumnValue(int c, int l, int v) { log(prefix + "col" + n(c) + " " + n(l) + "=" + n(v)); }
};

struct OrganCall {
    int channel, layer, parameter, value;
    bool operator==(const OrganCall&) const = default;
};

struct OrganSender : Layer_Module::OrganLayerSender {
    std::vector<OrganCall> calls;
    bool SendOrganLayer(int channel, int layer, int parameter, int value) override {
        calls.push_back({channel, layer, parameter, value});
        return true;
    }
};

class LayerDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line: edits are sent
        Program_Banks_Module::MakeEditPrograms();
        layer().MLbL.write(test_seam::key) = platform::ByteBuffer(LayerIntClass::kBlockSize);
        summary.prefix = "summary ";
        mixer.prefix = "mixer ";
        table.prefix = "table ";
        Layer_Module::installOrganLayerSender(&organSender);
        editState().CUR_CHANNEL = kChannel;
    }
    void TearDown() override { platform::setTimerFactory(nullptr); }

    static LayerIntClass& layer(int ch = kChannel, int l = kLayer) {
        return *editState().ZR5EDIT[static_cast<std::size_t>(ch)]->LAY_X[static_cast<std::size_t>(l)];
    }
    // Opens (attaches) or closes (detaches) the program common page, the layer mixer, the layer
    // maker and the layer table.
    void open(bool prgComm, bool layMix, bool lrMake, bool lrArr) {
        ChangeHub& hub = changeHub();
        summaryPage.reset();
        mixerRows.reset();
        maker.reset();
        tableRows.reset();
        if (prgComm) summaryPage = test_support::listenToTiles(summary);
        if (layMix) mixerRows = mixer.listen(true);
        if (lrMake) maker = hub.subscribe({Subject::LayerMakerOpen}, [](const Change&) {});
        if (lrArr) tableRows = table.listen(false);
    }
    void openAll() { open(true, true, true, true); }
    std::vector<std::string> viewCalls() const {
        std::vector<std::string> all = summary.calls;
        all.insert(all.end(), mixer.calls.begin(), mixer.calls.end());
        all.insert(all.end(), table.calls.begin(), table.calls.end());
        return all;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    FakeViews summary, mixer, table;
    Subscription summaryPage;
    Subscription mixerRows;
    Subscription tableRows;
    Subscription maker;
    OrganSender organSender;
    std::vector<OrganCall>& organ = organSender.calls;
};

TEST_F(LayerDispatchTest, StandardEditIsStoredShownAndSent) {
    openAll();
    Layer_Module::LAY_Parameter(kChannel, kLayer, 76, -6);

    EXPECT_EQ(layer().DAT_L[76], -6);
    EXPECT_EQ(summary.calls, std::vector<std::string>{"tile3 gain=-6 dB"});
    const auto nrpn = test_support::readNrpn(sent.messages);
    ASSERT_EQ(nrpn.size(), 1u);
    EXPECT_EQ(nrpn[0].channel, kChannel);
    EXPECT_EQ(nrpn[0].object, NRPN_Module::kLayerObject);
    EXPECT_EQ(nrpn[0].sub, kLayer);
    EXPECT_EQ(nrpn[0].value(), -6);
    EXPECT_TRUE(organ.empty());
}

TEST_F(LayerDispatchTest, SummaryTileFollowsTheParameterGroups) {
    open(true, false, false, false);
    auto& d = layer().DAT_L.write(test_seam::key);
    d[88] = 1; d[89] = 2; d[90] = 3; d[93] = 4; d[94] = 5; d[95] = 6;
    d[106] = 20;
    d[6] = 0;
    struct Case { int parameter, value; std::string expected; };
    const std::vector<Case> cases{
        {0, 7, "tile3 keymap0=7"},
        {1, 9, "tile3 keymap1=0"},   // mono layer: no second key map shown
        {6, 1, "tile3 keymap1=9"},   // stereo again: the second key map comes back
        {107, 90, "tile3 zone=20,90"},
        {94, 50, "tile3 asr=1;2;3;4;50;6;"},
        {76, -6, "tile3 gain=-6 dB"},
        {300, 1, ""},
    };
    // The tile shows an edit once, whoever makes it: the dispatcher or a write into the store.
    for (const bool throughStore : {false, true}) {
        d[6] = 0;
        for (const Case& c : cases) {
            summary.calls.clear();
            if (throughStore) {
                (void)parameter_store::parameterStore().set(Layer_Module::LayerKey(kChannel, kLayer, c.parameter),
                                                            c.value);
            } else {
                Layer_Module::LAY_Parameter(kChannel, kLayer, c.parameter, c.value);
            }
            const std::vector<std::string> want = c.expected.empty() ? std::vector<std::string>{}
                                                                     : std::vector<std::string>{c.expected};
            EXPECT_EQ(summary.calls, want) << "parameter " << c.parameter << (throughStore ? " through the store" : "");
        }
    }
}

TEST_F(LayerDispatchTest, MixerAndTableShowTheRowCells) {
    openAll();
    mixer.columns = {6, 0, 1, 0, 6};  // fixed-cell parameters in columns are not refreshed by the loop
    Layer_Module::LAY_Parameter(kChannel, kLayer, 6, 0);
    Layer_Module::LAY_Parameter(kChannel, kLayer, 6, 1);
    Layer_Module::LAY_Parameter(kChannel, kLayer, 1, 12);
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"mixer st 3=0", "mixer k2 3 hidden", "mixer st 3=1",
                                                     "mixer k2 3 shown", "mixer k2 3=12"}));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"table st 3=0", "table k2 3 hidden", "table st 3=1",
                                                     "table k2 3 shown", "table k2 3=12"}));
}

TEST_F(LayerDispatchTest, EveryMixerColumnShowingTheParameterTakesIt) {
    openAll();
    mixer.columns = {76, 99, 5, 99, 0};
    Layer_Module::LAY_Parameter(kChannel, kLayer, 99, 4);
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"mixer col1 3=4", "mixer col3 3=4"}));
    EXPECT_TRUE(table.calls.empty());  // the table's value column is not refreshed here
}

TEST_F(LayerDispatchTest, ClosedViewsAndOtherChannelsAreNotTouchedButStillSent) {
    struct Case { const char* what; int prgComm, layMix, lrMake, lrArr, channel; };
    const std::vector<Case> cases{
        {"all closed", 0, 0, 0, 0, kChannel},
        {"table open, layer-mix page closed", 0, 0, 0, 1, kChannel},
        {"layer-mix page open, table closed", 0, 0, 1, 0, kChannel},
        {"all open, other channel", 1, 1, 1, 1, kChannel + 1},
    };
    for (const Case& c : cases) {
        summary.calls.clear(); mixer.calls.clear(); table.calls.clear(); sent.messages.clear();
        open(c.prgComm, c.layMix, c.lrMake, c.lrArr);
        Layer_Module::LAY_Parameter(c.channel, kLayer, 0, 5);
        EXPECT_TRUE(viewCalls().empty()) << c.what;
        EXPECT_EQ(layer(c.channel).DAT_L[0], 5) << c.what;
        EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u) << c.what;
    }
}

TEST_F(LayerDispatchTest, TimbreShiftRefreshesPitchCoarseFromTheEditorValues) {
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, 218, -7);
    Layer_Module::LAY_Parameter(kChannel, kLayer, 7, 3);
    EXPECT_EQ(layer().DAT_L[7], 3);
    EXPECT_EQ(layer().DAT_L[218], -7);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u);
}

TEST_F(LayerDispatchTest, OrganModeStoresSendsThroughTheOrganSenderAndShowsNothing) {
    openAll();
    editState().QH7_MODE[kChannel] = true;
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, 0, 218, 11);
    Layer_Module::LAY_Parameter(kChannel, 0, 2, 5);
    Layer_Module::LAY_Parameter(kChannel, 0, 7, 2);
    Layer_Module::LAY_Parameter(kChannel, kLayer, 2, 5);
    Layer_Module::LAY_Parameter(kChannel, kLayer, 7, 2);

    EXPECT_EQ(layer(kChannel, 0).DAT_L[2], 45);
    EXPECT_EQ(layer(kChannel, 0).DAT_L[218], 11);
    EXPECT_EQ(layer().DAT_L[2], 5);   // only layer 0 is shifted
    EXPECT_EQ(layer().DAT_L[218], 0);  // nor refreshed
    EXPECT_EQ(organ, (std::vector<OrganCall>{{kChannel, 0, 2, 5}, {kChannel, 0, 7, 2}, {kChannel, kLayer, 2, 5},
                                             {kChannel, kLayer, 7, 2}}));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(viewCalls().empty());
}

// Without a sender of its own registered, an organ-mode edit goes out through the organ layer
// sender: layer 0's XPose as stored (v + 40), Pitch Coarse summed with Timbre Shift.
TEST_F(LayerDispatchTest, OrganModeEditsReachTheInstrumentThroughTheOrganLayerSender) {
    Layer_Module::installOrganLayerSender(nullptr);
    editState().QH7_MODE[kChannel] = true;
    layer(kChannel, 0).DAT_L.write(test_seam::key)[7] = 12;
    Layer_Module::LAY_Parameter(kChannel, 0, 2, 5);
    Layer_Module::LAY_Parameter(kChannel, 0, 218, -5);
    const auto nrpn = test_support::readNrpn(sent.messages);
    ASSERT_EQ(nrpn.size(), 2u);
    EXPECT_EQ(nrpn[0].value(), 45);
    EXPECT_EQ(nrpn[1].third, 15);
    EXPECT_EQ(nrpn[1].value(), 7);
}

TEST_F(LayerDispatchTest, GonotHoldsBackEverySendButNotTheViewsOrTheBytes) {
    openAll();
    editState().GONOT = true;
    Layer_Module::LAY_Parameter(kChannel, kLayer, 340, 1);  // no address: would arm the request
    Layer_Module::LAY_Parameter(kChannel, kLayer, 0, 9);
    editState().QH7_MODE[kChannel] = true;
    Layer_Module::LAY_Parameter(kChannel, kLayer, 1, 9);
    clock.advance(1000);

    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(organ.empty());
    EXPECT_EQ(summary.calls, std::vector<std::string>{"tile3 keymap0=9"});
    // The block carries the edit even while sending is held back.
    LayerIntClass copy;
    copy.SETLayer(test_seam::key, kLayer, layer().Block(kLayer));
    EXPECT_EQ(copy.DAT_L[0], 9);
}

// An edit writes the value alone, never the bytes as taken; the block derived from the values
// carries it, on line and off. Off line the program's per-layer summary follows at once; with an
// instrument it waits for the next block taken.
TEST_F(LayerDispatchTest, EditIsInTheDerivedBlockAndOffLineInTheSummary) {
    using layer_parameters::kInsertChain;
    ZR5ProgClass& program = *editState().ZR5EDIT[kChannel];
    const platform::ByteBuffer asTaken = layer().MLbL;
    Layer_Module::LAY_Parameter(kChannel, kLayer, 0, 321);
    Layer_Module::LAY_Parameter(kChannel, kLayer, kInsertChain, 519);
    EXPECT_EQ(layer().MLbL, asTaken);
    LayerIntClass copy;
    copy.SETLayer(test_seam::key, kLayer, program.LayerBlock(kLayer));
    EXPECT_EQ(copy.DAT_L[0], 321);
    EXPECT_EQ(program.ID_LayInsert[kLayer], 519);

    codecState().OFF_LINE = false;
    Layer_Module::LAY_Parameter(kChannel, kLayer, 0, 400);
    Layer_Module::LAY_Parameter(kChannel, kLayer, kInsertChain, 7);
    EXPECT_EQ(layer().MLbL, asTaken);
    copy.SETLayer(test_seam::key, kLayer, program.LayerBlock(kLayer));
    EXPECT_EQ(copy.DAT_L[0], 400);
    EXPECT_EQ(copy.DAT_L[kInsertChain], 7);
    EXPECT_EQ(program.ID_LayInsert[kLayer], 519);
}

TEST_F(LayerDispatchTest, NoAddressAsksForTheEditedLayersAlgorithmLater) {
    ASSERT_FALSE(NRPN_Module::HasLayerAddress(340));
    editState().CUR_LAYER = 0;
    Layer_Module::LAY_Parameter(kChannel, kLayer, 340, 1);
    EXPECT_TRUE(sent.messages.empty());

    clock.advance(Layer_Module::kAlgorithmRequestDelayMs - 1);
    EXPECT_TRUE(sent.messages.empty());
    editState().CUR_CHANNEL = 9;  // the current channel moves on meanwhile
    clock.advance(1);
    ASSERT_EQ(sent.messages.size(), 1u);
    const platform::ByteBuffer fired = sent.messages[0];
    EXPECT_EQ(fired, DumpReq_Module::ASK_ALG(0, kChannel, kLayer));

    sent.messages.clear();
    clock.advance(1000);  // one shot
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LayerDispatchTest, IndicesOutsideTheArraysChangeNothing) {
    openAll();
    for (auto [ch, l, p] : std::vector<std::array<int, 3>>{{-1, 0, 0}, {16, 0, 0}, {0, -1, 0}, {0, 33, 0},
                                                           {0, 0, -1}, {0, 0, 501}}) {
        Layer_Module::LAY_Parameter(ch, l, p, 1);
    }
    editState().ZR5EDIT[5].reset();
    Layer_Module::LAY_Parameter(5, 0, 0, 1);
    clock.advance(1000);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(viewCalls().empty());
}

// A subscriber of the edited layer's parameter hears the edit once the layer holds it and before it
// is sent, in standard and organ mode alike; one keyed on another layer hears nothing.
TEST_F(LayerDispatchTest, AnEditIsHeardByTheSubscribersOfItsLayerBeforeItIsSent) {
    for (bool organMode : {false, true}) {
        editState().QH7_MODE[kChannel] = organMode;
        sent.messages.clear();
        organ.clear();
        std::vector<std::string> heard;
        auto mine = changeHub().subscribe({Subject::Layer, kChannel, kLayer, 76}, [&](const Change& c) {
            heard.push_back("value " + std::to_string(c.value) + ", layer " + std::to_string(layer().DAT_L[76]) +
                            ", sent " + std::to_string(sent.messages.size() + organ.size()));
        });
        auto other = changeHub().subscribe({Subject::Layer, kChannel, kLayer + 1, kAny},
                                           [&](const Change&) { heard.push_back("other layer"); });
        Layer_Module::LAY_Parameter(kChannel, kLayer, 76, -6);
        EXPECT_EQ(heard, std::vector<std::string>{"value -6, layer -6, sent 0"}) << organMode;
        EXPECT_GT(sent.messages.size() + organ.size(), 0u) << organMode;
    }
}

// The edit path accepts every value a layer control offers: the rows' ranges (the organ editor's
// on layer 0 in organ mode) and, for XPose and Pitch Coarse, the bounds that follow Timbre Shift.
TEST_F(LayerDispatchTest, EveryValueALayerControlOffersIsInTheEditRange) {
    New_ProgramModule::Initialize_STSLAY();
    const auto accepts = [](int channel, int layer, int parameter, int value) {
        const auto range = Layer_Module::EditRange(channel, layer, parameter);
        return !range || range->contains(value);
    };
    const auto shifting = [](int p) { return p == 2 || p == 218; };
    for (const auto& row : New_ProgramModule::layerParameterRows()) {
        if (row.xIndex >= LayerIntClass::kParameterCount || shifting(row.xIndex)) continue;
        EXPECT_TRUE(accepts(kChannel, kLayer, row.xIndex, row.min)) << row.element << " " << row.xIndex << " " << row.min << ".." << row.max;
        EXPECT_TRUE(accepts(kChannel, kLayer, row.xIndex, row.max)) << row.element << " " << row.xIndex << " " << row.min << ".." << row.max;
    }
    for (int shift : {-60, -1, 0, 60}) {
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, 7, shift);
        const auto& s = parameterState();
        EXPECT_EQ(Layer_Module::EditRange(kChannel, kLayer, 2),
                  (parameter_facts::Range{s.PRG_LAY_MIN_2[kChannel][kLayer], s.PRG_LAY_MAX_2[kChannel][kLayer]}))
            << shift;
        EXPECT_EQ(Layer_Module::EditRange(kChannel, kLayer, 218),
                  (parameter_facts::Range{s.PRG_LAY_MIN_218[kChannel][kLayer], s.PRG_LAY_MAX_218[kChannel][kLayer]}))
            << shift;
    }
    editState().QH7_MODE[kChannel] = true;
    New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, 0, 7, 60);
    for (const auto& row : New_ProgramModule::organLayoutLayerRows()) {
        EXPECT_TRUE(accepts(kChannel, 0, row.xIndex, row.min)) << row.element << " " << row.xIndex << " " << row.min << ".." << row.max;
        EXPECT_TRUE(accepts(kChannel, 0, row.xIndex, row.max)) << row.element << " " << row.xIndex << " " << row.min << ".." << row.max;
    }
}

// An aux send takes what its type allows: 0..120 in dB, 0..100 in percent, the bound its control
// shows; a send edited past the percent top is refused.
TEST_F(LayerDispatchTest, AnAuxSendsEditRangeFollowsItsType) {
    New_ProgramModule::Initialize_STSLAY();
    struct Case { int type, send, top; };
    const Case cases[] = {{290, 278, 120}, {290, 278, 100}, {291, 279, 120}, {291, 279, 100}};
    for (const Case& c : cases) {
        const int unit = c.top == 100 ? 1 : 0;
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, kLayer, c.type, unit);
        const auto& s = parameterState();
        const int shown = c.send == 278 ? s.PRG_LAY_MAX_278[kChannel][kLayer] : s.PRG_LAY_MAX_279[kChannel][kLayer];
        SCOPED_TRACE(testing::Message() << "send " << c.send << " unit " << unit);
        EXPECT_EQ(shown, c.top);
        EXPECT_EQ(Layer_Module::EditRange(kChannel, kLayer, c.send), (parameter_facts::Range{0, c.top}));
    }
}

// A value outside its range is refused: no value, no announcement, no message; the edges pass.
TEST_F(LayerDispatchTest, AValueOutsideItsEditRangeChangesNothing) {
    struct Case {
        const char* what;
        bool organ;
        int layer, parameter, value;
        bool taken;
    };
    const Case cases[] = {
        {"Level's top", false, kLayer, 76, 24, true},
        {"above Level", false, kLayer, 76, 25, false},
        {"below Level", false, kLayer, 76, -97, false},
        {"any key map id of the store", false, kLayer, 0, 5120, true},
        {"beyond every key map id", false, kLayer, 0, 5121, false},
        {"alternative input None", false, kLayer, 301, 127, true},
        {"beyond None", false, kLayer, 301, 128, false},
        {"the function menu's last code", false, kLayer, 120, 70, true},
        {"XPose that fits its byte with the shift", false, kLayer, 2, 127 - 20, true},
        {"XPose that does not", false, kLayer, 2, 128 - 20, false},
        {"organ XPose of layer 0, raised", true, 0, 2, 87, true},
        {"organ XPose beyond its byte", true, 0, 2, 88, false},
        {"organ Pitch Coarse takes no shift", true, 0, 218, 127, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editState().QH7_MODE[kChannel] = c.organ;
        New_ProgramModule::PRG_LAY_SET(test_seam::key, kChannel, c.layer, 7, 20);
        layer(kChannel, c.layer).DAT_L.write(test_seam::key)[static_cast<std::size_t>(c.parameter)] = 1;
        New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, c.layer, c.parameter, 1);
        sent.messages.clear();
        organ.clear();
        int heard = 0;
        auto listener = changeHub().subscribe({Subject::Layer}, [&](const Change&) { ++heard; });

        EXPECT_EQ(Layer_Module::ApplyLayerValue(kChannel, c.layer, c.parameter, c.value), c.taken);
        EXPECT_EQ(parameterState().PRG_LAY[kChannel][c.layer][c.parameter], c.taken ? c.value : 1);
        EXPECT_EQ(heard, c.taken ? 1 : 0);
        EXPECT_EQ(sent.messages.size() + organ.size() > 0, c.taken);
    }
}

// A received layer goes into the editor's values through the store an edit uses, and the layer
// keeps what it received: Timbre Shift's bounds do not leave the old Pitch Coarse in it,
// and organ mode's XPose offset, shown lower on every layer, is not taken off what the layer holds.
// Editing the shown XPose again then holds what was received where an edit raises it (layer 0).
TEST_F(LayerDispatchTest, AReceivedLayerIsStoredThroughTheEditStoreAndKeptAsReceived) {
    struct Case {
        const char* what;
        bool organ;
        int layer, shownXPose;
        bool editHoldsReceived;
    };
    const Case cases[] = {
        {"standard", false, kLayer, 52, true},
        {"organ layer 0", true, 0, 12, true},
        {"organ layer 4", true, 4, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editState().QH7_MODE[kChannel] = c.organ;
        // The layer's values before the block comes, then what the block carries (150 it does not).
        New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, c.layer, 218, -7);
        New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, c.layer, 150, 3);
        auto& held = layer(kChannel, c.layer).DAT_L.write(test_seam::key);
        held[2] = 52;
        held[7] = 60;
        held[218] = 100;
        held[76] = -6;
        const auto received = held;

        Layer_Module::StoreReceivedLayer(kChannel, c.layer);

        const auto& shown = parameterState().PRG_LAY[kChannel][c.layer];
        EXPECT_EQ(held, received);
        EXPECT_EQ(shown[2], c.shownXPose);
        EXPECT_EQ(shown[7], 60);
        EXPECT_EQ(shown[218], 100);
        EXPECT_EQ(shown[76], -6);
        EXPECT_EQ(shown[150], 3);
        EXPECT_EQ(parameterState().PRG_LAY_MIN_2[kChannel][c.layer], -188);

        Layer_Module::StoreLayerValue(test_seam::key, kChannel, c.layer, 2, shown[2]);
        EXPECT_EQ(held[2] == received[2], c.editHoldsReceived);
    }
    Layer_Module::StoreReceivedLayer(16, 0);  // no such channel: nothing happens
    Layer_Module::StoreReceivedLayer(kChannel, 33);
}

// A DSP element's stores are the editor's values and the channel's block table, never the layer's
// values; a number past a block's slots is no element.
TEST_F(LayerDispatchTest, ADspElementIsStoredInTheEditorValuesAndTheBlockTable) {
    struct Case {
        int element, block, slot;
    };
    for (const Case& c : {Case{400, 0, 0}, Case{413, 0, 13}, Case{500, 1, 0}, Case{713, 3, 13}}) {
        SCOPED_TRACE(c.element);
        const auto before = layer().DAT_L;
        Layer_Module::StoreLayerValue(test_seam::key, kChannel, kLayer, c.element, -5);
        EXPECT_EQ(parameterState().PRG_LAY[kChannel][kLayer][c.element], -5);
        EXPECT_EQ(ModToVP_module::Row(kChannel, kLayer).Box[static_cast<std::size_t>(c.block)]
                                                         [static_cast<std::size_t>(c.slot)],
                  -5);
        EXPECT_EQ(layer().DAT_L, before);
    }
    const auto boxes = ModToVP_module::Row(kChannel, kLayer).Box;
    Layer_Module::StoreDspValue(kChannel, kLayer, 415, 9);  // past the slots: no element
    Layer_Module::StoreDspValue(kChannel, kLayer, 800, 9);
    Layer_Module::StoreDspValue(kChannel, 33, 400, 9);
    EXPECT_EQ(ModToVP_module::Row(kChannel, kLayer).Box, boxes);
}

}  // namespace layer_dispatch_test
