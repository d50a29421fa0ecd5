/*
 * Reads what a user may have typed so far without ever failing: ReadNumber() takes the leading
 * number, and the other two functions build on it.
 */
#include "ui/range/range_fields.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace RangeFields {

// "-12.5x" gives -12.5 and ".5" gives 0.5; a lone sign, a lone point or a leading space gives 0.
double ReadNumber(const std::string& text) {
    std::size_t at = 0;
    double sign = 1.0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) sign = text[at++] == '-' ? -1.0 : 1.0;
    double value = 0.0;
    bool digits = false;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at, digits = true) {
        value = value * 10.0 + (text[at] - '0');
    }
    if (at < text.size() && text[at] == '.') {
        double scale = 0.1;
        for (++at; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at, digits = true) {
            value += (text[at] - '0') * scale;
            scale /= 10.0;
        }
    }
    return digits ? sign * value : 0.0;
}

int ReadWholeNumber(const std::string& text) {
    const double whole = std::trunc(ReadNumber(text));
    // Limited while still a double, since converting an out-of-range double to int is undefined.
    if (whole > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (whole < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

std::optional<std::string> Corrected(const std::string& text) {
    // An empty field stays empty so the user can retype it; "0" and "abc" become "1".
    if (text.empty() || ReadNumber(text) >= 1.0) return std::nullopt;
    return std::string("1");
}

}  // namespace RangeFields
