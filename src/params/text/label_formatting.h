#pragma once
// Building blocks of the value labels: integers and fixed-decimal numbers written as the
// instrument shows them, piecewise-linear scales held as segment tables, and sparse code lists.
//
// Every routine takes any 64-bit value without overflow: magnitudes are carried unsigned.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace LabelFormatting {

// The magnitude of a value; exact for the most negative one as well.
std::uint64_t magnitude(std::int64_t value);

// The value in decimal, "-" before a negative one.
std::string decimal(std::int64_t value);

// The decimal text of value + offset, computed without overflow (the sum may leave the 64-bit range).
std::string decimalSum(std::int64_t value, std::int64_t offset);

// A number without sign as the patterns "0.0", "0.00", "0.000" write it: the whole part in decimal
// (at least one digit), a point, and `fraction` padded with zeros to `decimals` digits.
std::string fixedPoint(std::uint64_t whole, std::uint64_t fraction, int decimals);

// A count of units of 10^-decimals (e.g. thousandths for 3) written as fixedPoint.
std::string fixedUnits(std::uint64_t units, int decimals);

// The magnitude of a value with at least two digits, a leading zero below 10 (the "00" pattern).
std::string twoDigits(std::int64_t value);

// A run of consecutive values first..last whose shown number starts at `start` and grows by `step`
// per value. Numbers are counted in the scale's own unit (e.g. thousandths).
struct Segment {
    std::int64_t first;
    std::int64_t last;
    std::int64_t start;
    std::int64_t step;
};

// The number of the segment that holds the value; false when no segment does.
bool segmentNumber(std::span<const Segment> segments, std::int64_t value, std::int64_t& number);

// One fixed text of a sparse list.
struct CodeText {
    std::int64_t code;
    std::string_view text;
};

// The text listed for the code; false when the list has none.
bool codeText(std::span<const CodeText> list, std::int64_t code, std::string_view& text);

// The text at index `value` of a dense list counted from 0; empty outside the list.
std::string listed(std::span<const std::string_view> list, std::int64_t value);

// The value of a level that reads 0 dB (a level of v reads v - 96 dB).
inline constexpr int kDbZero = 96;

}  // namespace LabelFormatting
