#include "params/tables/value_tables/master/master_value_table.h"

#include <limits>
#include <optional>

#include "params/tables/value_tables/master/master_store.h"

namespace New_MasterModule {

namespace {

// The master store's key part is an int; an index outside the table never reaches it.
std::optional<int> boundValue(std::size_t index) { return master_store::held(static_cast<int>(index)); }

bool fitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

std::int64_t MasterValueTable::get(std::size_t index) const {
    if (index >= cells_.size()) return 0;
    if (const std::optional<int> v = boundValue(index)) return *v;
    return cells_[index];
}

void MasterValueTable::set(std::size_t index, std::int64_t value) {
    if (index >= cells_.size()) return;
    if (fitsInt(value) && master_store::put(static_cast<int>(index), static_cast<int>(value))) return;
    cells_[index] = value;
}

void MasterValueTable::fill(std::int64_t value) {
    for (std::size_t i = 0; i < cells_.size(); ++i) set(i, value);
}

MasterValueTable::Values MasterValueTable::snapshot() const {
    Values values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = get(i);
    return values;
}

}  // namespace New_MasterModule
