// Choosing an effect chain for an effect slot: the record of the last choice, the selector's
// current chain, and the value the slot's control hands to its page (and from there to the
// instrument), with the range checked before anything changes.

#include "editing/effects/effect_chain_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "editing/core/views/navigation_views.h"
#include "editing/layer/layer_dispatch.h"
#include "editing/program/pages/program_common_menu.h"
#include "midi/transfer/spool/layer_addresses.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_common_table.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace {

using ParameterDomains::DomainPage;
using ParameterDomains::ParameterEvent;

// One event as a page received it, together with the domain that page was attached for. The tests
// fill it by position, so the member order matters: {kLayer, 3, 5, 277, 200} is channel 3, layer
// 5, index 277, value 200.
struct Heard {
    int domain, channel, layer, index, value;
    bool operator==(const Heard&) const = default;
};

// Lets a failed comparison print the events readably. It has to stay in the namespace of Heard,
// because the test library finds it through the argument's type.
std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << h.domain << ": ch " << h.channel << " layer " << h.layer << " #" << h.index << " = " << h.value;
}

// One page per domain, all writing into one log.
struct ChainRecordingPage : DomainPage {
    // The log is held by reference, so several pages append to one vector and the order of events
    // across domains is kept.
    ChainRecordingPage(int domain, std::vector<Heard>& log) : domain(domain), log(log) {}
    void ValueChanged(const ParameterEvent& e) override {
        log.push_back({domain, e.channel, e.layer, e.index, e.value});
    }
    int domain;
    std::vector<Heard>& log;
};

// Records the id the selector was last told. The optional keeps "never told" apart from any id, 0
// included.
struct Selector : CommandModule::EffectChainSelector {
    void Hide() override {}
    void ShowModal() override {}
    void SetCur_Obj(int id) override { shown = id; }
    std::optional<int> shown;
};

class EffectChainChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        New_ProgramModule::Initialize_STSCOM_zr5();
        New_ProgramModule::Initialize_STSLAY();
        New_MasterModule::Initialize_MSTPAR();
        New_SetupModule::Initialize_STSSTP();
        // Each page is attached under the same domain it writes into its events, so the domain in
        // a log entry proves where the edit arrived.
        for (ChainRecordingPage* page : {&common, &layer, &setup, &master}) {
            ParameterDomains::attachPage(page, page->domain);
        }
        // A marker value: no test here chooses chain 7, so finding 7 afterwards means that nothing
        // was recorded.
        editState().Cur_FXChain = 7;
    }

    // Declared ahead of the pages that refer to it, so it is constructed before them and destroyed
    // after them.
    std::vector<Heard> heard;
    ChainRecordingPage common{ParameterDomains::kProgramCommon, heard};
    ChainRecordingPage layer{ParameterDomains::kLayer, heard};
    ChainRecordingPage setup{ParameterDomains::kSetup, heard};
    ChainRecordingPage master{ParameterDomains::kMaster, heard};
    Selector selector;
};

TEST_F(EffectChainChoiceTest, EachSlotPutsTheChainIntoItsControl) {
    using namespace ParameterDomains;
    // Every slot is called with channel 3 and layer 5, and the expected events show which of the
    // two survive: the program slots 501 to 503 keep the channel but give layer 0, 504 keeps both,
    // and the setup and master slots give 0 for both.
    const struct {
        int slot;
        Heard expected;
    } cases[] = {
        {501, {kProgramCommon, 3, 0, 96, 200}}, {502, {kProgramCommon, 3, 0, 108, 200}},
        {503, {kProgramCommon, 3, 0, 84, 200}}, {504, {kLayer, 3, 5, 277, 200}},
        {601, {kSetup, 0, 0, 3162, 200}},       {602, {kSetup, 0, 0, 3164, 200}},
        {701, {kMaster, 0, 0, 3162, 200}},      {702, {kMaster, 0, 0, 3164, 200}},
    };
    ScopedView<CommandModule::EffectChainSelector> open(selector);
    for (const auto& c : cases) {
        heard.clear();
        selector.shown.reset();
        // Put back for each case, since all of them choose 200 and a slot that failed to record it
        // would otherwise pass on the value left by the case before.
        editState().Cur_FXChain = 7;
        EXPECT_TRUE(FX_Module::SelectChain(c.slot, 3, 5, 200).ok()) << c.slot;
        EXPECT_EQ(heard, std::vector<Heard>{c.expected}) << c.slot;
        EXPECT_EQ(editState().Cur_FXChain, 200) << c.slot;
        EXPECT_EQ(selector.shown, 200) << c.slot;
    }
    // The upper ends of the ranges are taken.
    for (const auto& [slot, chain] : {std::pair{501, 5120}, std::pair{504, 2560}, std::pair{702, 2560}}) {
        heard.clear();
        EXPECT_TRUE(FX_Module::SelectChain(slot, 0, 0, chain).ok()) << slot;
        // Stops the test here if there is no event, because the next line reads the first element.
        ASSERT_EQ(heard.size(), 1u) << slot;
        EXPECT_EQ(heard[0].value, chain);
    }
}

