#include "params/tables/value_tables/setup_values/setup_zone_store.h"

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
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

class ZoneValues final : public parameter_store::DomainValues {
public:
    std::optional<parameter_facts::Range> range(const parameter_store::Key& key) const override {
        const sp::SetupParameter* row = placedRow(key.parameter);
        if (row == nullptr || !row->hasRange()) return std::nullopt;
        return row->range;
    }
    std::optional<int> read(const parameter_store::Key& key) const override { return held(key.unit, key.parameter); }
    bool write(const parameter_store::Key& key, int value) override { return put(key.unit, key.parameter, value); }
    Change changeOf(const parameter_store::Key& key, int value) const override {
        return Change{Subject::SetupInEditZoneValue, kAny, key.unit, key.parameter, value};
    }
};

}  // namespace

parameter_store::Key keyOf(int zone, int parameter) { return {ParameterDomains::kSetup, zone, 0, parameter}; }

bool placed(int parameter) { return placedRow(parameter) != nullptr; }

parameter_store::DomainValues& values() {
    static ZoneValues values;
    return values;
}

std::optional<int> held(int zone, int parameter) {
    if (!placed(parameter)) return std::nullopt;
    return editState().ZR5SET.ZoneValue(zone, parameter);
}

bool put(int zone, int parameter, int value) {
    return placed(parameter) && editState().ZR5SET.StoreZoneValue(zone, parameter, value);
}

}  // namespace setup_zone_store
