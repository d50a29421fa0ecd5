#pragma once
// Comparing names and codes without regard to letter case. Names, codes and file extensions of the
// program are plain ASCII, so case is folded without regard to the locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with every ASCII capital made small.
inline std::string lowered(std::string_view text) {
    std::string small(text);
    for (char& c : small) c = lowerAscii(c);
    return small;
}

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

}  // namespace platform
