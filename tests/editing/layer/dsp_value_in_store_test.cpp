// One DSP block value edited, counted: it lives in one place (the block table), its range is
// checked once, it is announced once, its view is redrawn once, and it is sent once. A block the
// layer page shows from the table sends nothing.

#include "editing/layer/dsp_values_in_store.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/main_window/composition_root.h"
#include "editing/core/views/navigation_views.h"
#include "editing/layer/dsp_dispatch.h"
#include "editing/layer/layer_value_handlers.h"
#include "editing/layer/layer_values_in_store.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "params/dsp_function_fixture.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "support/run_state.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace dsp_value_in_store_test {

using parameter_store::parameterStore;

constexpr int kChannel = 5;
constexpr int kLayer = 1;

// The layer page while open: the hub answers that it is.
struct OpenLayerPage : CommandModule::LayerPageWindow {
    void Hide() override {}
    void ShowSelection(const CommandModule::LayerPageSelection&) override {}
};

class DspValueInStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        editState().offline = true;  // on line: edits are sent
        editState().GONOT = false;
        editState().CUR_CHANNEL = kChannel;
        editState().CUR_LAYER = kLayer;
        Program_Banks_Module::MakeEditPrograms();
        ModToVP_module::Row(test_seam::key, kChannel, kLayer) = {};
        test_seam::renew(parameterState().PRG_LAY);
        New_ProgramModule::Initialize_STSLAY();
        New_ProgramModule::InstallLayerValueHandlers();
        changeHub().attach<CommandModule::LayerPageWindow>(&page);
        // The store's announcement and the diagrams' repaint, counted by subject and parameter, and
        // the layer page's redraws of its controls, as the page takes them from the announcement.
        for (const Subject subject : {Subject::DspValue, Subject::DspDiagramShown})
            views.push_back(changeHub().subscribe({subject}, [this, subject](const Change& c) {
                ++heard[{subject, c.parameter}];
            }));
        views.push_back(changeHub().subscribe({Subject::DspValue}, [this](const Change& c) {
            if (New_ProgramModule::LayerPageTakesDspEdit(c)) ++redrawn[c.parameter];
        }));
    }
    void TearDown() override {
        views.clear();
        changeHub().detach<CommandModule::LayerPageWindow>(&page);
        New_ProgramModule::RemoveLayerValueHandlers();
    }
    static int& box(int block, int slot) {
        return ModToVP_module::Row(test_seam::key, kChannel, kLayer).Box[static_cast<std::size_t>(block)][static_cast<std::size_t>(slot)];
    }
    static int shown(int element) { return parameterState().PRG_LAY[kChannel][kLayer][element]; }
    std::vector<test_support::SentNrpn> nrpn() const { return test_support::readNrpn(sent.messages); }
    parameter_store::ParameterStore::Counts since(const parameter_store::ParameterStore::Counts& before) const {
        const parameter_store::ParameterStore::Counts& now = parameterStore().counts();
        return {now.checked - before.checked, now.written - before.written};
    }

    test_support::DspFunctionFixture functions;
    test_support::SentMidi sent;
    OpenLayerPage page;
    std::vector<Subscription> views;
    std::map<std::pair<Subject, int>, int> heard;
    std::map<int, int> redrawn;  // the page's controls drawn again, by element
};

using Heard = std::map<std::pair<Subject, int>, int>;

TEST_F(DspValueInStoreTest, AnEditFromItsControlIsCheckedStoredAnnouncedRedrawnAndSentOnce) {
    struct Case {
        int block, slot, value, sent;
    };
    // A fine tune, a control source code past the signed byte ("Roll Off", which leaves as the
    // byte's signed reading) and an output level.
    for (const Case& c : {Case{0, 1, -20, -20}, Case{1, 4, 252, -4}, Case{3, 13, 7, 7}}) {
        const int element = Alg_Fun_Module::DspLayerParameter(c.block, c.slot);
        SCOPED_TRACE(element);
        heard.clear();
        redrawn.clear();
        sent.messages.clear();
        const auto before = parameterStore().counts();

        New_ProgramModule::layerControl(element)->PutValue(kChannel, kLayer, c.value);

        EXPECT_EQ(since(before).checked, 1u);
        EXPECT_EQ(since(before).written, 1u);
        EXPECT_EQ(box(c.block, c.slot), c.value);
        EXPECT_EQ(parameterStore().value(Alg_Fun_Module::DspKey(kChannel, kLayer, element)), c.value);
        EXPECT_EQ(shown(element), c.value);
        EXPECT_EQ(heard, (Heard{{{Subject::DspValue, element}, 1}}));
        EXPECT_EQ(redrawn, (std::map<int, int>{{element, 1}}));
        const auto messages = nrpn();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].value(), c.sent);
    }
}

