#pragma once
// MST_PAR: the master values by master parameter number (0..4000). A master common or MIDI
// parameter is read from and written to its place in the master description (master_store.h): its
// bytes in the master in edit's MIDI-mode block, or, while no block reaches them, the parameter's
// cell of this table, kept until the block comes. An effects value is its place in the master in
// edit's effects block (effect_block_values.h). Every other value (the effect allocations, and an
// effects value while no master block holds it) is a cell of this table. A number outside the table
// reads as 0 and takes no value.

#include <cstddef>
#include <cstdint>

#include "params/tables/value_tables/master/master_parameter_table.h"

namespace New_MasterModule {

class MasterValueTable {
public:
    // One value, read and written where it lives.
    class Value {
    public:
        Value(MasterValueTable& table, std::size_t index) : table_(table), index_(index) {}
        operator std::int64_t() const { return table_.get(index_); }  // NOLINT: reads as the number it is
        Value& operator=(std::int64_t value) {
            table_.set(index_, value);
            return *this;
        }
        Value& operator=(const Value& other) { return *this = static_cast<std::int64_t>(other); }
        Value(const Value&) = default;

    private:
        MasterValueTable& table_;
        std::size_t index_;
    };

    using Values = MasterValues;

    Value operator[](std::size_t index) { return {*this, index}; }
    std::int64_t operator[](std::size_t index) const { return get(index); }

    std::int64_t get(std::size_t index) const;
    void set(std::size_t index, std::int64_t value);
    // Every value set to one (a test's fresh start).
    void fill(std::int64_t value);
    // Every value as it reads now.
    Values snapshot() const;

    // The cell itself, whatever holds the value now: the master description's place for a common or
    // MIDI value whose block has not arrived (master_store.cpp). Outside the table: 0, no write.
    std::int64_t cell(std::size_t index) const;
    void setCell(std::size_t index, std::int64_t value);

private:
    Values cells_{};
};

}  // namespace New_MasterModule