TEST_F(EffectChainChoiceTest, AChainOutsideTheSlotsRangeChangesNothingAndSaysWhy) {
    ScopedView<CommandModule::EffectChainSelector> open(selector);
    const struct {
        int slot, chain;
    } cases[] = {{701, 3000}, {504, 2561}, {601, 2561}, {501, 5121}, {503, -1}};
    for (const auto& c : cases) {
        const platform::Outcome outcome = FX_Module::SelectChain(c.slot, 3, 5, c.chain);
        EXPECT_FALSE(outcome.ok()) << c.slot << " " << c.chain;
        EXPECT_NE(outcome.text().find(std::to_string(c.chain)), std::string::npos) << outcome.text();
    }
    EXPECT_EQ(FX_Module::SelectChain(701, 0, 0, 3000).text(),
              "Effect chain 3000 cannot be chosen for Master AUX 1 Override: its chains are 0 to 2560.");
    // Checked once after all the refused calls: a single event, record or selector update from any
    // of them would show here.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(editState().Cur_FXChain, 7);
    EXPECT_EQ(selector.shown, std::nullopt);
    EXPECT_EQ(New_MasterModule::masterControl(3162)->mValue, 0);
}

TEST_F(EffectChainChoiceTest, OtherCodesOnlyRecordTheChoiceAndAClosedSelectorIsLeftAlone) {
    {
        ScopedView<CommandModule::EffectChainSelector> open(selector);
        // Codes next to the handled ones, and 0. The chains, such as 9505 for slot 505, lie above
        // even the widest range of 5120, so their acceptance shows that no range is applied to
        // these codes.
        for (int slot : {505, 0, 600, 703}) {
            selector.shown.reset();
            EXPECT_TRUE(FX_Module::SelectChain(slot, 3, 5, 9000 + slot).ok());
            EXPECT_EQ(editState().Cur_FXChain, 9000 + slot);
            EXPECT_EQ(selector.shown, 9000 + slot);
        }
    }
    // The scoped view ended with the block above, so the selector is no longer open and must stay
    // untold while the choice is still recorded.
    selector.shown.reset();
    EXPECT_TRUE(FX_Module::SelectChain(504, 3, 5, 12).ok());
    EXPECT_EQ(editState().Cur_FXChain, 12);
    EXPECT_EQ(selector.shown, std::nullopt);
    // The log is not cleared in this test, so the single entry also proves that the four other
    // codes reached no page.
    EXPECT_EQ(heard, (std::vector<Heard>{{ParameterDomains::kLayer, 3, 5, 277, 12}}));
}

TEST_F(EffectChainChoiceTest, ALayerChainIsSentAsTheLayerPageSendsItOnLineAndStoredOnlyOffLine) {
    // The layer page's handling of an edit: the value into the channel's values, then applied.
    struct LayerPage : DomainPage {
        void ValueChanged(const ParameterEvent& e) override {
            New_ProgramModule::ProgramValueWrites::putLayer(test_seam::key, e.channel, e.layer, e.index, e.value);
            Layer_Module::LAY_Parameter(e.channel, e.layer, e.index, e.value);
        }
    } page;
    // The recording page makes way for one that really stores and applies the edit, so this test
    // looks at the layer's data and the sent messages instead of the log.
    ParameterDomains::detachPage(&layer, ParameterDomains::kLayer);
    ParameterDomains::attachPage(&page, ParameterDomains::kLayer);
    // The edit programs must exist before the layer is reached through them on the next line.
    Program_Banks_Module::MakeEditPrograms();
    LayerIntClass& edited = *editState().ZR5EDIT[3]->LAY_X[5];
    edited.MLbL.write(test_seam::key) = platform::ByteBuffer(LayerIntClass::kBlockSize);

    for (const bool onLine : {true, false}) {
        test_support::SentMidi sent;
        editState().offline = onLine;  // true: an instrument answers
        // The two passes choose different chains, 200 and then 201, so the off-line pass cannot
        // succeed on the value the on-line pass stored.
        ASSERT_TRUE(FX_Module::SelectChain(504, 3, 5, onLine ? 200 : 201).ok());
        EXPECT_EQ(edited.DAT_L[277], onLine ? 200 : 201);
        const auto nrpn = test_support::readNrpn(sent.messages);
        if (!onLine) {
            EXPECT_TRUE(sent.messages.empty());
            continue;
        }
        ASSERT_EQ(nrpn.size(), 1u);
        EXPECT_EQ(nrpn[0].channel, 3);
        EXPECT_EQ(nrpn[0].object, NRPN_Module::kLayerObject);
        EXPECT_EQ(nrpn[0].sub, 5);
        EXPECT_EQ(nrpn[0].value(), 200);
    }
}

