// One layer value edited from its control, counted: it lives in one place, its range is checked
// once, each view of it is redrawn once, and it is sent once. A received layer sends nothing.

#include "editing/layer/layer_values_in_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "codec/codec_state.h"
#include "codec/midi_codec.h"
#include "editing/program/display/layer_display.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/stored_program.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "support/instrument_objects.h"
#include "support/instrument_samples.h"
#include "support/run_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/fakes/tile_listener.h"
#include "support/write_seam.h"

namespace layer_value_in_store_test {

using namespace New_ProgramModule;
using layer_parameters::kLevel;
using layer_parameters::kOutputLevelView;
using parameter_store::parameterStore;

constexpr int kChannel = 4;
constexpr int kLayer = 2;

class LayerValueInStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        editState().offline = true;  // on line: edits are sent
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_LAYER = kLayer;
        editState().QH7_MODE.fill(false);
        Program_Banks_Module::MakeEditPrograms();
        test_seam::renew(parameterState().PRG_LAY);
        Initialize_STSLAY();
        InstallLayerValueHandlers();
        editState().PARAMLAY = {kLevel, 3, 4, 5, 8};  // the mixer's first column shows Level
        // The layer page's controls, the layer mixer's value column and the summary tile's gain:
        // each counts the redraws of its view of a key.
        changeHub().attach<LayerPageControls>(&page);
        views.push_back(changeHub().subscribe({Subject::Layer}, [this](const Change& c) {
            if (!Layer_Module::MixerShowsEdit(c)) return;
            for (int column = 0; column < Layer_Module::kMixerColumns; ++column)
                if (Layer_Module::MixerColumnParameter(column) == c.parameter) ++redrawn[{"mixer", c.parameter}];
        }));
        views.push_back(test_support::listenToTiles(tiles));
    }
    void TearDown() override {
        changeHub().detach<LayerPageControls>(&page);
        views.clear();
        RemoveLayerValueHandlers();
        platform::setTimerFactory(nullptr);
    }
    static int cell(int parameter) { return parameterState().PRG_LAY[kChannel][kLayer][parameter]; }
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }
    static parameter_store::Key key(int parameter) { return Layer_Module::LayerKey(kChannel, kLayer, parameter); }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    std::map<std::pair<std::string, int>, int> redrawn;
    // The open layer page, counting the controls it is told to redraw.
    struct Page : LayerPageControls {
        explicit Page(std::map<std::pair<std::string, int>, int>& redrawn) : redrawn(redrawn) {}
        void Par_SetValueL(int parameter) override { ++redrawn[{"page", parameter}]; }
        std::map<std::pair<std::string, int>, int>& redrawn;
    } page{redrawn};
    std::vector<Subscription> views;
    // The summary tiles, counting the gains they are told to draw.
    struct Tiles {
        explicit Tiles(std::map<std::pair<std::string, int>, int>& redrawn) : redrawn(redrawn) {}
        void Set_NameCap(int, const std::string&) {}
        void Set_KeyMap(int, int, int) {}
        void Set_Gain(int l, const std::string& text) {
            ++redrawn[{"tile", l}];
            gain = text;
        }
        void Set_KeyZone(int, int, int) {}
        void Set_ASR(int, const std::array<int, 6>&) {}
        std::map<std::pair<std::string, int>, int>& redrawn;
        std::string gain;
    } tiles{redrawn};
};

