// One layer value edited from its control, counted: it lives in one place, its range is checked
// once, each view of it is redrawn once, and it is sent once. A received layer sends nothing.

#include "editing/layer/layer_values_in_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "editing/layer/layer_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "codec/midi_codec.h"
#include "editing/program/display/layer_display.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/layer_summary_view.h"
#include "model/objects/program_banks.h"
#include "model/objects/program_in_edit.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"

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
        parameterState().PRG_LAY = {};
        Initialize_STSLAY();
        InstallLayerValueHandlers();
        editState().PARAMLAY = {kLevel, 3, 4, 5, 8};  // the mixer's first column shows Level
        // The layer page's controls, the layer mixer's value column and the summary tile's gain:
        // each counts the redraws of its view of a key.
        views.push_back(changeHub().subscribe({Subject::LayerControlShown}, [this](const Change& c) {
            ++redrawn[{"page", c.parameter}];
        }));
        views.push_back(changeHub().subscribe({Subject::Layer}, [this](const Change& c) {
            if (!Layer_Module::MixerShowsEdit(c)) return;
            for (int column = 0; column < Layer_Module::kMixerColumns; ++column)
                if (Layer_Module::MixerColumnParameter(column) == c.parameter) ++redrawn[{"mixer", c.parameter}];
        }));
        views.push_back(changeHub().subscribe({Subject::LayerTile}, [this](const Change& c) {
            if (c.parameter == LayerSummary::kTileGain) ++redrawn[{"tile", c.layer}];
        }));
    }
    void TearDown() override {
        views.clear();
        RemoveLayerValueHandlers();
        platform::setTimerFactory(nullptr);
    }
    static int cell(int parameter) { return parameterState().PRG_LAY[kChannel][kLayer][parameter]; }
    static parameter_store::Key key(int parameter) { return Layer_Module::LayerKey(kChannel, kLayer, parameter); }

    platform::ManualClock clock;
    test_support::SentMidi sent;
    std::vector<Subscription> views;
    std::map<std::pair<std::string, int>, int> redrawn;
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
        EXPECT_EQ(LayerSummary::tile(kLayer).gain, std::to_string(value) + " dB");
        const auto nrpn = test_support::readNrpn(sent.messages);
        ASSERT_EQ(nrpn.size(), 1u);
        EXPECT_EQ(nrpn[0].value(), value);
    }
}

TEST_F(LayerValueInStoreTest, LevelLivesInOneCellThatEveryReaderSees) {
    // Both views of Level name one key of the store.
    EXPECT_EQ(Layer_Module::LayerKey(kChannel, kLayer, kOutputLevelView), key(kLevel));
    // Written under either number, read under both, by the store and by the controls' arrays.
    parameterState().PRG_LAY[kChannel][kLayer][kLevel] = -33;
    EXPECT_EQ(parameterStore().value(key(kLevel)), -33);
    EXPECT_EQ(programValueArrays().read(ParameterDomains::ValueArray::PRG_LAY, kChannel, kLayer, kOutputLevelView), -33);
    parameterState().PRG_LAY[kChannel][kLayer][kOutputLevelView] = 12;
    EXPECT_EQ(cell(kLevel), 12);
    EXPECT_EQ(programValueArrays().read(ParameterDomains::ValueArray::PRG_LAY, kChannel, kLayer, kLevel), 12);
    // An edit named by the second view is Level's edit: held at Level's place, sent once.
    const LayerIntClass& held = *editState().ZR5EDIT[kChannel]->LAY_X[kLayer];
    EXPECT_TRUE(Layer_Module::ApplyLayerValue(kChannel, kLayer, kOutputLevelView, 5));
    EXPECT_EQ(held.DAT_L[kLevel], 5);
    EXPECT_EQ(held.DAT_L[kOutputLevelView], 0);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1u);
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
    program.LAY_X[kLayer]->DAT_L[kLevel] = -9;
    const parameter_store::ParameterStore::Counts before = parameterStore().counts();
    ProgramDisplay::Display_Layer(kChannel, kLayer);
    EXPECT_EQ(cell(kOutputLevelView), -9);
    EXPECT_EQ(parameterStore().counts().checked, before.checked);
    EXPECT_TRUE(test_support::readNrpn(sent.messages).empty());
}

TEST_F(LayerValueInStoreTest, TheStoreBindsTheLayerValuesAgainAfterAReset) {
    parameterStore().reset();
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
    EXPECT_EQ(LayerSummary::tile(kLayer).gain, "0 dB");
    EXPECT_EQ(count(sent.messages, ask), 1) << "the summary is asked for again";
    // The answer to that ask holds the edit; with no edit since, nothing more is asked.
    sent.messages.clear();
    ASSERT_TRUE(protocolState().FIFO->Receive_Edit_LayerSumary(kChannel, summaryWithGain(24)));
    EXPECT_EQ(LayerSummary::tile(kLayer).gain, "24 dB");
    EXPECT_EQ(count(sent.messages, ask), 0);
}

}  // namespace layer_value_in_store_test
