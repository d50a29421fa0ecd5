#pragma once
// The colour schemes of the list grids, as 13 colours 0xRRGGBB each: 0 fixed-column background,
// 1 fixed-column text, 2 row background, 3 text of column 1, 4 text of column 2, 5 grid lines,
// 6 and 7 the base colours of the button cells of columns 1 and 2, 8 selection highlight, 9 text of
// a selected button cell, 10 to 12 black.

#include <array>
#include <cstdint>

namespace Global_Module {

using GridColours = std::array<std::uint32_t, 13>;

// The sets of this edition by scheme number; schemes 2, 5, 7 and 8 have their own, every other
// number gets the general set (the one of schemes 1 and 9).
GridColours SetGridColors_ZRN(int scheme);

// The set the grids take: that of SetGridColors_ZRN.
GridColours SetGridColors(int scheme);

}  // namespace Global_Module