TEST_F(LayerValueInStoreTest, AnEditFromEitherViewOfLevelIsCheckedStoredRedrawnAndSentOnce) {
    // Level has two controls on the layer page: its own and the output panel's second view.
    for (const int control : {kLevel, kOutputLevelView}) {
        SCOPED_TRACE(control);
        redrawn.clear();
        sent.messages.clear();
        const parameter_store::ParameterStore::Counts before = parameterStore().counts();
        const int value = control == kLevel ? -20 : 7;

        layerControl(control)->PutValue(kChannel, kLayer, value);

        EXPECT_EQ(parameterStore().counts().checked - before.checked, 1u);
        EXPECT_EQ(parameterStore().counts().written - before.written, 1u);
        EXPECT_EQ(parameterStore().value(key(kLevel)), value);
        EXPECT_EQ(cell(kOutputLevelView), value);
        EXPECT_EQ(editState().ZR5EDIT[kChannel]->LAY_X[kLayer]->DAT_L[kLevel], value);
        EXPECT_EQ(redrawn, (std::map<std::pair<std::string, int>, int>{
                               {{"page", kLevel}, 1}, {{"mixer", kLevel}, 1}, {{"tile", kLayer}, 1}}));
        EXPECT_EQ(tiles.gain, std::to_string(value) + " dB");
        const auto nrpn = test_support::readNrpn(sent.messages);
        ASSERT_EQ(nrpn.size(), 1u);
        EXPECT_EQ(nrpn[0].value(), value);
    }
}

TEST_F(LayerValueInStoreTest, LevelLivesInOneCellThatEveryReaderSees) {
    // Both views of Level name one key of the store.
    EXPECT_EQ(Layer_Module::LayerKey(kChannel, kLayer, kOutputLevelView), key(kLevel));
    // Written under either number, read under both keys of the store.
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, kLevel, -33);
    EXPECT_EQ(parameterStore().value(key(kLevel)), -33);
    EXPECT_EQ(parameterStore().value(Layer_Module::LayerKey(kChannel, kLayer, kOutputLevelView)), -33);
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, kOutputLevelView, 12);
    EXPECT_EQ(cell(kLevel), 12);
    EXPECT_EQ(parameterStore().value(key(kLevel)), 12);
    // An edit named by the second view is Level's edit: held at Level's place, sent once.
    const LayerIntClass& held = *editState().ZR5EDIT[kChannel]->LAY_X[kLayer];
    EXPECT_TRUE(Layer_Module::ApplyLayerValue(kChannel, kLayer, kOutputLevelView, 5));
    EXPECT_EQ(held.DAT_L[kLevel], 5);
    EXPECT_EQ(held.DAT_L[kOutputLevelView], 0);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u);
}

// PRG_LAY is no copy: for every value a layer holds, its cell is the layer's own value, so a write
// on either side is the other's, and an edit is checked once, written once and redrawn by its views'
// subscriptions only.
TEST_F(LayerValueInStoreTest, ALayerValueIsHeldOnceAndPrgLayIsTheLayersOwnValue) {
    LayerIntClass& layer = *editState().ZR5EDIT[kChannel]->LAY_X[kLayer];
    struct Case {
        const char* what;
        int parameter, edit;
    };
    const Case cases[] = {
        {"Level", kLevel, -20},
        {"its second view", kOutputLevelView, 4},
        {"Timbre Shift", layer_parameters::kTimbreShift, 3},
        {"key map 1", layer_parameters::kKeyMap1, 77},
        {"algorithm id", kAlgorithmId, 129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int held = layer_parameters::viewedParameter(c.parameter);
        EXPECT_EQ(&parameterState().PRG_LAY[kChannel][kLayer][c.parameter], &layer.DAT_L[held]);

        New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel, kLayer, c.parameter, 9);
        EXPECT_EQ(layer.DAT_L[held], 9);
        layer.DAT_L.write(test_seam::key)[held] = 11;
        EXPECT_EQ(cell(c.parameter), 11);
        EXPECT_EQ(parameterStore().value(key(c.parameter)), 11);

        redrawn.clear();
        const parameter_store::ParameterStore::Counts before = parameterStore().counts();
        int announced = 0;
        const Subscription heard = changeHub().subscribe({Subject::Layer}, [&](const Change&) { ++announced; });
        ASSERT_NE(layerControl(c.parameter), nullptr);
        layerControl(c.parameter)->PutValue(kChannel, kLayer, c.edit);
        EXPECT_EQ(parameterStore().counts().checked - before.checked, 1u);
        EXPECT_EQ(parameterStore().counts().written - before.written, 1u);
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(layer.DAT_L[held], c.edit);
        EXPECT_EQ(cell(c.parameter), c.edit);
        EXPECT_EQ((redrawn[{"page", held}]), 1);
        for (const auto& [view, times] : redrawn) EXPECT_EQ(times, 1) << view.first << " " << view.second;
    }
}

