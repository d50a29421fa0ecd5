#pragma once
// Where a key range lights the 128-key keyboard strip (269 x 18 pixels, 25 pixel columns per
// octave, note 0 from column 0). A range lights the columns from the left edge of its low key to
// the right edge of its high key; a range whose low key is above its high key lights nothing. No Qt.

#include <cstdint>
#include <optional>

namespace KeyRangeStrip {

inline constexpr int kWidth = 269;
inline constexpr int kHeight = 18;
inline constexpr int kOctaveWidth = 25;

// Lit columns [first, end).
struct Span {
    int first = 0;
    int end = 0;
    bool operator==(const Span&) const = default;
};

// A key held to the notes 0..127 the strip shows.
int clampKey(std::int64_t key);

// The columns that the range low..high lights; keys outside 0..127 count as the nearest end.
std::optional<Span> litColumns(std::int64_t low, std::int64_t high);

}  // namespace KeyRangeStrip
