#pragma once
// The colours of the object list's cells in the loading panel, which follow the light or dark
// appearance of the system, as data: what the cell painters set, or nothing where the list keeps the
// colour it would use anyway.

#include <cstdint>
#include <optional>

namespace Migration_Module {

// The fill of a cell's whole area: black in the light appearance; none in the dark one, where the
// system's own dark cell background stays.
std::optional<std::uint32_t> ListCellBackColour(bool dark);

// The text colour of a cell (0xRRGGBB), or nothing for the list's own colour.
std::optional<std::uint32_t> ListCellTextColour(bool dark, int row, int selectedRow, int column);

}  // namespace Migration_Module
