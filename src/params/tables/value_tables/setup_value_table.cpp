/*
 * Reads and writes ints by zone and parameter, where a value held by the zone store takes
 * precedence over the table's own cell. Indices out of range read as 0 and are ignored on a write.
 */
#include <cstddef>

#include "params/tables/value_tables/setup_value_array.h"
#include "params/tables/value_tables/setup_zone_store.h"

namespace New_SetupModule {

bool SetupValueTable::inside(int zone, int parameter) {
    return zone >= 0 && zone < kSetupValueRows && parameter >= 0 && parameter < kSetupValueCells;
}

// Does no range check, so callers test inside() first.
int& SetupValueTable::cell(int zone, int parameter) {
    return cells_[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)];
}

int SetupValueTable::get(int zone, int parameter) const {
    if (!inside(zone, parameter)) return 0;
    if (const std::optional<int> v = setup_zone_store::held(zone, parameter)) return *v;
    return cells_[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)];
}

void SetupValueTable::set(int zone, int parameter, int value) {
    if (!inside(zone, parameter)) return;
    if (!setup_zone_store::put(zone, parameter, value)) cell(zone, parameter) = value;
}

void SetupValueTable::decoded(int zone, int parameter, int value) {
    // A value the zone store already holds is left alone; otherwise the decoded one goes to the
    // cell.
    if (!inside(zone, parameter) || setup_zone_store::held(zone, parameter)) return;
    cell(zone, parameter) = value;
}

}  // namespace New_SetupModule
