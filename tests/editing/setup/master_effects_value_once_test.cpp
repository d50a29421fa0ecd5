// A master effects value edited from its control lives in one place (the master's effects block),
// is range-checked once (by the parameter store), redrawn by one route (the hub change the master
// redraw follows) and sent once.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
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
#include "params/parameter_state.h"
#include "params/tables/value_tables/master/master_parameter_table.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "support/sent_midi.h"
#include "support/sent_nrpn.h"
#include "support/write_seam.h"

namespace master_effects_value_once_test {
namespace {

namespace mm = New_MasterModule;

// The master EQ and effects windows, open, recording what they are asked to redraw.
struct PagesSeen final : mm::MasterEqCompView, mm::MasterFxView {
    std::vector<std::string> seen;
    void PanelSetValueM(int n) override { seen.push_back("eq " + std::to_string(n)); }
    void UpdateMe() override {}
    void Par_SetValueM(int n) override { seen.push_back("fx " + std::to_string(n)); }
    void Par_SetVisibleM(int n, bool) override { seen.push_back("shown " + std::to_string(n)); }
    void AllocationSetValueM(int n) override { seen.push_back("allocation " + std::to_string(n)); }
    void UpdateAFX() override {}
};

class MasterEffectsValueOnce : public ::testing::Test {
protected:
    void SetUp() override {
        mm::Initialize_MSTPAR();
        mm::InstallMasterPageHandlers();
        master.Constructor();
        editState().ZR5MASTER = &master;
        editState().offline = true;  // on line
        eq = mm::Listen(static_cast<mm::MasterEqCompView&>(pages));
        fx = mm::Listen(static_cast<mm::MasterFxView&>(pages));
        sent.messages.clear();
    }
    void TearDown() override {
        fx.reset();
        eq.reset();
        mm::RemoveMasterPageHandlers();
        editState().ZR5MASTER = nullptr;
        editState().offline = false;
    }
    static parameter_store::ParameterStore::Counts counts() { return parameter_store::parameterStore().counts(); }
    static std::int64_t shown(int n) { return parameterState().MST_PAR[static_cast<std::size_t>(n)]; }
    static std::optional<int> stored(int n) {
        return parameter_store::parameterStore().value(effect_block_values::master().keyOf(n));
    }
    // Counts the store's announcements of master effects values.
    Subscription countAnnounced(int& count) {
        return changeHub().subscribe({Subject::MasterEffectValue}, [&count](const Change&) { ++count; });
    }
    platform::ByteBuffer& block() { return master.DAT_F.write(test_seam::key); }

