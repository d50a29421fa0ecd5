#pragma once
// MST_PAR: the master values by master parameter number (0..4000). A master common or MIDI
// parameter is read from and written to its place in the master in edit's MIDI-mode block, through
// the parameter store's master domain (master_store.h), whenever a master is in edit and its block
// reaches the place: the bytes are its one copy. An effects value is, in the same way, its place in
// the master in edit's effects block (effect_block_values.h). Every other value (the effect
// allocations, and a value while no master block holds it) is a cell of this table. A number outside the table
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

private:
    Values cells_{};
};

}  // namespace New_MasterModule
