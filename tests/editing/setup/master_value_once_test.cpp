// A master common or MIDI value edited from its control lives in one place (the master's MIDI-mode
// block), is range-checked once (by the parameter store), redrawn by one route (the hub change the
// master redraw follows) and sent once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "editing/setup/master/master_decoders.h"
#include "editing/setup/master/master_dispatch.h"
#include "editing/setup/master/master_page_handlers.h"
#include "editing/setup/master/master_views.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup_fields/master_object.h"
#include "model/setup_fields/master_parameter_description.h"
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/master/master_store.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace master_value_once_test {
namespace {

namespace mm = New_MasterModule;
namespace mp = master_parameters;

// The two master settings windows, open, recording what they are asked to redraw.
struct PagesSeen final : mm::MasterMidView, mm::MasterTabView {
    std::vector<std::string> seen;
    void Par_SetValueM(int n) override { seen.push_back("midi " + std::to_string(n)); }
    void DisplayMTR() override {}
    void Par_SetValueMT(int n) override { seen.push_back("tab " + std::to_string(n)); }
    void DisplayTAB() override {}
    void ArmTimerR() override {}
};

class MasterValueOnce : public ::testing::Test {
protected:
    void SetUp() override {
        mm::Initialize_MSTPAR();
        mm::InstallMasterPageHandlers();
        master = std::make_unique<MasterClass>();
        editState().ZR5MASTER = master.get();
        editState().offline = true;  // on line
        midi = mm::Listen(static_cast<mm::MasterMidView&>(pages));
        table = mm::Listen(static_cast<mm::MasterTabView&>(pages));
        sent.messages.clear();
    }
    void TearDown() override {
        table.reset();
        midi.reset();
        mm::RemoveMasterPageHandlers();
        editState().ZR5MASTER = nullptr;
        editState().offline = false;
    }
    static parameter_store::ParameterStore::Counts counts() { return parameter_store::parameterStore().counts(); }
    static std::int64_t shown(int n) { return parameterState().MST_PAR[static_cast<std::size_t>(n)]; }
    platform::ByteBuffer& block() const { return master->DAT_M; }

    test_support::SentMidi sent;
    std::unique_ptr<MasterClass> master;
    PagesSeen pages;
    Subscription midi;
    Subscription table;
};

// Tune (a signed pair at 3), Tempo (hundredths of a beat in the word at 23, its cents kept) and the
// transmitted Velocity Map (byte 47), each edited from its control.
TEST_F(MasterValueOnce, AnEditFromTheControlIsStoredCheckedRedrawnAndSentOnce) {
    block().setU16(23, 12345);
    const struct {
        int parameter, value;
        std::vector<std::pair<int, int>> bytes;  // (byte, value) of the block after the edit
        const char* redrawn;
    } kCases[] = {
        {4, -10, {{3, 255}, {4, 246}}, "tab 4"},
        {21, 150, {{23, 15045 / 256}, {24, 15045 % 256}}, "tab 21"},
        {45, 4, {{47, 4}}, "midi 45"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.parameter);
        pages.seen.clear();
        sent.messages.clear();
        protocolState().NRPN_1 = 0;  // the message carries its whole address
        const parameter_store::ParameterStore::Counts before = counts();

        mm::masterControl(c.parameter)->PutValue(0, 0, c.value);

        EXPECT_EQ(counts().checked - before.checked, 1U) << "range-checked once";
        EXPECT_EQ(counts().written - before.written, 1U) << "written once";
        for (const auto& [at, byte] : c.bytes) EXPECT_EQ(block().u8(static_cast<std::size_t>(at)), byte) << at;
        EXPECT_EQ(shown(c.parameter), c.value);
        EXPECT_EQ(pages.seen, std::vector<std::string>{c.redrawn}) << "redrawn by one route";
        const std::vector<test_support::SentNrpn> nrpn = test_support::readNrpn(sent.messages);
        ASSERT_EQ(nrpn.size(), 1U) << "sent once";
        const mp::Address a = mp::at(c.parameter).address;
        EXPECT_EQ(nrpn[0].object, 14);
        EXPECT_EQ((std::vector<int>{nrpn[0].first, nrpn[0].second, nrpn[0].third, nrpn[0].value()}),
                  (std::vector<int>{a.s, a.i, a.p, c.value}));
    }
    EXPECT_EQ(shown(22), 45) << "the tempo's hundredths kept";
}

// No second copy can disagree: bytes changed under MST_PAR are what it reads, a write through it is
// a write of the bytes, and decoding the master's own block leaves the bytes as the instrument sent
// them.
TEST_F(MasterValueOnce, TheBytesAreTheOneCopy) {
    block().setU8(47, 9);
    EXPECT_EQ(shown(45), 9);
    New_MasterModule::MasterValueWrites::put(test_seam::key, 62, -5);
    EXPECT_EQ(block().u8(63), 0xFF);
    EXPECT_EQ(block().u8(64), 256 - 5);
    EXPECT_EQ(shown(62), -5);

    block().setU8(51, 3);  // "Change Setups" reads 1 only for a byte of 1
    ASSERT_TRUE(mm::APL_Master(block()));
    EXPECT_EQ(shown(49), 0);
    EXPECT_EQ(block().u8(51), 3);
}

// A value outside the row's range: refused once from the control's edit path, held once on the
// chooser's path; either way the range is checked once.
TEST_F(MasterValueOnce, AnOutOfRangeValueIsCheckedOnceAndRefusedOrHeld) {
    const parameter_store::ParameterStore::Counts before = counts();
    const platform::ByteBuffer bytesBefore = block();
    EXPECT_FALSE(mm::MST_ValueChanged(45, 11));  // "Velocity Map" 1..10
    EXPECT_EQ(counts().checked - before.checked, 1U);
    EXPECT_EQ(counts().written, before.written);
    EXPECT_EQ(block(), bytesBefore);
    EXPECT_TRUE(pages.seen.empty());
    EXPECT_TRUE(sent.messages.empty());

    ASSERT_TRUE(MasterDispatch::ApplyMasterValue(45, 11));
    EXPECT_EQ(counts().checked - before.checked, 2U);
    EXPECT_EQ(shown(45), 10);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1U);
}

// Before a master is in edit (or while its block is too short for the place) the store keeps the
// value in its cell of MST_PAR: checked, written, redrawn and sent once like any other edit, and
// read from the block's bytes once a master with a block that reaches them is in edit.
TEST_F(MasterValueOnce, AValueWithoutItsBlockIsKeptByTheStoreUntilTheBlockComes) {
    for (const bool shortBlock : {false, true}) {
        SCOPED_TRACE(shortBlock);
        MasterClass waiting;
        waiting.DAT_M = platform::ByteBuffer(10);
        editState().ZR5MASTER = shortBlock ? &waiting : nullptr;
        pages.seen.clear();
        sent.messages.clear();
        const parameter_store::ParameterStore::Counts before = counts();

        mm::masterControl(45)->PutValue(0, 0, 7);  // "Velocity Map" at byte 47

        EXPECT_EQ(counts().checked - before.checked, 1U);
        EXPECT_EQ(counts().written - before.written, 1U);
        EXPECT_EQ(shown(45), 7);
        EXPECT_EQ(parameter_store::parameterStore().value(master_store::keyOf(45)), 7);
        EXPECT_EQ(pages.seen, std::vector<std::string>{"midi 45"});
        EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1U);
        EXPECT_FALSE(mm::MST_ValueChanged(45, 11)) << "the range is the row's here too";
        EXPECT_EQ(shown(45), 7);

        editState().ZR5MASTER = master.get();
        block().setU8(47, 3);
        EXPECT_EQ(shown(45), 3) << "the block's bytes once it is here";
    }
}

