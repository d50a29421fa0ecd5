// The gathered send of the setup's EQ, compressor and bar, and the setup page handler that feeds it
// and the effect allocation: a burst of edits leaves as one effects section, a window's close sends
// a waiting one at once, a block that arrives while a send waits keeps the edit, and an edit
// outside its control's range reaches nothing.
#include <gtest/gtest.h>

#include <vector>

#include "editing/setup/base/setup_display.h"
#include "editing/setup/base/setup_eq_send.h"
#include "editing/setup/pages/setup_page_handlers.h"
#include "editing/setup/setup_nrpn.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_in_edit.h"
#include "params/control/control_state.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "platform/events/timer.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/setup_in_edit_fixture.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace {

using namespace setup_in_edit_fixture;
using setup_test::nrpn;
using test_support::SentNrpn;

constexpr int kEqSendSetupDomain = 0x0B;
constexpr int kEqSendEffectsSection = 1;

class SetupEqSendTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setTimerFactory(&clock);
        New_SetupModule::Initialize_STSSTP();
        New_SetupModule::InstallSetupPageHandlers();
        SetupDisplay::Install();
        SetupEqSend::Install();
        ZR5_MIDI_Declarations_Module::Reset_FIFO();
        editState().offline = true;  // on line: edits are sent
        fill(setup(), "S", {zone(1)});
        setup().Display_FX();
    }
    void TearDown() override { platform::setTimerFactory(nullptr); }

    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    static int value(int n) { return New_SetupModule::SetupValue(0, n); }
    static bool edit(int n, int v) {
        return New_SetupModule::STP_ValueChanged(New_SetupModule::controlAt(n), 0, n, v);
    }
    // The effects sections sent so far (whole setup effect blocks), forgetting every message.
    int takeEffectSections() {
        int sections = 0;
        for (const ByteBuffer& m : sent.messages) {
            if (m.size() > 12 && m.u8(4) == kEqSendSetupDomain && m.u8(8) == kEqSendEffectsSection) ++sections;
        }
        sent.messages.clear();
        return sections;
    }
    std::vector<SentNrpn> takeNrpn() {
        std::vector<SentNrpn> out = test_support::readNrpn(sent.messages);
        sent.messages.clear();
        return out;
    }

    platform::ManualClock clock;
    test_support::SentMidi sent;
};

TEST_F(SetupEqSendTest, ABurstOfEqEditsSendsOneSectionMessage) {
    ASSERT_TRUE(edit(2191, -12));  // EQ Bass Gain
    clock.advance(50);
    ASSERT_TRUE(edit(2245, 30));  // compressor Low Band Attack
    clock.advance(90);
    ASSERT_TRUE(edit(2284, 1));  // Mode: SETUP
    EXPECT_EQ(takeEffectSections(), 0) << "nothing leaves while edits go on";
    clock.advance(99);
    EXPECT_EQ(takeEffectSections(), 0);
    clock.advance(1);
    EXPECT_EQ(takeEffectSections(), 1);
    clock.advance(500);
    EXPECT_EQ(takeEffectSections(), 0);
    EXPECT_FALSE(SetupEqSend::Waiting());
    // The echo has brought the block back into the setup values.
    EXPECT_EQ(setup().DAT_F.u8(190), 255);
    EXPECT_EQ(setup().DAT_F.u8(191), 244);
    EXPECT_EQ(value(2191), -12);
    EXPECT_EQ(value(2245), 30);
    EXPECT_EQ(value(2284), 1);
    EXPECT_EQ(editState().SetupHasChanged, 1);
}

TEST_F(SetupEqSendTest, AReplyWhileASendWaitsKeepsTheEdit) {
    ASSERT_TRUE(edit(2191, -12));
    ZR5SetupClass instrument;
    instrument.DAT_F.write(test_seam::key) = patterned(ZR5SetupClass::kEffectsLength, 40);  // its own EQ and allocation
    ASSERT_TRUE(protocolState().FIFO->Receive_Edit_Setup_FX(instrument.PackFX()));
    EXPECT_EQ(value(2191), -12) << "the EQ as edited";
    EXPECT_EQ(setup().DAT_F.u8(2), instrument.DAT_F.u8(2)) << "the rest as received";
    EXPECT_EQ(value(3000), New_SetupModule::SetupValue(0, 3000));
    clock.advance(100);
    EXPECT_EQ(takeEffectSections(), 1);
    EXPECT_EQ(value(2191), -12) << "and the instrument got it";

    // With no send waiting a reply is taken whole.
    ASSERT_TRUE(protocolState().FIFO->Receive_Edit_Setup_FX(instrument.PackFX()));
    EXPECT_EQ(setup().DAT_F, instrument.DAT_F);
}

