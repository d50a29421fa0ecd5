#include "params/tables/value_tables/setup_values/setup_zone_store.h"

#include <limits>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/parameters/parameter_keys.h"
#include "model/setup/drum_pad_description.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_values_state.h"
#include "params/tables/value_tables/setup_values/setup_zone_riff_arp.h"

// Holds the keys to the setup values' writers and the setup's blocks (model/core/value_write_keys.h).
class value_writers::SetupZoneDescription {
public:
    static value_write_keys::SetupValues key() { return {}; }
    static value_write_keys::SetupBlocks blockKey() { return {}; }
};

namespace setup_zone_store {

namespace {

namespace sp = setup_parameters;
using namespace New_SetupModule;

// A value without a range of its own is taken as given.
constexpr parameter_facts::Range kAnyValue{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

const sp::SetupParameter* placedRow(int parameter) {
    const sp::SetupParameter* row = sp::find(parameter);
    return row != nullptr && !row->isBase() && row->block.exists() ? row : nullptr;
}

bool isKeyTrigger(int parameter, int first) { return parameter >= first && parameter < first + kKeyTriggerKeys; }

// A zone value kept in the zone's row of the setup values: a zone row without a place in the zone
// block, or a drum pad slot that a pad type uses (drum_pad_description.h).
bool isKeptZoneValue(int parameter) {
    if (const sp::SetupParameter* row = sp::find(parameter)) return !row->isBase();
    return drum_pads::IsPadValue(parameter);
}

// A drum pad value of zone z is held to the range its pad's type in that zone gives the slot, a
// switch pad's ON and OFF controls by the pad's destination type there.
parameter_facts::Range padRange(int zone, int parameter) {
    const int pad = drum_pads::PadOf(parameter);
    const auto stored = [zone, pad](int slot) {
        return static_cast<int>(setupValuesState().STP_PAR.get(zone, drum_pads::PadParameter(pad, slot)));
    };
    return drum_pads::PadRange(drum_pads::SlotOf(parameter), stored(drum_pads::kTypeSlot),
                               stored(drum_pads::kSwitchDestinationType))
        .value_or(kAnyValue);
}

bool isZoneValue(int parameter) {
    return isKeyTrigger(parameter, kKeyTriggerDestinations) || isKeyTrigger(parameter, kKeyTriggerValues) ||
           isKeptZoneValue(parameter);
}

// Zone value n of zone `zone`. A row with a place in the zone block (`row`) is read from and written
// to the zone's block; until the block reaches that place, and for every other zone value, the value
// is kept in the zone's row of the setup values.
struct ZonePlace {
    int zone;
    int parameter;
    const sp::SetupParameter* row;
};

// A riff start or stop in ticks: the ticks of its bar, beat and tick fields, bar 1 beat 1 tick 0 up
// to the last tick of the stop bar's last bar.
bool isRiffPosition(int parameter) { return parameter == sp::kRiffStartPosition || parameter == sp::kRiffStopPosition; }
constexpr parameter_facts::Range kRiffPositions{0, sp::at(sp::kRiffStopBar).range.max * sp::kTicksPerBar - 1};

std::optional<parameter_facts::Range> rangeOf(const ZonePlace& at) {
    if (isRiffPosition(at.parameter)) return kRiffPositions;
    if (at.row != nullptr) {
        if (!at.row->hasRange()) return std::nullopt;
        return at.row->range;
    }
    if (isKeyTrigger(at.parameter, kKeyTriggerDestinations)) return parameter_facts::Range{kNoKeyTrigger, kLastKeyTriggerDestination};
    if (isKeyTrigger(at.parameter, kKeyTriggerValues)) return parameter_facts::Range{0, kLastKeyTriggerValue};
    if (drum_pads::IsPadValue(at.parameter)) return padRange(at.zone, at.parameter);
    return KeptRange(at.parameter).value_or(kAnyValue);
}

// A riff position kept in its cell keeps its bar, beat and tick fields with it, as a zone block's
// position gives them.
void keepRiffFields(const ZonePlace& at, int value) {
    if (!isRiffPosition(at.parameter)) return;
    RiffTicks ticks;
    (at.parameter == sp::kRiffStartPosition ? ticks.start : ticks.stop) = value;
    Zone_Riff_Positions(at.zone, ticks);
}

bool writePlace(const ZonePlace& at, int value) {
    if (at.row != nullptr && editState().ZR5SET.StoreZoneValue(value_writers::SetupZoneDescription::blockKey(), at.zone, at.parameter, value)) return true;
    setupValuesState().STP_PAR.keep(value_writers::SetupZoneDescription::key(), at.zone, at.parameter, value);
    keepRiffFields(at, value);
    return true;
}

parameter_store::Description<ZonePlace> zoneRows() {
    using parameter_store::Names;
    return {
        .find = [](const parameter_store::Key& key) -> std::optional<ZonePlace> {
            if (key.unit < 0 || key.unit >= kSetupValueRows || !isZoneValue(key.parameter)) return std::nullopt;
            return ZonePlace{key.unit, key.parameter, placedRow(key.parameter)};
        },
        .range = &rangeOf,
        .read = [](const ZonePlace& at) -> std::optional<int> { return setupValuesState().STP_PAR.get(at.zone, at.parameter); },
        .write = &writePlace,
        .announces = {Subject::SetupInEditZoneValue, Names::Nothing, Names::Unit, Names::Parameter},
    };
}

}  // namespace

parameter_store::Key keyOf(int zone, int parameter) { return parameter_keys::zoneKey(zone, parameter); }

bool placed(int parameter) { return placedRow(parameter) != nullptr; }

std::optional<parameter_facts::Range> KeptRange(int parameter) {
    if (const sp::SetupParameter* row = sp::find(parameter)) {
        if (!row->hasRange() || row->range.max <= row->range.min) return std::nullopt;
        return row->range;
    }
    if (drum_pads::IsPadValue(parameter)) return drum_pads::WidestRange(drum_pads::SlotOf(parameter));
    return std::nullopt;
}

parameter_store::DomainValues& values() {
    static parameter_store::DescribedValues<ZonePlace> values{zoneRows()};
    return values;
}

std::optional<int> held(int zone, int parameter) {
    if (placedRow(parameter) == nullptr) return std::nullopt;
    return editState().ZR5SET.ZoneValue(zone, parameter);
}

bool put(int zone, int parameter, int value) {
    return placedRow(parameter) != nullptr && editState().ZR5SET.StoreZoneValue(value_writers::SetupZoneDescription::blockKey(), zone, parameter, value);
}

}  // namespace setup_zone_store