// A window hears the store's change of the values it shows, and only while its subscription lives:
// the Master Settings window alone draws a table value and no MIDI value, and a window whose
// subscription ended draws nothing and is no longer open.
TEST_F(MasterValueOnce, AWindowHearsTheValuesItShowsWhileItIsOpen) {
    midi.reset();
    EXPECT_FALSE(mm::isOpen<mm::MasterMidView>());
    EXPECT_TRUE(mm::isOpen<mm::MasterTabView>());
    ASSERT_TRUE(mm::MST_ValueChanged(45, 4));
    ASSERT_TRUE(mm::MST_ValueChanged(4, 7));
    EXPECT_EQ(pages.seen, std::vector<std::string>{"tab 4"});

    table.reset();
    pages.seen.clear();
    EXPECT_FALSE(mm::isOpen<mm::MasterTabView>());
    ASSERT_TRUE(mm::MST_ValueChanged(4, 8));
    EXPECT_TRUE(pages.seen.empty());
}

// Switching General MIDI from its field: its steps (here the browser's organisation) run once the
// value is stored, before the instrument is sent the switch.
TEST_F(MasterValueOnce, GeneralMidiStepsRunBeforeTheSwitchIsSent) {
    struct Steps final : mm::GeneralMidiSteps {
        const std::vector<platform::ByteBuffer>* sent = nullptr;
        std::vector<std::size_t> sentAtOrganisation;
        void Change_Mode(int) override {}
        bool IsOpen(mm::GeneralMidiClosed) const override { return false; }
        void Close(mm::GeneralMidiClosed) override {}
        void BOrgClick(int) override { sentAtOrganisation.push_back(sent->size()); }
    } steps;
    steps.sent = &sent.messages;
    mm::installGeneralMidiSteps(&steps);
    editState().ZR5_Mode = 0;

    ASSERT_TRUE(mm::MST_ValueChanged(mp::kGeneralMidi, 1));
    mm::installGeneralMidiSteps(nullptr);

    EXPECT_EQ(steps.sentAtOrganisation, std::vector<std::size_t>{0}) << "once, before anything went out";
    EXPECT_EQ(shown(mp::kGeneralMidi), 1);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1U);
}

}  // namespace
}  // namespace master_value_once_test