TEST_F(SetupEqSendTest, AFlushSendsAWaitingSendAtOnceAndOnlyOnce) {
    SetupEqSend::Flush();
    EXPECT_EQ(takeEffectSections(), 0) << "nothing waits";
    ASSERT_TRUE(edit(2217, 150));
    SetupEqSend::Flush();
    EXPECT_EQ(takeEffectSections(), 1);
    clock.advance(200);
    EXPECT_EQ(takeEffectSections(), 0);
}

TEST_F(SetupEqSendTest, TheBlockIsAskedForOnlyWhileNoSendWaits) {
    EXPECT_TRUE(SetupEqSend::AskForBlock());
    EXPECT_EQ(sent.messages.size(), 1U);
    sent.messages.clear();
    ASSERT_TRUE(edit(2193, 40));
    EXPECT_FALSE(SetupEqSend::AskForBlock());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SetupEqSendTest, OffLineAnEditStaysInTheSetupAndNothingWaitsOrLeaves) {
    editState().offline = false;
    ASSERT_TRUE(edit(2191, 20));
    EXPECT_FALSE(SetupEqSend::Waiting());
    clock.advance(200);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(setup().DAT_F.u8(191), 20);
    EXPECT_EQ(value(2191), 20);
}

TEST_F(SetupEqSendTest, AnAllocationEditIsSentAtOnce) {
    ASSERT_TRUE(edit(3005, 1));
    EXPECT_EQ(setup().DAT_F.u8(7), 1);
    EXPECT_EQ(value(3005), 1);
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{nrpn(6, 0, 1, 5, 0, 1)});
    EXPECT_FALSE(SetupEqSend::Waiting());
}

// Values the instrument could not take never leave: an edit outside its control's range, a number
// of another page, and any edit before the effect block has arrived change and send nothing.
TEST_F(SetupEqSendTest, EditsOutsideTheRangeOrBeforeTheBlockAreRefused) {
    const ByteBuffer before = setup().DAT_F;
    const int allocation = value(3003);
    for (const auto& [n, v] : std::vector<std::pair<int, int>>{{3003, 2}, {3003, -1}, {2191, 49}, {2253, 1}, {2284, 2}}) {
        EXPECT_FALSE(edit(n, v)) << n << " " << v;
    }
    EXPECT_EQ(setup().DAT_F, before);
    EXPECT_EQ(value(3003), allocation);
    setup().DAT_F.write(test_seam::key) = {};
    EXPECT_FALSE(edit(2191, 0));
    EXPECT_EQ(value(2191), New_SetupModule::SetupValue(0, 2191));
    clock.advance(200);
    EXPECT_TRUE(sent.messages.empty());
}

// The arrow keys step an allocation cell only within 0..1: a cell that shows a received 2 steps down
// to 1, never up to 3.
TEST_F(SetupEqSendTest, KeysStepAnAllocationCellOnlyWithinItsRange) {
    StSVirPRGCont& cell = New_SetupModule::controlAt(3002);
    controlState().ACT_READY = true;
    cell.mValue = 2;
    (void)cell.EH_KeyDown(0, 0, StSVirPRGCont::kKeyUp);
    EXPECT_TRUE(sent.messages.empty());
    (void)cell.EH_KeyDown(0, 0, StSVirPRGCont::kKeyDown);
    EXPECT_EQ(takeNrpn(), std::vector<SentNrpn>{nrpn(6, 0, 1, 2, 0, 1)});
    (void)cell.EH_KeyDown(0, 0, StSVirPRGCont::kKeyUp);
    EXPECT_TRUE(sent.messages.empty());
}

// A press on the value of a switch of these pages steps it through its range instead of opening a
// menu.
TEST_F(SetupEqSendTest, APressOnASwitchStepsItThroughItsRange) {
    struct Case {
        int n;
        int stored;
        int next;
    };
    const Case cases[] = {
        {2189, 0, 1}, {2189, 1, 0}, {2233, 0, 1}, {2233, 1, 2}, {2233, 2, 0}, {2239, 2, 0},
        {2235, 1, 0}, {2284, 0, 1}, {2282, 1, 0}, {3007, 2, 0}, {3007, 0, 1},
    };
    for (const Case& c : cases) {
        test_support::setupSeed(0, c.n) = c.stored;
        New_SetupModule::STP_ShowMenu(New_SetupModule::controlAt(c.n), 0, c.n, 0, 0);
        EXPECT_EQ(value(c.n), c.next) << c.n << " from " << c.stored;
    }
}

}  // namespace