// The ranges that limit a choice are the store's ranges of the keys the key makers give: the chain
// choice's for a layer's and a program's slot, and the program-common menu's for its parameter. A
// description that gives a range under those keys alone decides what is taken.
TEST_F(EffectChainChoiceTest, TheChoiceAndTheCommonMenuTakeTheStoresRangeOfTheMadeKey) {
    // A description that knows nothing but ranges: a key gets one only on an exact match, reads
    // give no value and writes are refused.
    struct RangesAt : parameter_store::DomainValues {
        using Key = parameter_store::Key;
        std::vector<std::pair<Key, parameter_facts::Range>> ranges;
        std::optional<parameter_facts::Range> range(const Key& key) const override {
            for (const auto& [k, r] : ranges) {
                if (k == key) return r;
            }
            return std::nullopt;
        }
        std::optional<int> read(const Key&) const override { return std::nullopt; }
        bool write(const Key&, int) override { return false; }
        Change changeOf(const Key& key, int value) const override {
            return {Subject::Any, key.unit, key.layer, key.parameter, value};
        }
    } layerRanges, commonRanges;
    // Far narrower than the usual ranges: 10 for slot 504 and 9 for slot 501 would otherwise be
    // accepted, so their refusal below can come only from these entries.
    layerRanges.ranges = {{parameter_keys::layerKey(3, 5, 277), {0, 9}}};
    commonRanges.ranges = {{parameter_keys::commonKey(3, 96), {0, 8}}, {parameter_keys::commonKey(3, 40), {0, 1}}};
    parameter_store::parameterStore().bind(ParameterDomains::kLayer, &layerRanges);
    parameter_store::parameterStore().bind(ParameterDomains::kProgramCommon, &commonRanges);

    EXPECT_TRUE(FX_Module::SelectChain(504, 3, 5, 9).ok());
    EXPECT_EQ(FX_Module::SelectChain(504, 3, 5, 10).text(),
              "Effect chain 10 cannot be chosen for Insert Chain: its chains are 0 to 9.");
    EXPECT_TRUE(FX_Module::SelectChain(501, 3, 5, 8).ok());
    EXPECT_FALSE(FX_Module::SelectChain(501, 3, 5, 9).ok());
    // Chain 1 would fit 0 to 9, but the entry is for channel 3. For a slot with a control, a
    // missing range means refusal, not freedom to take any value.
    EXPECT_FALSE(FX_Module::SelectChain(504, 4, 5, 1).ok()) << "no range under another channel's key";

    // A parameter whose range under its key is 0..1 toggles without a menu; one without a range
    // under its key does nothing.
    heard.clear();
    // Starting from 0 makes the toggle's result 1. The log was cleared first because the accepted
    // choices above also reached the pages.
    New_ProgramModule::ProgramValueWrites::putCommon(test_seam::key, 3, 40, 0);
    New_ProgramModule::PCMN_ShowMenu(3, 40, 0, 0);
    New_ProgramModule::PCMN_ShowMenu(4, 40, 0, 0);
    // One entry covers both calls: channel 3 has the range 0 to 1 and toggles, while channel 4 has
    // no range for parameter 40 and adds nothing.
    EXPECT_EQ(heard, (std::vector<Heard>{{ParameterDomains::kProgramCommon, 3, 0, 40, 1}}));
}

}  // namespace