// Where the editor shows a value apart from what the layer holds, by design, the layer keeps its own
// value and PRG_LAY shows the other; the next value the two agree on is held once again.
TEST_F(LayerValueInStoreTest, OnlyAValueShownApartByDesignHasACellOfItsOwn) {
    using layer_parameters::kXPose;
    auto& prgLay = parameterState().PRG_LAY[kChannel];
    const auto heldBy = [](int layer) -> LayerIntClass& { return *editState().ZR5EDIT[kChannel]->LAY_X[at(layer)]; };
    const auto oneCell = [&](int layer, int parameter) {
        return &prgLay[at(layer)][at(parameter)] == &heldBy(layer).DAT_L[at(parameter)];
    };

    // Organ mode holds layer 0's XPose raised; another layer's as shown.
    editState().QH7_MODE[kChannel] = true;
    ASSERT_TRUE(Layer_Module::ApplyLayerValue(kChannel, 0, kXPose, 5));
    EXPECT_EQ(heldBy(0).DAT_L[kXPose], 5 + Layer_Module::kOrganXPoseOffset);
    EXPECT_EQ(prgLay[0][kXPose], 5);
    EXPECT_FALSE(oneCell(0, kXPose));
    ASSERT_TRUE(Layer_Module::ApplyLayerValue(kChannel, kLayer, kXPose, 5));
    EXPECT_EQ(heldBy(kLayer).DAT_L[kXPose], 5);
    EXPECT_TRUE(oneCell(kLayer, kXPose));
    // A received organ layer shows its XPose lower on every layer; an edit that agrees holds it once.
    heldBy(kLayer).DAT_L.write(test_seam::key)[kXPose] = 52;
    Layer_Module::StoreReceivedLayer(kChannel, kLayer);
    EXPECT_EQ(prgLay[kLayer][kXPose], 52 - Layer_Module::kOrganXPoseOffset);
    EXPECT_EQ(heldBy(kLayer).DAT_L[kXPose], 52);
    Layer_Module::StoreLayerValue(test_seam::key, kChannel, kLayer, kXPose, 1);
    EXPECT_TRUE(oneCell(kLayer, kXPose));
    EXPECT_EQ(heldBy(kLayer).DAT_L[kXPose], 1);
    editState().QH7_MODE[kChannel] = false;

    // A layer cannot be its own alternative input: shown, not taken by the layer.
    heldBy(kLayer).DAT_L.write(test_seam::key)[kAltInput] = 6;
    LAYR_ValueChanged(kChannel, kLayer, kAltInput, kLayer);
    EXPECT_EQ(prgLay[kLayer][kAltInput], kLayer);
    EXPECT_EQ(heldBy(kLayer).DAT_L[kAltInput], 6);
    EXPECT_TRUE(Layer_Module::ApplyLayerValue(kChannel, kLayer, kAltInput, 7));
    EXPECT_TRUE(oneCell(kLayer, kAltInput));
    EXPECT_EQ(heldBy(kLayer).DAT_L[kAltInput], 7);

    // A channel without a program in edit holds no layer: the store says so and nothing changes,
    // nothing is announced, counted as written or sent.
    editState().ZR5EDIT[kChannel + 1].reset();
    New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, kChannel + 1, kLayer, kLevel, 8);
    sent.messages.clear();
    const parameter_store::ParameterStore::Counts before = parameterStore().counts();
    int announced = 0;
    const Subscription heard = changeHub().subscribe({Subject::Layer}, [&](const Change&) { ++announced; });
    EXPECT_EQ(parameterStore().set(Layer_Module::LayerKey(kChannel + 1, kLayer, kLevel), -3),
              parameter_store::Stored::NoPlace);
    EXPECT_FALSE(Layer_Module::ApplyLayerValue(kChannel + 1, kLayer, kLevel, -3));
    EXPECT_EQ(parameterState().PRG_LAY[kChannel + 1][kLayer][kLevel], 8);
    EXPECT_EQ(parameterStore().counts().written, before.written);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(sent.messages.empty());
}

