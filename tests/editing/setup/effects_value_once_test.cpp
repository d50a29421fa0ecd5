// A setup effects value edited from its control lives in one place (the setup's effects block), is
// range-checked once (by the parameter store), redrawn by one route (the hub change the effect
// windows follow) and sent once, or gathered into the send of the whole block for an EQ field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/setup_pages_fixture.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_effect_description.h"
#include "model/setup/setup_in_edit.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace effects_value_once_test {

namespace fx = setup_effects;
using New_SetupModule::controlAt;
using New_SetupModule::SetupValue;
using SetupPageRefresh::Panel;

class EffectsValueOnce : public setup_pages_fixture::SetupPagesTest {
protected:
    EffectsValueOnce() : SetupPagesTest(2) {}
    static platform::ByteBuffer& effects() { return editState().ZR5SET.DAT_F.write(test_seam::key); }
    static parameter_store::ParameterStore::Counts counts() { return parameter_store::parameterStore().counts(); }
    long redraws(Panel panel, int n) const {
        return std::count(pages.redrawn.begin(), pages.redrawn.end(), std::make_pair(panel, n));
    }
};

// An EQ gain (a signed pair at 190), channel 1's aux 1 send level (a level pair at 34) and the
// aux 1 override's chain (a word at 162), each edited from its control.
TEST_F(EffectsValueOnce, AnEditFromTheControlIsStoredCheckedRedrawnAndSentOnce) {
    const struct {
        int number, value;
        std::size_t at;
        std::vector<int> bytes;
        Panel panel;
        std::vector<test_support::SentNrpn> sent;
    } kCases[] = {
        {2191, -5, 190, {0xFF, 0xFB}, Panel::Eq, {}},  // gathered into the block's send
        {3300, 100, 34, {0, 100}, Panel::AuxEffects, {setup_test::nrpn(6, 0, 1, 0, 2, 100)}},
        {fx::kAux1Chain, 440, 162, {1, 184}, Panel::AuxEffects, {setup_test::nrpn(6, 0, 0, 0, 0, 440)}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        pages.redrawn.clear();
        (void)takeNrpn();
        const parameter_store::ParameterStore::Counts before = counts();

        controlAt(c.number).PutValue(0, 0, c.value);

        EXPECT_EQ(counts().checked - before.checked, 1U) << "range-checked once";
        EXPECT_EQ(counts().written - before.written, 1U) << "written once";
        for (std::size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(effects().u8(c.at + i), c.bytes[i]) << i;
        EXPECT_EQ(SetupValue(0, c.number), c.value);
        EXPECT_EQ(redraws(c.panel, c.number), 1) << "redrawn by one route";
        EXPECT_EQ(takeNrpn(), c.sent) << "sent once";
    }
}

// An allocation, which the instrument makes of two bytes, has no bound value: its edit from its
// cell is written into the first byte, redrawn once on its cell (the page refresh adds no second
// redraw) and sent once under the channel's address.
TEST_F(EffectsValueOnce, AnAllocationEditIsRedrawnOnceOnItsCellAndSentOnce) {
    constexpr int kChannel5 = 3004;
    effects().setU8(2 + 4, 0);
    effects().setU8(2 + 4 + fx::kAllocationSecondPart, 0);
    pages.redrawn.clear();
    (void)takeNrpn();

    controlAt(kChannel5).PutValue(0, 0, 1);

    EXPECT_EQ(effects().u8(2 + 4), 1);
    EXPECT_EQ(SetupValue(0, kChannel5), 1);
    EXPECT_EQ(pages.redrawn, (std::vector<std::pair<Panel, int>>{{Panel::Allocation, kChannel5}}))
        << "redrawn by one route";
    EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{setup_test::nrpn(6, 0, 1, 4, 0, 1)}) << "sent once";
}

// No second copy can disagree: bytes changed under the setup values are what STP_PAR reads, and a
// write through STP_PAR is a write of the bytes. An allocation, whose value the instrument makes of
// two bytes, stays a value of its own.
TEST_F(EffectsValueOnce, TheBytesAreTheOneCopy) {
    effects().setU8(34, 0);
    effects().setU8(35, 77);
    EXPECT_EQ(SetupValue(0, 3300), 77);
    test_support::setupSeed(0, 3300) = -1;
    EXPECT_EQ(effects().u8(34), 255);
    EXPECT_EQ(effects().u8(35), 255);

    test_support::setupSeed(0, 3000) = 1;
    effects().setU8(2, 0);
    EXPECT_EQ(SetupValue(0, 3000), 1);
}

// A value outside the row's range: refused once from the control's edit path, held once on the
// command path; either way the range is checked once.
TEST_F(EffectsValueOnce, AnOutOfRangeValueIsCheckedOnceAndRefusedOrHeld) {
    const parameter_store::ParameterStore::Counts before = counts();
    const platform::ByteBuffer bytesBefore = effects();
    EXPECT_FALSE(SetupInEditDispatch::EditSetupEffectValue(34, 121));  // a setup send level -1..120
    EXPECT_EQ(counts().checked - before.checked, 1U);
    EXPECT_EQ(counts().written, before.written);
    EXPECT_EQ(effects(), bytesBefore);
    EXPECT_TRUE(pages.redrawn.empty());
    EXPECT_TRUE(takeNrpn().empty());

    ASSERT_TRUE(SetupInEditDispatch::ApplySetupEffectValue(34, 127));
    EXPECT_EQ(counts().checked - before.checked, 2U);
    EXPECT_EQ(SetupValue(0, 3300), 120);
    EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{setup_test::nrpn(6, 0, 1, 0, 2, 120)});
}

}  // namespace effects_value_once_test
