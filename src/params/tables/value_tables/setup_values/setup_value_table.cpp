/*
 * Routes each setup value between the blocks that hold it as bytes and the table's own cells. A
 * read asks the bytes first and falls back to the cell. A decoded value goes to the base or
 * effects block that accepts it, and to the cell only if no zone bytes hold it either.
 */
#include <cstddef>
#include <optional>

#include "params/tables/value_tables/setup_values/setup_base_store.h"
#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_zone_store.h"

namespace New_SetupModule {

bool SetupValueTable::inside(int zone, int parameter) {
    return zone >= 0 && zone < kSetupValueRows && parameter >= 0 && parameter < kSetupValueCells;
}

int& SetupValueTable::cell(int zone, int parameter) {
    return cells_[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)];
}

// The setup-wide values are row 0's.
std::optional<int> SetupValueTable::held(int zone, int parameter) {
    // Row 0 also carries zone 0's own values, so a parameter that neither setup-wide store holds
    // falls through to the zone store.
    if (zone == 0) {
        if (const std::optional<int> v = setup_base_store::held(parameter)) return v;
        if (const std::optional<int> v = effect_block_values::setup().held(parameter)) return v;
    }
    return setup_zone_store::held(zone, parameter);
}

bool SetupValueTable::putWide(int zone, int parameter, int value) {
    return zone == 0 && (setup_base_store::put(parameter, value) || effect_block_values::setup().put(parameter, value));
}

int SetupValueTable::get(int zone, int parameter) const {
    if (!inside(zone, parameter)) return 0;
    // Tests for presence, not for a nonzero value: a held 0 hides whatever the cell contains.
    if (const std::optional<int> v = held(zone, parameter)) return *v;
    return cells_[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)];
}

void SetupValueTable::decoded(SetupValueKey, int zone, int parameter, int value) {
    if (!inside(zone, parameter)) return;
    // A base or effects block decoded is the setup's in edit: its values go into the setup's block.
    if (putWide(zone, parameter, value)) return;
    // The value passed in is dropped here, even where it differs from the held one.
    if (setup_zone_store::held(zone, parameter)) return;
    cell(zone, parameter) = value;
}

// Writes the cell alone, so get does not show the value while a block holds that parameter.
void SetupValueTable::keep(SetupValueKey, int zone, int parameter, int value) {
    if (inside(zone, parameter)) cell(zone, parameter) = value;
}

}  // namespace New_SetupModule
