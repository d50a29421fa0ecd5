#pragma once
// MST_PAR: the master values by master parameter number (0..4000). A master common or MIDI
// parameter is read from and written to its place in the master description (master_store.h): its
// bytes in the master in edit's MIDI-mode block, or, while no block reaches them, the parameter's
// cell of this table, kept until the block comes. An effects value is its place in the master
// effects description (effect_block_values.h): its bytes in the master in edit's effects block, or
// its cell of this table while no block holds it, and always for an effect allocation. Every other
// number is a cell of this table. A number outside the table reads as 0 and takes no value.

#include <cstddef>
#include <cstdint>

#include "model/core/value_write_keys.h"
#include "params/tables/value_tables/master/master_parameter_table.h"

namespace New_MasterModule {

class MasterValueWrites;

// Read-only outside its writers (MasterValueWrites): a master value is edited through the parameter
// store, whose descriptions place it here.
class MasterValueTable {
public:
    using Values = MasterValues;

    MasterValueTable() = default;
    MasterValueTable(const MasterValueTable&) = default;

    std::int64_t operator[](std::size_t index) const { return get(index); }
    std::int64_t get(std::size_t index) const;
    // Every value as it reads now.
    Values snapshot() const;
    // The cell itself, whatever holds the value now: the master descriptions' place for a value
    // whose block has not arrived, and for an allocation (master_store.cpp, effect_block_values.cpp).
    // Outside the table: 0.
    std::int64_t cell(std::size_t index) const;

private:
    friend class MasterValueWrites;
    friend class value_writers::TestSeam;  // a kept table put back
    // No table in place of the run's whole one: it is made with the run state and written cell by
    // cell through its writers.
    MasterValueTable& operator=(const MasterValueTable&) = default;
    MasterValueTable& operator=(MasterValueTable&&) = default;
    void set(std::size_t index, std::int64_t value);
    void fill(std::int64_t value);
    void setCell(std::size_t index, std::int64_t value);

    Values cells_{};
};

// The writes of the master values, beside the store's checks and announcements: for the master
// descriptions (the cell they keep a value in), the decoders of received master data and a restored
// or test state, each with its key (model/core/value_write_keys.h). An edit goes through the
// parameter store instead.
using MasterValueKey = value_write_keys::MasterValues;
class MasterValueWrites {
public:
    // A decoded or restored value: into its block where one holds it (in the form an edit writes
    // it), else into its cell. A number outside the table takes no value.
    static void put(MasterValueKey, std::size_t index, std::int64_t value);
    // Into the cell alone (a description's place for a value its block does not hold).
    static void keep(MasterValueKey, std::size_t index, std::int64_t value);
    // Every value set to one (a test's fresh start).
    static void fill(MasterValueKey, std::int64_t value);
};

// Hands the master effects description (effect_block_values.h, a folder below this one) the cells
// that keep the master effects values its block does not hold; the parameter state calls it when it
// is made, before any value is read.
void HandEffectCellsOver();

}  // namespace New_MasterModule
