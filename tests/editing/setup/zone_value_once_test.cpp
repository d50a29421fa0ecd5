// A zone value edited from its control lives in one place (the zone's block), is range-checked once
// (by the parameter store) and sent once. The real zone page's one redraw of it is counted with the
// page (tests/editors/setup/setup_zone_page_test.cpp).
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
#include "editing/setup/zone/zone_key_triggers.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"
#include "support/setup_value_seed.h"
#include "support/write_seam.h"

namespace zone_value_once_test {

namespace sp = setup_parameters;
using New_SetupModule::controlAt;
using New_SetupModule::SetupValue;

constexpr int kZone = 1;

class ZoneValueOnce : public setup_pages_fixture::SetupPagesTest {
protected:
    ZoneValueOnce() : SetupPagesTest(3) {}
    void SetUp() override {
        SetupPagesTest::SetUp();
        editState().CUR_Zone = kZone;
    }
    static ZR5SetupClass& setup() { return editState().ZR5SET; }
    static platform::ByteBuffer& block() { return setup().DAT_Z.write(test_seam::key)[static_cast<std::size_t>(kZone)]; }
    static parameter_store::ParameterStore::Counts counts() { return parameter_store::parameterStore().counts(); }
    // The values zone `zone`'s parameter `n` was announced with.
    static Subscription heardOf(int zone, int n, std::vector<int>& heard) {
        return changeHub().subscribe({Subject::SetupInEditZoneValue, kAny, zone, n},
                                     [&heard](const Change& c) { heard.push_back(c.value); });
    }
};

// Key Zone Low (byte 18), Transpose (a signed word at 21) and Entry Vol (a signed byte at 27), each
// edited from its control.
TEST_F(ZoneValueOnce, AnEditFromTheControlIsStoredCheckedAndSentOnce) {
    const struct {
        int parameter, value;
    } kCases[] = {{sp::kKeyZoneLow, 40}, {21, -3}, {26, -1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.parameter);
        (void)takeNrpn();
        const parameter_store::ParameterStore::Counts before = counts();
        const platform::ByteBuffer bytesBefore = block();

        controlAt(c.parameter).PutValue(0, kZone, c.value);

        EXPECT_EQ(counts().checked - before.checked, 1U) << "range-checked once";
        EXPECT_EQ(counts().written - before.written, 1U) << "written once";
        EXPECT_NE(block(), bytesBefore) << "the zone's block holds the value";
        EXPECT_EQ(setup().ZoneValue(kZone, c.parameter), c.value);
        EXPECT_EQ(SetupValue(kZone, c.parameter), c.value);
        EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{zoneNrpn(kZone, c.parameter, c.value)})
            << "sent once";
    }
}

// The edits of the controllers, switches, arpeggiator and riff reach the zone's block, which a
// saved, copied or sent-back setup carries: controller 3's Scale (a signed word at 39 + 2 x 21 + 10),
// switch 2's On Control, the arpeggiator's Velocity and the riff's Trigger Low behind the pads, and
// the riff's start bar (in its tick position).
TEST_F(ZoneValueOnce, EveryPlacedGroupsEditLandsInTheZoneBlock) {
    const struct {
        int parameter, value;
    } kCases[] = {{sp::controllerControl(2, 2), -250}, {sp::switchControl(1, 0), 7}, {1046, 5}, {266, 30}, {250, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.parameter);
        const platform::ByteBuffer before = block();
        controlAt(c.parameter).PutValue(0, kZone, c.value);
        EXPECT_NE(block(), before);
        EXPECT_EQ(setup().ZoneValue(kZone, c.parameter), c.value);
        EXPECT_EQ(SetupValue(kZone, c.parameter), c.value);
    }
    EXPECT_EQ(block().s16(39 + 2 * 21 + 10), -250);
}

// No second copy can disagree: bytes changed under the setup values are what STP_PAR and the control
// read.
TEST_F(ZoneValueOnce, TheBytesAreTheOneCopy) {
    controlAt(sp::kKeyZoneLow).PutValue(0, kZone, 40);
    block().setU8(sp::zoneByte(sp::kKeyZoneLow), 55);
    EXPECT_EQ(SetupValue(kZone, sp::kKeyZoneLow), 55);
    EXPECT_EQ(static_cast<int>(tablesState().STP_PAR(kZone, sp::kKeyZoneLow)), 55);
    // A write through STP_PAR is a write of the bytes.
    test_support::setupSeed(kZone, sp::kKeyZoneLow) = 12;
    EXPECT_EQ(block().u8(sp::zoneByte(sp::kKeyZoneLow)), 12);
}

// A value outside the row's range: refused once from the control's edit path, held once on the
// command path (ApplySetupZoneValue); either way the range is checked once.
TEST_F(ZoneValueOnce, AnOutOfRangeValueIsCheckedOnceAndRefusedOrHeld) {
    const parameter_store::ParameterStore::Counts before = counts();
    const platform::ByteBuffer bytesBefore = block();
    EXPECT_FALSE(SetupInEditDispatch::EditZoneValue(kZone, sp::kChannel, 17));
    EXPECT_EQ(counts().checked - before.checked, 1U);
    EXPECT_EQ(counts().written, before.written);
    EXPECT_EQ(block(), bytesBefore);
    EXPECT_TRUE(pages.redrawn.empty());
    EXPECT_TRUE(takeNrpn().empty());

    ASSERT_TRUE(SetupInEditDispatch::ApplySetupZoneValue(kZone, sp::kChannel, 17));
    EXPECT_EQ(counts().checked - before.checked, 2U);
    EXPECT_EQ(SetupValue(kZone, sp::kChannel), 16);
    EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{zoneNrpn(kZone, sp::kChannel, 16)});
}

