#pragma once
// Number texts shared by the effect value formatters: digit patterns such as "0.0" or "00.00", and
// scales cut into linear pieces. A piece's numbers are counted in units of its pattern's last decimal
// place (tenths for "0.0"), so every text is exact; the arithmetic is carried wide enough that any
// 64-bit value gives its exact text (for starts and steps below 10^9).

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace FxNumberText {

// A digit pattern: the number of decimals and the least number of digits before the point.
struct Pattern {
    int decimals;
    int wholeDigits;
};

inline constexpr Pattern kWhole{0, 1};
inline constexpr Pattern k0_0{1, 1};
inline constexpr Pattern k00_0{1, 2};
inline constexpr Pattern k000_0{1, 3};
inline constexpr Pattern k0_00{2, 1};
inline constexpr Pattern k00_00{2, 2};
inline constexpr Pattern k0_000{3, 1};

// The pattern text of start + step x count, all counted in units of the pattern's last decimal.
std::string scaled(std::uint64_t start, std::uint64_t step, std::uint64_t count, Pattern pattern);

// The last index of a piece that runs on without bound.
inline constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();

// Indices first..last show start + step x (v - first), in units of the pattern's last decimal.
struct Piece {
    std::int64_t first;
    std::int64_t last;
    std::uint64_t start;
    std::uint64_t step;
    Pattern pattern;
};

// The magnitude of the piece's line at the value, written with its pattern; the value may lie
// outside the piece (a line continued below its first index may pass zero).
std::string lineText(const Piece& piece, std::int64_t value);

// The text of the first piece that holds the value; nothing when no piece does.
std::optional<std::string> pieceText(std::span<const Piece> pieces, std::int64_t value);

// The text of the first piece that holds the magnitude of the value (pieces that start at 0 or up).
std::optional<std::string> magnitudeText(std::span<const Piece> pieces, std::int64_t value);

// As pieceText, but a value that no piece holds falls to the line of the last piece.
std::string pieceTextOrLast(std::span<const Piece> pieces, std::int64_t value);

// "-" for a negative value, else the empty text.
std::string minusIfNegative(std::int64_t value);

// The number followed by the unit; the empty text when there is no number.
std::string withUnit(const std::optional<std::string>& number, std::string_view unit);

// Times and rates whose step grows by decades: 0.2, 0.5, 2, 5, 10 and 20 per index, in tenths, from
// 0.0 at 0 to 300.0 at 88 and on without bound; each user gives its own last index.
inline constexpr Piece kDecadeSteps[] = {
    {0, 29, 0, 2, k0_0},       {30, 37, 60, 5, k0_0},       {38, 57, 100, 20, k00_0},
    {58, 67, 500, 50, k00_0},  {68, 87, 1000, 100, k00_0},  {88, kNoEnd, 3000, 200, k00_0},
};

// Rates and multipliers in hundredths whose step grows from 0.01 to 0.25 per index: 0.00 at 0, 8.00
// at 119 and on without bound; each user gives its own last index.
inline constexpr Piece kHundredthSteps[] = {
    {0, 29, 0, 1, k0_00},     {30, 54, 30, 2, k0_00},     {55, 78, 80, 5, k0_00},
    {79, 98, 200, 10, k0_00}, {99, 118, 400, 20, k0_00},  {119, kNoEnd, 800, 25, k0_00},
};

}  // namespace FxNumberText
