#pragma once
// A stand-in for one value of a table whose values live in more than one place (the object's bytes,
// or a cell of the table's own where the object holds none): reading it and assigning to it go
// through the table's get and set at the value's place, so the value is read and written where it
// lives. The table gives `int get(Index...) const` and `void set(Index..., int)`. Only the table makes
// a cell, so a table that hands out its cells only to the holders of a key is written only by them.

#include <tuple>

template <class Table, class... Index>
class ValueCell {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): it stands for the value
    operator int() const {
        return std::apply([this](Index... at) { return table_->get(at...); }, at_);
    }
    ValueCell& operator=(int value) {
        std::apply([this, value](Index... at) { table_->set(at..., value); }, at_);
        return *this;
    }
    ValueCell& operator=(const ValueCell& other) { return *this = static_cast<int>(other); }
    ValueCell(const ValueCell&) = default;

private:
    friend Table;
    ValueCell(Table& table, Index... at) : table_(&table), at_(at...) {}

    Table* table_;
    std::tuple<Index...> at_;
};
