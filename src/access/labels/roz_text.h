#pragma once
// The label comparisons of the spoken list interface: labels are equal when they are the same with
// letter case ignored; every other character counts (blanks are not trimmed, a carriage return is a
// character like any other).

#include <string>
#include <string_view>

namespace RozText {

// True when a and b are equal with ASCII letter case ignored.
bool LabelEquals(std::string_view a, std::string_view b);

// True when the first prefix.size() characters of text equal prefix, letter case ignored.
bool LabelStartsWith(std::string_view text, std::string_view prefix);

// The number that the three characters after the prefix begin with (leading blanks skipped, reading
// stops at the first character that is no part of the number, no digits give 0), minus 1: the
// 0-based index of a row such as "Channel 16 " after "Channel".
int IndexAfterPrefix(std::string_view text, std::size_t prefixLength);

}  // namespace RozText
