// The zone values' ranges and membership come from the descriptions alone: the zone rows, the drum
// pad slot rows and the key triggers. However the setup controls stand (not yet built, built, or
// with every range and group changed), the store answers the same for every zone key, and a zone
// row's key has its row's range.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "model/parameters/parameter_facts.h"
#include "model/setup/drum_pad_description.h"
#include "model/setup/setup_parameter_description.h"
#include "params/setup_table_fixture.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"
#include "support/write_seam.h"

namespace {

namespace sp = setup_parameters;
namespace dp = drum_pads;
using parameter_facts::Range;

constexpr Range kAsGiven{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// Every number a zone key may carry: the control table's, and the key triggers'.
constexpr int kLastZoneKeyNumber = New_SetupModule::kKeyTriggerValues + New_SetupModule::kKeyTriggerKeys;

class SetupZoneRanges : public setup_table_test::SetupTableTest {
protected:
    SetupZoneRanges() {
        // Pads of several types in two zones, so that their slots' ranges differ by zone.
        keep(2, dp::PadParameter(1, dp::kTypeSlot), static_cast<int>(dp::PadType::Switch));
        keep(2, dp::PadParameter(1, dp::kSwitchDestinationType), 1);
        keep(3, dp::PadParameter(1, dp::kTypeSlot), static_cast<int>(dp::PadType::Switch));
        keep(3, dp::PadParameter(1, dp::kSwitchDestinationType), 0);
        keep(3, dp::PadParameter(2, dp::kTypeSlot), static_cast<int>(dp::PadType::Note));
        keep(4, dp::PadParameter(0, dp::kTypeSlot), 9);  // no type
    }
    ~SetupZoneRanges() override {
        for (const int zone : {2, 3, 4}) {
            for (int pad = 0; pad < dp::kPads; ++pad) {
                keep(zone, dp::PadParameter(pad, dp::kTypeSlot), 0);
                keep(zone, dp::PadParameter(pad, dp::kSwitchDestinationType), 0);
            }
        }
    }

    static void keep(int zone, int parameter, int value) { setupValuesState().STP_PAR.keep(test_seam::key, zone, parameter, value); }

    static std::optional<Range> range(int zone, int parameter) {
        return setup_zone_store::values().range(setup_zone_store::keyOf(zone, parameter));
    }

    // What the zone values answer for every zone key: whether it has a place, and its range.
    static std::string answers() {
        std::ostringstream out;
        for (int zone = 0; zone < ObjectKinds::kZones; ++zone) {
            for (int n = 0; n <= kLastZoneKeyNumber; ++n) {
                const parameter_store::Key key = setup_zone_store::keyOf(zone, n);
                if (!setup_zone_store::values().read(key)) continue;
                out << zone << ":" << n;
                if (const std::optional<Range> r = setup_zone_store::values().range(key)) out << " " << r->min << ".." << r->max;
                out << "\n";
            }
        }
        return out.str();
    }
};

TEST_F(SetupZoneRanges, NoZoneValuesRangeOrPlaceComesFromAControl) {
    const std::string described = answers();
    New_SetupModule::Initialize_STSSTP();
    EXPECT_EQ(answers(), described) << "the built controls change no zone value";
    for (int n = 0; n <= New_SetupModule::kLastSetupParameter; ++n) {
        StSVirPRGCont* control = New_SetupModule::setupControl(n);
        if (control == nullptr) continue;
        control->Min = -9999;
        control->Max = 9999;
        control->Group = sp::SetupGroup::kControls;
    }
    EXPECT_EQ(answers(), described) << "controls with other ranges and groups change no zone value";
}

// A zone row's key has its row's range (but the riff positions, in ticks);
// every drum pad slot a type uses is a zone value, the others are not.
TEST_F(SetupZoneRanges, AZoneRowsKeyHasItsRowsRangeAndThePadSlotsAreTheTypesSlots) {
    for (const sp::SetupParameter& row : sp::kSetupParameters) {
        if (row.isBase() || row.number == sp::kRiffStartPosition || row.number == sp::kRiffStopPosition) continue;
        // A single-valued row kept in the setup values (the riff positions' low parts) is taken as given.
        const bool asGiven = !row.block.exists() && row.range.max <= row.range.min;
        const std::optional<Range> expected = asGiven ? kAsGiven : row.range;
        EXPECT_EQ(range(5, row.number), expected) << row.number << " " << row.range.min << ".." << row.range.max;
    }
    for (int pad = 0; pad < dp::kPads; ++pad) {
        for (int slot = 0; slot < dp::kSlotsPerPad; ++slot) {
            const int n = dp::PadParameter(pad, slot);
            EXPECT_EQ(setup_zone_store::values().read(setup_zone_store::keyOf(0, n)).has_value(), slot <= 12) << n;
        }
    }
}

// A pad slot's range is the one its pad's type in that zone gives it: a switch pad's ON Control
// follows the pad's destination type there; a slot the pad's type does not use, and a pad without a
// type, take every range a type gives the slot.
TEST_F(SetupZoneRanges, APadSlotsRangeFollowsItsPadsTypeInItsZone) {
    struct Case {
        int zone, pad, slot;
        Range range;
    };
    const Case cases[] = {
        {2, 1, dp::kSwitchOnControl, {-1, 177}},   // switch, controller destinations
        {3, 1, dp::kSwitchOnControl, {-1, 166}},   // switch, drum pad parameters
        {3, 1, dp::kSwitchDestinationType, {0, 1}},
        {2, 1, 1, {-1, 1}},                        // Entry State
        {3, 2, 1, {0, 1}},                         // a note pad's Zone
        {3, 2, 2, {0, 127}},                       // its Velocity
        {3, 2, dp::kSwitchOnControl, {-1, 177}},   // unused by a note pad: chord key or ON Control
        {0, 0, dp::kTypeSlot, {0, 4}},
        {0, 0, 3, {-1, 127}},                      // a pad of type none: KeyNums, Switch Type, Trigger Mode
        {4, 0, 5, {-1, 127}},                      // a pad without a type: a chord key or a spare switch slot
        {4, 0, 12, {0, 1}},                        // Destin. Type, a switch pad's alone
    };
    for (const Case& c : cases) {
        EXPECT_EQ(range(c.zone, dp::PadParameter(c.pad, c.slot)), c.range)
            << "zone " << c.zone << " pad " << c.pad << " slot " << c.slot;
    }
}

}  // namespace
