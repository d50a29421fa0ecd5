#include "params/tables/value_tables/setup_values/setup_zone_store.h"

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/parameters/described_values.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_domains.h"

namespace setup_zone_store {

namespace {

namespace sp = setup_parameters;

const sp::SetupParameter* placedRow(int parameter) {
    const sp::SetupParameter* row = sp::find(parameter);
    return row != nullptr && !row->isBase() && row->block.exists() ? row : nullptr;
}

// A zone parameter of the setup description with a place in the zone block, in zone `zone`.
struct ZonePlace {
    int zone;
    const sp::SetupParameter* row;
};

// A key finds its zone and its row; the setup in edit reads and writes the value at the row's place
// and in its encoding in the zone's block.
parameter_store::Description<ZonePlace> zoneRows() {
    using parameter_store::Names;
    return {
        .find = [](const parameter_store::Key& key) -> std::optional<ZonePlace> {
            const sp::SetupParameter* row = placedRow(key.parameter);
            if (row == nullptr) return std::nullopt;
            return ZonePlace{key.unit, row};
        },
        .range = [](const ZonePlace& at) -> std::optional<parameter_facts::Range> {
            if (!at.row->hasRange()) return std::nullopt;
            return at.row->range;
        },
        .read = [](const ZonePlace& at) { return editState().ZR5SET.ZoneValue(at.zone, at.row->number); },
        .write = [](const ZonePlace& at, int value) {
            return editState().ZR5SET.StoreZoneValue(at.zone, at.row->number, value);
        },
        .announces = {Subject::SetupInEditZoneValue, Names::Nothing, Names::Unit, Names::Parameter},
    };
}

}  // namespace

parameter_store::Key keyOf(int zone, int parameter) { return {ParameterDomains::kSetup, zone, 0, parameter}; }

bool placed(int parameter) { return placedRow(parameter) != nullptr; }

parameter_store::DomainValues& values() {
    static parameter_store::DescribedValues<ZonePlace> values{zoneRows()};
    return values;
}

std::optional<int> held(int zone, int parameter) { return values().read(keyOf(zone, parameter)); }

bool put(int zone, int parameter, int value) { return values().write(keyOf(zone, parameter), value); }

}  // namespace setup_zone_store