    test_support::SentMidi sent;
    MasterClass master;
    PagesSeen pages;
    Subscription eq;
    Subscription fx;
};

// An EQ gain (a signed pair at 191), channel 1's aux 1 send level (a level pair at 34) and the
// aux 1 override's chain (a word at 162), each edited from its control.
TEST_F(MasterEffectsValueOnce, AnEditFromTheControlIsStoredCheckedRedrawnAndSentOnce) {
    const struct {
        int number, value;
        std::size_t at;
        std::vector<int> bytes;
        const char* redrawn;
        std::vector<int> address;
    } kCases[] = {
        {191, -5, 190, {0xFF, 0xFB}, "eq 191", {3, 0, 4}},
        {3300, 100, 34, {0, 100}, "fx 3300", {1, 0, 2}},
        {3162, 440, 162, {1, 184}, "fx 3162", {0, 0, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        pages.seen.clear();
        sent.messages.clear();
        protocolState().NRPN_1 = 0;  // the message carries its whole address
        const parameter_store::ParameterStore::Counts before = counts();

        mm::masterControl(c.number)->PutValue(0, 0, c.value);

        EXPECT_EQ(counts().checked - before.checked, 1U) << "range-checked once";
        EXPECT_EQ(counts().written - before.written, 1U) << "written once";
        for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(block().u8(c.at + i), c.bytes[i]) << i;
        EXPECT_EQ(shown(c.number), c.value);
        EXPECT_EQ(pages.seen, std::vector<std::string>{c.redrawn}) << "redrawn by one route";
        const std::vector<test_support::SentNrpn> nrpn = test_support::readNrpn(sent.messages);
        ASSERT_EQ(nrpn.size(), 1U) << "sent once";
        EXPECT_EQ(nrpn[0].object, 15);
        EXPECT_EQ((std::vector<int>{nrpn[0].first, nrpn[0].second, nrpn[0].third}), c.address);
        EXPECT_EQ(nrpn[0].value(), c.value);
    }
}

// No second copy can disagree: bytes changed under MST_PAR are what it reads, a write through it is
// a write of the bytes, and decoding the master's own effects block leaves its bytes as the
// instrument sent them. An allocation, whose value the instrument makes of two bytes, stays a value
// of its own.
TEST_F(MasterEffectsValueOnce, TheBytesAreTheOneCopy) {
    block().setU8(34, 0);
    block().setU8(35, 77);
    EXPECT_EQ(shown(3300), 77);
    New_MasterModule::MasterValueWrites::put(test_seam::key, 3300, -1);
    EXPECT_EQ(block().u8(34), 255);
    EXPECT_EQ(block().u8(35), 255);

    block().setU8(190, 7);  // any byte but 0 makes the gain negative
    block().setU8(191, 250);
    ASSERT_TRUE(mm::APL_MasterEQCOMP(block()));
    EXPECT_EQ(shown(191), 250 - 256);
    EXPECT_EQ(block().u8(190), 7);

    New_MasterModule::MasterValueWrites::put(test_seam::key, 3000, 1);
    block().setU8(2, 0);
    EXPECT_EQ(shown(3000), 1);
}

// A value outside the row's range: refused once from the control's edit path, held once on the
// dispatch's apply path; either way the range is checked once.
TEST_F(MasterEffectsValueOnce, AnOutOfRangeValueIsCheckedOnceAndRefusedOrHeld) {
    const parameter_store::ParameterStore::Counts before = counts();
    const platform::ByteBuffer bytesBefore = block();
    EXPECT_FALSE(MasterDispatch::EditMasterEffectValue(191, 49));  // EQ gain -127..48
    EXPECT_EQ(counts().checked - before.checked, 1U);
    EXPECT_EQ(counts().written, before.written);
    EXPECT_EQ(block(), bytesBefore);
    EXPECT_TRUE(pages.seen.empty());
    EXPECT_TRUE(sent.messages.empty());

    ASSERT_TRUE(MasterDispatch::ApplyMasterEffectValue(master, 191, 60));
    EXPECT_EQ(counts().checked - before.checked, 2U);
    EXPECT_EQ(shown(191), 48);
    EXPECT_EQ(test_support::readNrpn(sent.messages).size(), 1U);
}

// An allocation edited from its control: checked, kept, announced, redrawn and sent once; it reads
// back as the flag the edit gave (the block's flag byte is written, its second byte left as the
// instrument had it), the effects section is asked for again, and decoding it gives the value the
// instrument makes of the two bytes.
TEST_F(MasterEffectsValueOnce, AnAllocationReadsBackAsEditedUntilItsBlockIsDecoded) {
    block().setU8(7 + 16, 1);  // channel 6's second byte
    int announced = 0;
    const Subscription heard = countAnnounced(announced);
    const parameter_store::ParameterStore::Counts before = counts();

    mm::masterControl(3005)->PutValue(0, 0, 1);

    EXPECT_EQ(counts().checked - before.checked, 1U);
    EXPECT_EQ(counts().written - before.written, 1U);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(block().u8(7), 1);
    EXPECT_EQ(block().u8(7 + 16), 1);
    EXPECT_EQ(stored(3005), 1);
    EXPECT_EQ(shown(3005), 1);
    EXPECT_EQ(pages.seen, std::vector<std::string>{"allocation 3005"});
    const std::vector<test_support::SentNrpn> nrpn = test_support::readNrpn(sent.messages);
    ASSERT_EQ(nrpn.size(), 1U);
    EXPECT_EQ((std::vector<int>{nrpn[0].object, nrpn[0].first, nrpn[0].second, nrpn[0].third, nrpn[0].value()}),
              (std::vector<int>{15, 1, 5, 0, 1}));
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages.back().u8(0), 0xF0) << "the effects section asked for after the value";

    ASSERT_TRUE(mm::APL_MasterEQCOMP(block()));
    EXPECT_EQ(stored(3005), 2);
    EXPECT_EQ(block().u8(7), 1) << "decoding leaves the bytes as they were";

    const parameter_store::ParameterStore::Counts atRefusal = counts();
    EXPECT_FALSE(mm::MST_ValueChanged(3005, 2)) << "an edit is held to the flag's 0..1";
    EXPECT_EQ(counts().checked - atRefusal.checked, 1U);
    EXPECT_EQ(counts().written, atRefusal.written);
    EXPECT_EQ(stored(3005), 2);
}

// Before a master is in edit (or while its effects block is too short) the store keeps an effects
// value in its cell of MST_PAR: checked, kept, announced, redrawn and sent once like any other
// edit, refused out of its row's range; once a whole block is in edit a bound value is read from its
// bytes, and an allocation from its cell until the block is decoded.
TEST_F(MasterEffectsValueOnce, AValueWithoutItsBlockIsKeptByTheStoreUntilTheBlockComes) {
    const struct {
        int number, value, outOfRange;
        const char* redrawn;
        std::vector<int> address;
    } kCases[] = {
        {3300, 90, 128, "fx 3300", {1, 0, 2}},
        {3005, 1, 2, "allocation 3005", {1, 5, 0}},
    };
    for (const bool shortBlock : {false, true}) {
        MasterClass waiting;
        waiting.DAT_F.write(test_seam::key) = platform::ByteBuffer(10);
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::to_string(c.number) + (shortBlock ? " short block" : " no master"));
            editState().ZR5MASTER = shortBlock ? &waiting : nullptr;
            pages.seen.clear();
            sent.messages.clear();
            protocolState().NRPN_1 = 0;
            int announced = 0;
            const Subscription heard = countAnnounced(announced);
            const parameter_store::ParameterStore::Counts before = counts();

            mm::masterControl(c.number)->PutValue(0, 0, c.value);

            EXPECT_EQ(counts().checked - before.checked, 1U);
            EXPECT_EQ(counts().written - before.written, 1U);
            EXPECT_EQ(announced, 1);
            EXPECT_EQ(stored(c.number), c.value);
            EXPECT_EQ(shown(c.number), c.value);
            EXPECT_EQ(pages.seen, std::vector<std::string>{c.redrawn});
            const std::vector<test_support::SentNrpn> nrpn = test_support::readNrpn(sent.messages);
            ASSERT_EQ(nrpn.size(), 1U) << "sent once";
            EXPECT_EQ((std::vector<int>{nrpn[0].first, nrpn[0].second, nrpn[0].third}), c.address);
            EXPECT_EQ(nrpn[0].value(), c.value);
            EXPECT_EQ(waiting.DAT_F, platform::ByteBuffer(10)) << "a short block is not written";

            EXPECT_FALSE(mm::MST_ValueChanged(c.number, c.outOfRange));
            EXPECT_EQ(stored(c.number), c.value);
        }
        editState().ZR5MASTER = &master;
        block().setU8(34, 0);
        block().setU8(35, 50);
        block().setU8(7, 0);
        EXPECT_EQ(stored(3300), 50) << "the block's bytes once it is here";
        EXPECT_EQ(stored(3005), 1) << "kept until the block is decoded";
        ASSERT_TRUE(mm::APL_MasterEQCOMP(block()));
        EXPECT_EQ(stored(3005), 0);
    }
}

}  // namespace
}  // namespace master_effects_value_once_test
