/*
 * Turns an effect value into text by finding the row for its display type and unit type and then
 * carrying out what the row says. The tables are searched one after another, and the first row
 * that matches decides the text. Built rows are worked out here with unsigned magnitudes, the sign
 * being added at the end; the other rows call a formatter or pick a name.
 */
#include "params/effects/fx_value_labels.h"

#include <algorithm>
#include <limits>

#include "params/effects/fx_number_text.h"
#include "params/effects/fx_value_label_rows.h"
#include "params/text/label_formatting.h"

namespace FX_Module {

namespace {

using namespace FxValueLabelRows;

// An exponent of 0 or less leaves 1, which is why callers must keep decimals at or above scale.
std::uint64_t powerOfTen(int exponent) {
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// |v| x factor / 10^scale written with `decimals` decimals (decimals >= scale), no sign.
std::string magnitudeText(std::int64_t value, std::int64_t factor, int scale, int decimals) {
    // The factor is widened to units of the last decimal shown: factor 1, scale 0 and 2 decimals
    // give a step of 100, so 3 becomes 300 and reads "3.00".
    const auto step = static_cast<std::uint64_t>(factor) * powerOfTen(decimals - scale);
    return FxNumberText::scaled(0, step, LabelFormatting::magnitude(value), FxNumberText::Pattern{decimals, 1});
}

// A decimal text without the zeros that end its fraction, and without a point that ends it.
std::string withoutTrailingZeros(std::string text) {
    // Without a point the zeros belong to the whole number, and stripping them would turn "10"
    // into "1".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // "1.50" has become "1.5" by now, but "1.0" has become "1." and still has to lose its point.
    // The loop above cannot run past that point.
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string builtText(const BuiltRow& row, std::int64_t value) {
    // Fixed and Special return from the switch and so leave this sign unused.
    const std::string sign = value < 0 && row.signedRule ? "-" : "";
    std::string number;
    switch (row.form) {
        case Form::Fixed:
            return std::string(row.after);
        case Form::Special:
            return row.special(value);
        case Form::Decimal:
            number = magnitudeText(value, row.factor, 0, 0);
            break;
        case Form::Pattern:
            number = magnitudeText(value, row.factor, row.scale, row.decimals);
            break;
        case Form::Plain:
            number = withoutTrailingZeros(magnitudeText(value, row.factor, row.scale, row.scale));
            break;
    }
    // The sign precedes `before`, so a signed row with a prefix would read "-", prefix, number.
    return sign + std::string(row.before) + number + std::string(row.after);
}

// The formatter sees the magnitude; the most negative value is held to the largest one.
std::string signedHandOffText(Formatter formatter, std::int64_t value) {
    if (value >= 0) return formatter(value);
    // Negating the most negative value would overflow, since its magnitude is one more than the
    // type can hold.
    const std::int64_t size = value == std::numeric_limits<std::int64_t>::min()
                                  ? std::numeric_limits<std::int64_t>::max()
                                  : -value;
    const std::string text = formatter(size);
    // An empty text must stay empty, because a lone "-" would count as a label in the value
    // pickers.
    return text.empty() ? text : "-" + text;
}

std::string namedText(const NamedRow& row, std::int64_t value) {
    if (value < 0 || value >= static_cast<std::int64_t>(row.names.size())) return {};
    return std::string(row.names[static_cast<std::size_t>(value)]);
}

template <class Row>
const Row* findRow(std::span<const Row> rows, std::int64_t display, std::int64_t unit) {
    // The codes are compared as 64-bit numbers; narrowing them to int first could make a code out
    // of range match a row.
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const Row& row) { return row.display == display && row.unit == unit; });
    return found == rows.end() ? nullptr : &*found;
}

constexpr std::int64_t kNamedUnit = 0;

}  // namespace

std::string Let_FX_VALUELAB(std::int64_t displayType, std::int64_t unitType, std::int64_t value) {
    if (const BuiltRow* row = findRow(builtRows(), displayType, unitType)) return builtText(*row, value);
    if (const HandOffRow* row = findRow(handOffRows(), displayType, unitType)) return row->formatter(value);
    if (const HandOffRow* row = findRow(signedHandOffRows(), displayType, unitType)) {
        return signedHandOffText(row->formatter, value);
    }
    // Named rows carry no unit of their own, so without this test they would answer for other
    // units too.
    if (unitType != kNamedUnit) return {};
    const auto named = namedRows();
    const auto found = std::find_if(named.begin(), named.end(), [&](const NamedRow& row) { return row.display == displayType; });
    return found == named.end() ? std::string() : namedText(*found, value);
}

}  // namespace FX_Module
