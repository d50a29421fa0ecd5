#include "widgets/panels/key_range_strip_columns.h"

#include <algorithm>

namespace KeyRangeStrip {

namespace {

// Columns within an octave by pitch class (C = 0 to B = 11): where a range that begins on the key
// starts, and the first column after a range that ends on it. left(B) is the next octave's C.
constexpr int kLeft[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
constexpr int kRight[12] = {1, 5, 7, 10, 11, 12, 15, 17, 21, 23, 24, 27};

}  // namespace

int clampKey(std::int64_t key) {
    return static_cast<int>(std::clamp<std::int64_t>(key, 0, 127));
}

std::optional<Span> litColumns(std::int64_t low, std::int64_t high) {
    if (low > high) return std::nullopt;
    const int l = clampKey(low);
    const int h = clampKey(high);
    const int xL = (l / 12) * kOctaveWidth + kLeft[l % 12];
    const int xR = (h / 12) * kOctaveWidth + kRight[h % 12];
    if (xR - xL <= 0) return std::nullopt;
    return Span{xL, xR};
}

}  // namespace KeyRangeStrip
