/*
 * Routes each master value to the place that holds it. Reads and writes ask the common and MIDI
 * description first, then the effects description, and fall back to the table's own cell, so both
 * follow the same order. The raw cell accessors skip that route; the effects description receives
 * them as callbacks for the values its block does not hold.
 */
#include "params/tables/value_tables/master/master_value_table.h"

#include <limits>
#include <optional>

#include "params/tables/value_tables/setup_values/effect_block_values.h"
#include "params/tables/value_tables/master/master_store.h"
#include "params/tables/value_tables/master/master_tables_state.h"

// Holds the key to the master values' writers (model/core/value_write_keys.h).
class value_writers::MasterEffectsCells {
public:
    static value_write_keys::MasterValues key() { return {}; }
};

namespace New_MasterModule {

namespace {

// The master stores' key part is an int; an index outside the table never reaches it. A common or
// MIDI value lives in the MIDI-mode block, an effects value in the effects block.
std::optional<int> boundValue(std::size_t index) {
    const int n = static_cast<int>(index);
    if (const std::optional<int> v = master_store::held(n)) return v;
    return effect_block_values::master().held(n);
}

bool putBound(std::size_t index, int value) {
    const int n = static_cast<int>(index);
    // The first description that takes the value ends the search; false from both sends set to the
    // cell.
    return master_store::put(n, value) || effect_block_values::master().put(n, value);
}

// Uses the raw cell, because get would ask the effects description again, which is the one calling
// here.
std::int64_t effectsCellOf(int number) { return masterTablesState().MST_PAR.cell(static_cast<std::size_t>(number)); }
void keepEffectsCell(int number, int value) { MasterValueWrites::keep(value_writers::MasterEffectsCells::key(), static_cast<std::size_t>(number), value); }

// set tests this before narrowing to int, so 3000000000 goes whole into its cell instead of
// becoming another number.
bool fitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

void HandEffectCellsOver() { effect_block_values::keepMasterValuesIn({&effectsCellOf, &keepEffectsCell}); }

std::int64_t MasterValueTable::get(std::size_t index) const {
    if (index >= cells_.size()) return 0;
    if (const std::optional<int> v = boundValue(index)) return *v;
    return cells_[index];
}

void MasterValueTable::set(std::size_t index, std::int64_t value) {
    if (index >= cells_.size()) return;
    if (fitsInt(value) && putBound(index, static_cast<int>(value))) return;
    cells_[index] = value;
}

std::int64_t MasterValueTable::cell(std::size_t index) const { return index < cells_.size() ? cells_[index] : 0; }

void MasterValueTable::setCell(std::size_t index, std::int64_t value) {
    if (index < cells_.size()) cells_[index] = value;
}

void MasterValueTable::fill(std::int64_t value) {
    // Goes through set, so values that live in a block change too, not just the cells.
    for (std::size_t i = 0; i < cells_.size(); ++i) set(i, value);
}

MasterValueTable::Values MasterValueTable::snapshot() const {
    Values values{};
    // Goes through get, so the copy has the block's value where a block holds it.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = get(i);
    return values;
}

void MasterValueWrites::put(MasterValueKey, std::size_t index, std::int64_t value) { masterTablesState().MST_PAR.set(index, value); }

void MasterValueWrites::keep(MasterValueKey, std::size_t index, std::int64_t value) {
    masterTablesState().MST_PAR.setCell(index, value);
}

void MasterValueWrites::fill(MasterValueKey, std::int64_t value) { masterTablesState().MST_PAR.fill(value); }

}  // namespace New_MasterModule
