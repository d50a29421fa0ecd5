// A setup base value edited from its control lives in one place (the setup's base block), is
// range-checked once (by the parameter store) and sent once; a cut-off base block loses none of the
// values. The common page's one redraw of it is counted on the real page
// (tests/editors/setup/setup_common_page_test.cpp).
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "editing/setup/base/setup_display.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/setup_pages_fixture.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/parameter_store.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/byte_literals.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace base_value_once_test {

namespace sp = setup_parameters;
using New_SetupModule::controlAt;
using New_SetupModule::SetupValue;

class BaseValueOnce : public setup_pages_fixture::SetupPagesTest {
protected:
    BaseValueOnce() : SetupPagesTest(2) {}
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    static platform::ByteBuffer& base() { return setup().DAT_B.write(test_seam::key); }
    static parameter_store::ParameterStore::Counts counts() { return parameter_store::parameterStore().counts(); }
    static test_support::SentNrpn baseNrpn(int n, int value) {
        const sp::Address& a = sp::at(n).address;
        return setup_test::nrpn(4, 0, a.s, a.i, a.p, value);
    }
    static std::size_t byteOf(int n) { return static_cast<std::size_t>(sp::at(n).block.byte); }
    static constexpr auto kWhole = static_cast<std::size_t>(sp::kBaseValuesLength);
};

// Center of section 1 (byte 5), Mutes (byte 16) and the AUX FX Channel (byte 23), each edited from
// its control.
TEST_F(BaseValueOnce, AnEditFromTheControlIsStoredCheckedAndSentOnce) {
    const struct {
        int number, value;
    } kCases[] = {{1005, 64}, {1016, 1}, {sp::kAuxFxChannel, 7}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        (void)takeNrpn();
        const parameter_store::ParameterStore::Counts before = counts();

        controlAt(c.number).PutValue(0, 0, c.value);

        EXPECT_EQ(counts().checked - before.checked, 1U) << "range-checked once";
        EXPECT_EQ(counts().written - before.written, 1U) << "written once";
        EXPECT_EQ(base().u8(byteOf(c.number)), c.value) << "the base block holds the value";
        EXPECT_EQ(SetupValue(0, c.number), c.value);
        EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{baseNrpn(c.number, c.value)}) << "sent once";
    }
}

// No second copy can disagree: bytes changed under the setup values are what STP_PAR reads, and a
// write through STP_PAR is a write of the bytes. Arp Sync, which a base read leaves alone, stays a
// value of its own.
TEST_F(BaseValueOnce, TheBytesAreTheOneCopy) {
    base().setU8(byteOf(1005), 33);
    EXPECT_EQ(SetupValue(0, 1005), 33);
    test_support::setupSeed(0, 1005) = 12;
    EXPECT_EQ(base().u8(byteOf(1005)), 12);

    test_support::setupSeed(0, sp::kArpSync) = 1;
    base().setU8(byteOf(sp::kArpSync), 0);
    EXPECT_EQ(SetupValue(0, sp::kArpSync), 1);
}

// A value outside the row's range: refused once from the control's edit path, held once on the
// command path; either way the range is checked once.
TEST_F(BaseValueOnce, AnOutOfRangeValueIsCheckedOnceAndRefusedOrHeld) {
    const parameter_store::ParameterStore::Counts before = counts();
    const platform::ByteBuffer bytesBefore = base();
    EXPECT_FALSE(SetupInEditDispatch::EditBaseValue(5, 128));  // Center 0..127
    EXPECT_EQ(counts().checked - before.checked, 1U);
    EXPECT_EQ(counts().written, before.written);
    EXPECT_EQ(base(), bytesBefore);
    EXPECT_TRUE(pages.redrawn.empty());
    EXPECT_TRUE(takeNrpn().empty());

    ASSERT_TRUE(SetupInEditDispatch::ApplySetupBaseValue(5, 200));
    EXPECT_EQ(counts().checked - before.checked, 2U);
    EXPECT_EQ(SetupValue(0, 1005), 127);
    EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{baseNrpn(1005, 127)});
}

// A cut-off block in the base's place is held as it came, and the values stay in the whole block it
// replaced, edits included, until a whole block comes; an emptied setup holds none, and an edit is
// then kept and sent as before any base.
TEST_F(BaseValueOnce, ACutOffBlockKeepsTheValuesInTheLastWholeOne) {
    controlAt(1005).PutValue(0, 0, 40);
    setup().DAT_B.write(test_seam::key) = test_support::repeated(kWhole - 1, 1);
    EXPECT_EQ(base().size(), kWhole - 1);
    EXPECT_EQ(SetupValue(0, 1005), 40);
    EXPECT_TRUE(setup().PackBase().empty()) << "a cut-off block is not packed";
    controlAt(1016).PutValue(0, 0, 1);
    EXPECT_EQ(SetupValue(0, 1016), 1);
    EXPECT_EQ(base().u8(byteOf(1016)), 1) << "the cut-off block is not written";

    setup().DAT_B.write(test_seam::key) = test_support::repeated(kWhole, 2);
    EXPECT_EQ(SetupValue(0, 1005), 2);
    EXPECT_EQ(SetupValue(0, 1016), 2);

    setup().Constructor(test_seam::key);
    (void)takeNrpn();
    ASSERT_TRUE(SetupInEditDispatch::ApplySetupBaseValue(5, 9));
    EXPECT_EQ(SetupValue(0, 1005), 9);
    EXPECT_TRUE(base().empty());
    EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{baseNrpn(1005, 9)});
}

// A base value the block gives no value of (Arp Sync), and any base value before a base block has
// come, is checked, kept, announced and sent once, through the store.
TEST_F(BaseValueOnce, AValueWithoutItsByteIsKeptThroughTheStore) {
    std::vector<int> heard;
    const Subscription listening = changeHub().subscribe({Subject::SetupInEditBaseValue},
                                                         [&heard](const Change& c) { heard.push_back(c.parameter); });
    const struct {
        bool emptied;
        int number, value;
    } kCases[] = {{false, sp::kArpSync, 1}, {true, 1005, 9}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        if (c.emptied) setup().Constructor(test_seam::key);
        heard.clear();
        (void)takeNrpn();
        const parameter_store::ParameterStore::Counts before = counts();

        controlAt(c.number).PutValue(0, 0, c.value);

        EXPECT_EQ(counts().checked - before.checked, 1U);
        EXPECT_EQ(counts().written - before.written, 1U);
        EXPECT_EQ(SetupValue(0, c.number), c.value);
        EXPECT_EQ(heard, std::vector<int>{c.number - sp::kFirstBaseNumber});
        EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{baseNrpn(c.number, c.value)});
    }
}

// A base block that arrives is announced and sends nothing; its values are read from it.
TEST_F(BaseValueOnce, AReceivedBaseIsAnnouncedAndNotSent) {
    SetupDisplay::Install();
    int announced = 0;
    const Subscription heard = changeHub().subscribe({Subject::SetupInEditBase}, [&](const Change&) { ++announced; });
    const parameter_store::ParameterStore::Counts before = counts();
    platform::ByteBuffer arrived = base();
    arrived.setU8(byteOf(1005), 70);
    ASSERT_TRUE(setup().Set_Base(test_seam::key, "S", arrived));
    setup().Display_Base();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(SetupValue(0, 1005), 70);
    EXPECT_EQ(counts().checked, before.checked);
    EXPECT_TRUE(takeNrpn().empty());
    SetupDisplay::Remove();
}

}  // namespace base_value_once_test
