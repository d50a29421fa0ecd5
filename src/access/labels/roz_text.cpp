/*
 * Matches row labels byte by byte and reads a row's number as an index.
 */
#include "access/labels/roz_text.h"

#include <cctype>

namespace RozText {

namespace {

// std::tolower is undefined for negative values, hence the cast to unsigned char.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool LabelEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool LabelStartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && LabelEquals(text.substr(0, prefix.size()), prefix);
}

int IndexAfterPrefix(std::string_view text, std::size_t prefixLength) {
    // The length test keeps substr from throwing when text is shorter than the prefix; the result
    // is then -1.
    const std::string_view digits = prefixLength < text.size() ? text.substr(prefixLength, 3) : std::string_view{};
    std::size_t i = 0;
    while (i < digits.size() && digits[i] == ' ') ++i;
    bool negative = false;
    if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) negative = digits[i++] == '-';
    int value = 0;
    for (; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])); ++i) value = value * 10 + (digits[i] - '0');
    // "Channel 16 " with prefixLength 7 cuts " 16" and gives 15.
    return (negative ? -value : value) - 1;
}

}  // namespace RozText
