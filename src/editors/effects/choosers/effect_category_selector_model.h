#pragma once
// What the effect category selector (FX_Xat_selector) is, without Qt: nineteen buttons of 84 x 20
// on a grid of three columns (left edges 0, 91, 182) and rows 32 apart from top 32, filled left to
// right: the list button first, then the 17 category buttons, then "Select None" alone in the
// last column of the seventh row. The panel only reports which button was pressed.

#include <string>

namespace FXCategorySelector {

inline constexpr int kWidth = 276;
inline constexpr int kHeight = 316;
inline constexpr int kButtonWidth = 84;
inline constexpr int kButtonHeight = 20;
inline constexpr int kFirstCategory = 1;
inline constexpr int kLastCategory = 17;
// The cell of "Select None": the last column of the seventh row.
inline constexpr int kSelectNoneCell = 20;

struct Place {
    int left = 0;
    int top = 0;
    bool operator==(const Place&) const = default;
};

// The top left corner of grid cell `cell` (0 the list button, 1 to 17 the categories).
constexpr Place cellPlace(int cell) { return {91 * (cell % 3), 32 + 32 * (cell / 3)}; }

// The caption of category button `index`, 1 "Reverb" to 17 "EQ" (the category names of the chain
// sorting); the empty text for any other index.
std::string GetFXCatName(int index);

}  // namespace FXCategorySelector