// An edit writes the layer's value alone: the bytes as taken are not rebuilt, and every block read
// after it is derived from the values. The program written back, saved and copied carries the edit
// at the edited value's bytes and nothing else moves; unedited, it is written back byte for byte.
// On line and off alike.
TEST_F(LayerValueInStoreTest, EveryBlockReadAfterAnEditCarriesItAndNothingElseMoves) {
    using platform::ByteBuffer;
    ObjProgramClass received;
    received.CopyFrom(sim::ProgramMemory(sim::sampleProgram(7, 3)).bytes());
    for (const bool offLine : {true, false}) {
        SCOPED_TRACE(offLine ? "off line" : "on line");
        codecState().OFF_LINE = offLine;
        ZR5ProgClass& program = *editState().ZR5EDIT[kChannel];
        ASSERT_TRUE(program.CopyFrom_Obj(test_seam::key, received));
        const ByteBuffer asTaken = program.LAY_X[kLayer]->MLbL;
        const ByteBuffer written = program.Render_Obj();
        EXPECT_EQ(written, received.DATA.mid(0, written.size()));
        EXPECT_EQ(program.LayerBlock(kLayer), asTaken);
        const std::string record = program.Format_PRG(5);
        const int level = program.LAY_X[kLayer]->DAT_L[kLevel];

        const int edited = level == -20 ? -21 : -20;
        ASSERT_EQ(parameterStore().set(key(kLevel), edited), parameter_store::Stored::Taken);
        EXPECT_EQ(program.LAY_X[kLayer]->MLbL, asTaken) << "the edit rebuilt the bytes";

        // The derived block decodes to the values as taken but the edited one.
        const ByteBuffer block = program.LayerBlock(kLayer);
        LayerIntClass before, after;
        before.SETLayer(test_seam::key, kLayer, asTaken);
        after.SETLayer(test_seam::key, kLayer, block);
        for (std::size_t n = 0; n < LayerIntClass::kParameterCount; ++n)
            EXPECT_EQ(after.DAT_L[n], n == at(kLevel) ? edited : before.DAT_L[n]) << n;

        // Written back: the layer's block is the derived one, every other byte as it was.
        const auto place = std::search(written.begin(), written.end(), asTaken.begin(), asTaken.end());
        ASSERT_NE(place, written.end());
        ByteBuffer expected = written;
        const auto offset = static_cast<std::size_t>(place - written.begin());
        for (std::size_t i = 0; i < block.size(); ++i) expected.setU8(offset + i, block.u8(i));
        EXPECT_EQ(program.Render_Obj(), expected);

        // Saved and read back, and copied: the edit is there.
        EXPECT_NE(program.Format_PRG(5), record);
        ZR5ProgClass loaded;
        ASSERT_TRUE(loaded.U_Format_PRG(test_seam::key, program.Format_PRG(5)));
        EXPECT_EQ(loaded.LAY_X[kLayer]->DAT_L[kLevel], edited);
        ZR5ProgClass copy;
        copy.CopyFrom_ZR5ProgClass(test_seam::key, program);
        EXPECT_EQ(copy.LayerBlock(kLayer), block);
    }
}

TEST_F(LayerValueInStoreTest, AValueOutsideTheRangeIsCheckedOnceAndChangesNothing) {
    const parameter_store::ParameterStore::Counts before = parameterStore().counts();
    EXPECT_FALSE(Layer_Module::ApplyLayerValue(kChannel, kLayer, kLevel, 25));  // Level is -96..24
    EXPECT_EQ(parameterStore().counts().checked - before.checked, 1u);
    EXPECT_EQ(parameterStore().counts().written, before.written);
    EXPECT_EQ(cell(kLevel), 0);
    EXPECT_TRUE(redrawn.empty());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(LayerValueInStoreTest, AReceivedLayerIsShownWithoutAnEditAndSendsNothing) {
    ZR5ProgClass& program = *editState().ZR5EDIT[kChannel];
    program.LAY_X[kLayer]->DAT_L.write(test_seam::key)[kLevel] = -9;
    const parameter_store::ParameterStore::Counts before = parameterStore().counts();
    ProgramDisplay::Display_Layer(kChannel, kLayer);
    EXPECT_EQ(cell(kOutputLevelView), -9);
    EXPECT_EQ(parameterStore().counts().checked, before.checked);
    EXPECT_TRUE(test_support::readNrpn(sent.messages).empty());
}

TEST_F(LayerValueInStoreTest, AFreshStoreBoundAsTheStartUpDoesTakesTheLayerValues) {
    test_support::freshParameterStore();
    EXPECT_TRUE(Layer_Module::ApplyLayerValue(kChannel, kLayer, kLevel, -1));
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u);
}

