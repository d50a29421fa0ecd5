#pragma once
// The rows by which an effect value finds its text: one row per pair of display type and unit type,
// in four tables. The pairs are disjoint across the tables; a pair that no row lists has no text.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace FxValueLabelRows {

using Formatter = std::string (*)(std::int64_t);

// How a row of the first table writes the value v.
enum class Form {
    Decimal,  // factor x v in decimal, "-" before a negative
    Pattern,  // |v| x factor / 10^scale with `decimals` decimals; "-" before a negative only when signed
    Plain,    // v x factor / 10^scale with the decimals it needs, "-" before a negative
    Fixed,    // the `after` text alone, whatever the value
    Special,  // the row's own function of the value
};

struct BuiltRow {
    int display;
    int unit;
    Form form;
    std::int64_t factor;
    int scale;
    int decimals;
    bool signedRule;
    std::string_view before;
    std::string_view after;
    Formatter special;
};

// Rows whose text a formatter gives: of the value itself, or (signed rows) of its magnitude with
// "-" before a negative value.
struct HandOffRow {
    int display;
    int unit;
    Formatter formatter;
};

// Names of the values 0, 1 and 2 (unit type 0); an empty name marks a value without one.
struct NamedRow {
    int display;
    std::array<std::string_view, 3> names;
};

std::span<const BuiltRow> builtRows();
std::span<const HandOffRow> handOffRows();
std::span<const HandOffRow> signedHandOffRows();
std::span<const NamedRow> namedRows();

}  // namespace FxValueLabelRows
