// The setup's aux effect parameters edited one number at a time: where each lies in the effect block
// and which address its message carries (hand-computed), the range an edit is held to, what an
// edit stores, announces and sends on line and off line, and the page handler's routing by group.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "codec/sysex_frame.h"
#include "editing/core/instrument/instrument_sends.h"
#include "editing/setup/pages/setup_aux_routing.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/setup_nrpn.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/control/choosers.h"
#include "params/control/parameter_domains.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "platform/dialogs/dialogs.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace {

using namespace setup_in_edit_fixture;
using setup_test::nrpn;
using test_support::SentNrpn;

struct AuxHeard {
    int position, value;
    bool operator==(const AuxHeard&) const = default;
};

class SetupAuxRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        editState().offline = true;  // on line
        fill(setup(), "S", {zone(1)});
        heard_ = changeHub().subscribe({Subject::SetupInEditEffectValue}, [this](const Change& c) {
            changes.push_back({c.parameter, c.value});
        });
    }
    ZR5SetupClass& setup() { return editState().ZR5SET; }
    std::vector<SentNrpn> takeNrpn() {
        std::vector<SentNrpn> out = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return out;
    }
    // The request of the effect section of the setup in edit.
    static platform::ByteBuffer effectRequest() {
        platform::ByteBuffer frame = Model_Module::Dump_Print(0, DumpFrame::kDomainSetup, 0, 1, 0, {}, 0);
        frame.append(0xF7);
        return frame;
    }
    static int value(int n) { return New_SetupModule::SetupValue(0, n); }
    // What the control of parameter n hands on when it is given a value, as a knob or button does.
    static void putValue(int n, int v) { New_SetupModule::controlAt(n).PutValue(0, 0, v); }

    test_support::SentMidi sent;
    std::vector<AuxHeard> changes;
    Subscription heard_;
};