// The instrument's layer summary of the program in edit with `gain` as layer kLayer's Level: the
// layer count, then 52-byte records packed 8 bits into 7, the gain at byte 40 of a record.
platform::ByteBuffer summaryWithGain(int gain) {
    constexpr std::size_t kRecord = 52;
    platform::ByteBuffer records(kRecord * (kLayer + 1));
    records.setU8(kRecord * kLayer + 40, static_cast<std::uint8_t>(gain));  // a signed byte
    platform::ByteBuffer section;
    section.append(static_cast<std::uint8_t>(kLayer + 1));
    section.append(MIDI_codec_Module::Data_Pack_NoF7(records));
    return section;
}

int count(const std::vector<platform::ByteBuffer>& messages, const platform::ByteBuffer& message) {
    return static_cast<int>(std::count(messages.begin(), messages.end(), message));
}

TEST_F(LayerValueInStoreTest, ASummaryAskedBeforeAnEditIsAskedAgainSoTheTileShowsTheEdit) {
    const platform::ByteBuffer ask = DumpReq_Module::ASK_SUMMARY_PROGRAM(ObjectKinds::kEditBuffer, kChannel);
    layerControl(kLevel)->PutValue(kChannel, kLayer, 24);
    sent.messages.clear();
    // The answer to the ask made before the edit holds the Level from before it.
    ASSERT_TRUE(protocolState().FIFO->Receive_Edit_LayerSumary(kChannel, summaryWithGain(0)));
    EXPECT_EQ(LayerSummary::tile(kLayer).gain, 0);
    EXPECT_EQ(count(sent.messages, ask), 1) << "the summary is asked for again";
    // The answer to that ask holds the edit; with no edit since, nothing more is asked.
    sent.messages.clear();
    ASSERT_TRUE(protocolState().FIFO->Receive_Edit_LayerSumary(kChannel, summaryWithGain(24)));
    EXPECT_EQ(LayerSummary::tile(kLayer).gain, 24);
    EXPECT_EQ(count(sent.messages, ask), 0);
}

// A received summary, a layer displayed and an edit of Level give the tile one gain text.
TEST_F(LayerValueInStoreTest, TheTileShowsOneGainTextForAReceivedADisplayedAndAnEditedLevel) {
    struct Case {
        int level;
        const char* text;
    };
    const Case cases[] = {{-96, "-96 dB"}, {-1, "-1 dB"}, {0, "0 dB"}, {24, "24 dB"}};
    ZR5ProgClass& program = *editState().ZR5EDIT[kChannel];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        tiles.gain.clear();
        ASSERT_TRUE(protocolState().FIFO->Receive_Edit_LayerSumary(kChannel, summaryWithGain(c.level)));
        EXPECT_EQ(tiles.gain, c.text) << "received";

        tiles.gain.clear();
        program.LAY_X[kLayer]->DAT_L.write(test_seam::key)[kLevel] = c.level;
        program.Set_Summary(kChannel, kLayer);
        EXPECT_EQ(tiles.gain, c.text) << "displayed";

        ASSERT_TRUE(Layer_Module::ApplyLayerValue(kChannel, kLayer, kLevel, c.level < 24 ? c.level + 1 : c.level - 1));
        tiles.gain.clear();
        ASSERT_TRUE(Layer_Module::ApplyLayerValue(kChannel, kLayer, kLevel, c.level));
        EXPECT_EQ(tiles.gain, c.text) << "edited";
    }
}

}  // namespace layer_value_in_store_test