// A zone block that arrives announces the zone and sends nothing; its values are read from it.
TEST_F(ZoneValueOnce, AReceivedZoneIsAnnouncedAndNotSent) {
    SetupDisplay::Install();
    std::vector<int> zones;
    const Subscription heard =
        changeHub().subscribe({Subject::SetupInEditZone}, [&](const Change& c) { zones.push_back(c.layer); });
    const parameter_store::ParameterStore::Counts before = counts();
    platform::ByteBuffer arrived = block();
    arrived.setU8(sp::zoneByte(sp::kKeyZoneLow), 70);
    ASSERT_TRUE(setup().Set_Zone(test_seam::key, kZone, arrived).ok());
    setup().Display_Zone(kZone);
    EXPECT_EQ(zones, std::vector<int>{kZone});
    EXPECT_EQ(SetupValue(kZone, sp::kKeyZoneLow), 70);
    EXPECT_EQ(counts().checked, before.checked);
    EXPECT_TRUE(takeNrpn().empty());
    SetupDisplay::Remove();
}

// A zone whose block has not come keeps an edit of a value the block will hold: checked, kept,
// announced and sent once, through the store; the block, when it comes, says the value.
TEST_F(ZoneValueOnce, AValueBeforeItsBlockIsKeptUntilTheBlockComes) {
    constexpr int kEmpty = 5;
    ASSERT_TRUE(setup().DAT_Z[kEmpty].empty());
    std::vector<int> heard;
    const Subscription listening = heardOf(kEmpty, sp::kKeyZoneLow, heard);
    (void)takeNrpn();
    const parameter_store::ParameterStore::Counts before = counts();

    EXPECT_FALSE(SetupInEditDispatch::EditZoneValue(kEmpty, sp::kKeyZoneLow, 128)) << "refused from a control";
    ASSERT_TRUE(SetupInEditDispatch::EditZoneValue(kEmpty, sp::kKeyZoneLow, 40));

    EXPECT_EQ(counts().checked - before.checked, 2U);
    EXPECT_EQ(counts().written - before.written, 1U);
    EXPECT_EQ(SetupValue(kEmpty, sp::kKeyZoneLow), 40);
    EXPECT_EQ(heard, std::vector<int>{40});
    EXPECT_EQ(takeNrpn(), std::vector<test_support::SentNrpn>{zoneNrpn(kEmpty, sp::kKeyZoneLow, 40)});

    platform::ByteBuffer arrived = block();
    arrived.setU8(sp::zoneByte(sp::kKeyZoneLow), 70);
    ASSERT_TRUE(setup().Set_Zone(test_seam::key, kEmpty, arrived).ok());
    EXPECT_EQ(SetupValue(kEmpty, sp::kKeyZoneLow), 70);
}

// A key trigger's destination or value is checked, kept, announced and sent once by the store; one
// outside its range is refused with nothing kept, announced or sent.
TEST_F(ZoneValueOnce, AKeyTriggerEditGoesThroughTheStore) {
    using namespace New_SetupModule;
    constexpr int kKey = 60;
    const struct {
        bool destination;
        int value;
        bool taken;
    } kCases[] = {{true, 177, true}, {true, -1, true}, {true, 178, false}, {false, 127, true}, {false, -1, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        const int n = (c.destination ? kKeyTriggerDestinations : kKeyTriggerValues) + kKey;
        const int kept = SetupValue(kZone, n);
        std::vector<int> heard;
        const Subscription listening = heardOf(kZone, n, heard);
        (void)takeNrpn();
        editState().SetupHasChanged = 0;
        const parameter_store::ParameterStore::Counts before = counts();

        const bool taken = c.destination ? ZoneKeyTriggers::SetDestination(kZone, kKey, c.value)
                                         : ZoneKeyTriggers::SetValue(kZone, kKey, c.value);

        ASSERT_EQ(taken, c.taken);
        EXPECT_EQ(counts().checked - before.checked, 1U);
        EXPECT_EQ(counts().written - before.written, c.taken ? 1U : 0U);
        EXPECT_EQ(SetupValue(kZone, n), c.taken ? c.value : kept);
        EXPECT_EQ(heard, c.taken ? std::vector<int>{c.value} : std::vector<int>{});
        EXPECT_EQ(editState().SetupHasChanged, c.taken ? 1 : 0);
        const int part = c.destination ? kKeyTriggerDestinationPart : kKeyTriggerValuePart;
        EXPECT_EQ(takeNrpn(), c.taken ? std::vector<test_support::SentNrpn>{setup_test::nrpn(
                                            kKeyTriggerObject, kZone, kKeyTriggerAddress, kKey, part, c.value)}
                                      : std::vector<test_support::SentNrpn>{});
    }
}

}  // namespace zone_value_once_test
