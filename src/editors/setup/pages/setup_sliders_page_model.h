#pragma once
// The setup editor's sliders page without Qt: the nine sliders A to I of the zone shown, each a
// controller assignment (controllers 4 to 7 and 14 to 18) with six columns (destination, scale,
// offset, entry, exit, curve) in a framed row. Slot 6 row + column holds controller row `row`'s
// setup control base + k(column); the destination type has no slot. The page draws the row labels
// and, over every row, the column captions, placed by the controls of slider A.

#include <array>
#include <cstdint>

#include "editors/setup/dialogs/setup_page_look.h"

namespace SetupSlidersPage {

inline constexpr int kRows = 9;
inline constexpr int kColumns = 6;
inline constexpr int kListed = kRows * kColumns;  // 54

struct Column {
    int row;  // the controller row k of the column's control
    const char* caption;
    int captionIndent;  // the caption's x right of slider A's control of the column
};
inline constexpr std::array<Column, kColumns> kColumnsOfRow{{
    {0, "Destination", 35},
    {2, "Scale", 11},
    {3, "Offset", 10},
    {4, "Entry", 11},
    {5, "Exit", 13},
    {6, "Curve", 37},
}};

// The first setup control (its destination) of slider row r (0..8); -1 outside.
int RowBase(int row);
// CntP: slot 6r + c holds RowBase(r) + kColumnsOfRow[c].row.
std::array<int, kListed> SlidersList();
// "Slider A" .. "Slider I"; empty outside 0..8.
const char* RowLabel(int row);

// Row frames: x 3, 704 x 38 at top 10 + 42 r, corner arcs 16; labels at x 20, baseline 30 + 42 r,
// in the group caption colour, 12 bold; captions 11 plain, 2 above the top of the row's destination.
inline constexpr int kRowStep = 42;
inline constexpr int kFrameTop = 10, kFrameWidth = 704, kFrameHeight = 38;
using SetupPageLook::kFrameLeft;
using SetupPageLook::kFrameArc;
using SetupPageLook::kFrameColour;
inline constexpr int kLabelBaseline = 30;
using SetupPageLook::kLabelLeft;
using SetupPageLook::kLabelSize;
inline constexpr int kCaptionRise = 2;
using SetupPageLook::kCaptionSize;
inline constexpr std::uint32_t kCaptionColour = 0xCFCFCF;

}  // namespace SetupSlidersPage