// A layer key of a block value is written by the DSP description, and the store announces the DSP
// key: the page redraws the value from that announcement as from a block edit.
TEST_F(DspValueInStoreTest, ALayerKeyOfABlockValueIsTakenByTheDspDomainAndAnnouncedAsItsChange) {
    const int element = Alg_Fun_Module::DspLayerParameter(0, 1);
    ASSERT_EQ(parameterStore().set(Layer_Module::LayerKey(kChannel, kLayer, element), -20),
              parameter_store::Stored::Taken);
    EXPECT_EQ(box(0, 1), -20);
    EXPECT_EQ(parameterStore().value(Alg_Fun_Module::DspKey(kChannel, kLayer, element)), -20);
    EXPECT_EQ(shown(element), -20);
    EXPECT_EQ(heard, (Heard{{{Subject::DspValue, element}, 1}}));
    EXPECT_EQ(redrawn, (std::map<int, int>{{element, 1}}));
}

TEST_F(DspValueInStoreTest, AFunctionIdIsStoredOnceAndRepaintsTheDiagramsNotAControl) {
    const int element = Alg_Fun_Module::DspLayerParameter(2, ModToVP_module::kFunctionSlot);
    const auto before = parameterStore().counts();
    Alg_Fun_Module::LAY_Mod_Parameter(2, ModToVP_module::kFunctionSlot, kChannel, kLayer, 116);
    EXPECT_EQ(since(before).checked, 1u);
    EXPECT_EQ(since(before).written, 1u);
    EXPECT_EQ(box(2, ModToVP_module::kFunctionSlot), 116);
    EXPECT_EQ(shown(element), 0) << "the page shows a block's function through its captions";
    EXPECT_EQ(heard, (Heard{{{Subject::DspValue, element}, 1}, {{Subject::DspDiagramShown, kAny}, 1}}));
    EXPECT_TRUE(redrawn.empty());
    EXPECT_EQ(nrpn().size(), 1u);
}

TEST_F(DspValueInStoreTest, AValueNoSlotHoldsIsCheckedOnceAndChangesNothing) {
    struct Case {
        int slot, value;
    };
    // One past either end of a value slot's byte, and of the function byte.
    for (const Case& c : {Case{1, 256}, Case{1, -129}, Case{ModToVP_module::kFunctionSlot, 256},
                          Case{ModToVP_module::kFunctionSlot, -1}}) {
        SCOPED_TRACE(c.value);
        box(0, c.slot) = 9;
        const auto before = parameterStore().counts();
        Alg_Fun_Module::LAY_Mod_Parameter(0, c.slot, kChannel, kLayer, c.value);
        EXPECT_EQ(since(before).checked, 1u);
        EXPECT_EQ(since(before).written, 0u);
        EXPECT_EQ(box(0, c.slot), 9);
    }
    EXPECT_EQ(shown(Alg_Fun_Module::DspLayerParameter(0, 1)), 0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(sent.messages.empty());
}

// The panel shows a block from the table, as after a received layer: a view, not an edit.
TEST_F(DspValueInStoreTest, ABlockShownFromTheTableIsNoEditAndSendsNothing) {
    box(1, 10) = -7;
    const auto before = parameterStore().counts();
    Alg_Fun_Module::ShowBlockValue(1, 10, kChannel, kLayer);
    EXPECT_EQ(shown(Alg_Fun_Module::DspLayerParameter(1, 10)), -7);
    EXPECT_EQ(since(before).checked, 0u);
    EXPECT_EQ(since(before).written, 0u);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(sent.messages.empty());
}

// Slots 11 and 12 have no place in the layer block: the store holds nothing for them.
TEST_F(DspValueInStoreTest, TheGapSlotsAreNoValues) {
    for (const int slot : {11, 12}) {
        const int element = Alg_Fun_Module::DspLayerParameter(0, slot);
        EXPECT_EQ(parameterStore().value(Alg_Fun_Module::DspKey(kChannel, kLayer, element)), std::nullopt);
        EXPECT_EQ(parameterStore().take(Alg_Fun_Module::DspKey(kChannel, kLayer, element), 1),
                  parameter_store::Stored::NoPlace);
    }
}

TEST_F(DspValueInStoreTest, TheSenderListensOnceAndAgainAfterAFreshStore) {
    app::bindParameterDomains();  // a second binding after the fresh start's
    Alg_Fun_Module::LAY_Mod_Parameter(0, 0, kChannel, kLayer, 3);
    EXPECT_EQ(nrpn().size(), 1u);
    test_support::freshParameterStore();
    sent.messages.clear();
    Alg_Fun_Module::LAY_Mod_Parameter(0, 0, kChannel, kLayer, 4);
    EXPECT_EQ(box(0, 0), 4);
    EXPECT_EQ(nrpn().size(), 1u);
}

}  // namespace dsp_value_in_store_test
