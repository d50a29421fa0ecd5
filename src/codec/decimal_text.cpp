/*
 * Writes whole numbers with leading zeros and reads a number from the front of a text, without
 * using the locale's decimal sign.
 */
#include "codec/decimal_text.h"

#include <cctype>
#include <cstddef>

namespace DecimalText {

std::string padded(long value, int width) {
    // Digits from the right into a buffer on the stack, then one string: the data-file writers
    // call this for every record's tags.
    char digits[32];
    char* const end = digits + sizeof digits;
    char* at = end;
    // Negating as unsigned keeps the lowest long in range, where -value would overflow.
    unsigned long magnitude = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // The body runs at least once, so 0 gives one digit.
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    std::string text;
    const std::size_t shown = static_cast<std::size_t>(end - at);
    // The width counts digits, not the sign: -5 at width 3 gives "-005". Longer numbers are never
    // cut.
    const std::size_t zeros = width > 0 && static_cast<std::size_t>(width) > shown ? static_cast<std::size_t>(width) - shown : 0;
    text.reserve((value < 0 ? 1 : 0) + zeros + shown);
    if (value < 0) text += '-';
    text.append(zeros, '0').append(at, end);
    return text;
}

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double sign = 1.0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') sign = -1.0;
        ++i;
    }
    double value = 0.0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10.0 + (text[i] - '0');
    }
    // Reading stops at the first character that doesn't fit: "-2.5x" gives -2.5, "1e3" gives 1,
    // and a text without digits gives zero.
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            value += (text[i] - '0') * scale;
            scale /= 10.0;
        }
    }
    return sign * value;
}

}  // namespace DecimalText