// Item and address of every family at its first and last channel, worked out by hand from the
// effect block's layout: two bytes per channel from 34 (Aux 1 send), 66 (Aux 2 send), 98 and 130
// (send points); address 1, channel index, 2..6.
TEST_F(SetupAuxRoutingTest, EachParameterHasItsItemAndAddress) {
    struct Case {
        int parameter;
        std::optional<int> item;
        parameter_facts::Address address;
    };
    const Case cases[] = {
        {3300, 34, {1, 0, 2}},  {3315, 64, {1, 15, 2}},  {3400, 66, {1, 0, 3}},  {3415, 96, {1, 15, 3}},
        {3100, 98, {1, 0, 4}},  {3115, 128, {1, 15, 4}}, {3200, 130, {1, 0, 5}}, {3203, 136, {1, 3, 5}},
        {3215, 160, {1, 15, 5}}, {3171, 171, {0, 0, 4}}, {3173, 173, {0, 0, 5}}, {3162, 162, {0, 0, 0}},
        {3164, 164, {0, 0, 1}}, {3167, 167, {0, 0, 2}},  {3169, 169, {0, 0, 3}}, {3174, 174, {0, 0, 6}},
        {3175, 175, {0, 0, 7}}, {3000, 2, {1, 0, 0}},    {3015, 17, {1, 15, 0}}, {3700, std::nullopt, {1, 0, 6}},
        {3715, std::nullopt, {1, 15, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        const auto place = SetupAuxRouting::PlaceOf(c.parameter);
        ASSERT_TRUE(place.has_value());
        EXPECT_EQ(place->item, c.item);
        EXPECT_EQ(place->address, c.address);
    }
    const auto eq = SetupAuxRouting::PlaceOf(2191);
    ASSERT_TRUE(eq.has_value());
    EXPECT_EQ(eq->item, 191);
    EXPECT_FALSE(eq->address.has_value()) << "the EQ goes out as the whole block";
    for (const int none : {3500, 3615, 3016, 3163, 3176, 2190}) EXPECT_FALSE(SetupAuxRouting::PlaceOf(none)) << none;
}

// The send knobs end at 120 and the channel outputs hold Auto, Main or Sub: the controls and the
// edits are held to these ranges, so a key cannot step a value past them.
TEST_F(SetupAuxRoutingTest, SendLevelsAndChannelOutputsHaveTheRangesTheirControlsProduce) {
    for (const int n : {3300, 3415}) {
        EXPECT_EQ(SetupAuxRouting::RangeOf(n), (parameter_facts::Range{-1, 120})) << n;
        EXPECT_EQ(New_SetupModule::controlAt(n).Max, 120) << n;
    }
    for (const int n : {3700, 3715}) {
        EXPECT_EQ(SetupAuxRouting::RangeOf(n), (parameter_facts::Range{0, 2})) << n;
        EXPECT_EQ(New_SetupModule::controlAt(n).Min, 0) << n;
        EXPECT_EQ(New_SetupModule::controlAt(n).Max, 2) << n;
        EXPECT_EQ(New_SetupModule::controlAt(n).Param, 122) << n;
    }
    const ByteBuffer before = setup().DAT_F;
    for (const auto& [n, v] : std::vector<std::pair<int, int>>{{3300, 121}, {3300, -2}, {3700, 3}, {3715, -1},
                                                                {3167, 3}, {3162, 2561}}) {
        EXPECT_FALSE(SetupAuxRouting::ApplyEffectParameter(n, v)) << n << " " << v;
    }
    parameterState().ACT_READY = true;
    New_SetupModule::controlAt(3407).mValue = 120;
    (void)New_SetupModule::controlAt(3407).EH_KeyDown(0, 0, StSVirPRGCont::kKeyUp);  // no step past the top
    New_SetupModule::controlAt(3715).mValue = 2;
    (void)New_SetupModule::controlAt(3715).EH_KeyDown(0, 0, StSVirPRGCont::kKeyRight);
    EXPECT_EQ(setup().DAT_F, before);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(changes.empty());
}

// Through the controls, as the window's rows and buttons hand them their values: the block bytes,
// the value cell, the announcement and the message.
TEST_F(SetupAuxRoutingTest, AnEditIsStoredAnnouncedAndSentUnderItsAddress) {
    struct Case {
        int parameter, value;
        int item;
        int high, low;  // the bytes at item and item + 1 (low -1: one byte)
        SentNrpn message;
    };
    const Case cases[] = {
        {3300, -1, 34, 255, 255, nrpn(6, 0, 1, 0, 2, -1)},
        {3415, 120, 96, 0, 120, nrpn(6, 0, 1, 15, 3, 120)},
        {3203, 1, 136, 0, 1, nrpn(6, 0, 1, 3, 5, 1)},
        {3114, 2, 126, 0, 2, nrpn(6, 0, 1, 14, 4, 2)},
        {3173, 0, 173, 0, -1, nrpn(6, 0, 0, 0, 5, 0)},
        {3171, 2, 171, 2, -1, nrpn(6, 0, 0, 0, 4, 2)},
        {3162, 300, 162, 1, 44, nrpn(6, 0, 0, 0, 0, 300)},
        {3167, 1, 167, 1, -1, nrpn(6, 0, 0, 0, 2, 1)},
        {3175, 200, 175, 200, -1, nrpn(6, 0, 0, 0, 7, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        editState().SetupHasChanged = 0;
        changes.clear();
        InstrumentSends::SendFullAddressNext();
        putValue(c.parameter, c.value);
        EXPECT_EQ(value(c.parameter), c.value);
        EXPECT_EQ(setup().DAT_F.u8(static_cast<std::size_t>(c.item)), c.high);
        if (c.low >= 0) {
            EXPECT_EQ(setup().DAT_F.u8(static_cast<std::size_t>(c.item + 1)), c.low);
        }
        EXPECT_EQ(changes, (std::vector<AuxHeard>{{c.item, c.value}}));
        EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{c.message});
        EXPECT_EQ(editState().SetupHasChanged, 1);
    }
}

// A channel output goes out at once and the effect block is asked for again; the value cell and the
// block wait for the instrument's answer.
TEST_F(SetupAuxRoutingTest, AChannelOutputIsSentThenTheBlockIsAskedForAgain) {
    const ByteBuffer before = setup().DAT_F;
    const int cellBefore = value(3715);
    putValue(3715, 2);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages.back(), effectRequest()) << "the request follows the message";
    EXPECT_EQ(test_support::readNrpn(sent.messages), std::vector<SentNrpn>{nrpn(6, 0, 1, 15, 6, 2)});
    EXPECT_EQ(value(3715), cellBefore);
    EXPECT_EQ(setup().DAT_F, before);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(editState().SetupHasChanged, 1);
}

// Off line the editor's copy takes every edit, the channel output's byte included, and nothing is
// sent or asked for.
TEST_F(SetupAuxRoutingTest, OffLineTheCopyTakesTheEditAndNothingLeaves) {
    editState().offline = false;
    putValue(3300, 96);
    putValue(3714, 1);
    EXPECT_EQ(setup().DAT_F.u8(35), 96);
    EXPECT_EQ(value(3300), 96);
    EXPECT_EQ(setup().DAT_F.u8(286 + 2 * 14), 1);
    EXPECT_EQ(value(3714), 1);
    EXPECT_EQ(changes, (std::vector<AuxHeard>{{34, 96}, {314, 1}}));
    EXPECT_TRUE(sent.messages.empty());
}

// Before any effect block has arrived a written edit is refused and the value cell keeps its value.
TEST_F(SetupAuxRoutingTest, BeforeTheBlockArrivesAWrittenEditChangesNothing) {
    setup().DAT_F.write(test_seam::key) = ByteBuffer();
    test_support::setupSeed(0, 3167) = 2;
    EXPECT_FALSE(SetupAuxRouting::ApplyEffectParameter(3167, 0));
    EXPECT_EQ(value(3167), 2);
    EXPECT_TRUE(sent.messages.empty());
}

// The page handler takes the aux groups' edits from their controls; the unshown aux blocks take
// nothing.
TEST_F(SetupAuxRoutingTest, ThePageHandlerTakesTheAuxGroupsAndNotTheUnshownOnes) {
    const ByteBuffer before = setup().DAT_F;
    putValue(3500, 5);
    putValue(3612, 5);
    EXPECT_EQ(setup().DAT_F, before);
    EXPECT_TRUE(sent.messages.empty());
    for (const int n : {3300, 3415, 3103, 3215, 3162, 3169, 3171, 3174, 3700}) {
        EXPECT_TRUE(New_SetupModule::STP_ValueChanged(New_SetupModule::controlAt(n), 0, n, 1)) << n;
    }
    EXPECT_EQ(takeNrpn().size(), 9U);
}

class AuxRecordingChooser : public Choosers {
public:
    void FXSelect_ShowMe(int kind, int channel, int layer, int chain) override {
        calls.push_back({kind, channel, layer, chain});
    }
    std::vector<std::vector<int>> calls;
};

// A press on an override's Chain opens the effect chain chooser for its slot with the stored chain
// current; a press on its Override opens the value menu, whose choice is edited like a turn.
TEST_F(SetupAuxRoutingTest, TheOverridesOpenTheChainChooserAndTheirValueMenus) {
    AuxRecordingChooser chooser;
    changeHub().attach<Choosers>(&chooser);
    test_support::setupSeed(0, 3164) = 12;
    New_SetupModule::STP_ShowMenu(New_SetupModule::controlAt(3164), 0, 3164, 0, 0);
    New_SetupModule::STP_ShowMenu(New_SetupModule::controlAt(3162), 0, 3162, 0, 0);
    changeHub().detach<Choosers>(&chooser);
    EXPECT_EQ(chooser.calls, (std::vector<std::vector<int>>{{602, 0, 0, 12}, {601, 0, 0, value(3162)}}));

    platform::ScriptedDialogs dialogs;
    dialogs.menuAnswers.push_back(1);
    platform::setDialogs(&dialogs);
    New_SetupModule::STP_ShowMenu(New_SetupModule::controlAt(3167), 0, 3167, 0, 0);
    platform::setDialogs(nullptr);
    EXPECT_EQ(dialogs.menus.size(), 1U);
    EXPECT_EQ(value(3167), 1);
    EXPECT_EQ(setup().DAT_F.u8(167), 1);
}

}  // namespace
