/*
 * Picks colours by appearance, selection and column; an empty result tells the painter to change
 * nothing.
 */
#include "widgets/windows/list_cell_colours.h"

namespace Migration_Module {

namespace {

// By column, from column 0; columns past the end keep the list's colour.
constexpr std::optional<std::uint32_t> kLightText[] = {0xD3A412, 0xFFFFFF, 0x6098D7};
constexpr std::optional<std::uint32_t> kDarkText[] = {0xB58B0F, std::nullopt, std::nullopt, 0x6098D7};

template <std::size_t N>
std::optional<std::uint32_t> byColumn(const std::optional<std::uint32_t> (&colours)[N], int column) {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (column < 0 || static_cast<std::size_t>(column) >= N) return std::nullopt;
    return colours[column];
}

}  // namespace

std::optional<std::uint32_t> ListCellBackColour(bool dark) {
    if (dark) return std::nullopt;
    return 0x000000;
}

std::optional<std::uint32_t> ListCellTextColour(bool dark, int row, int selectedRow, int column) {
    if (dark) return byColumn(kDarkText, column);
    // Selection overrides the column colours in the light appearance only; the dark one has
    // already returned.
    if (row == selectedRow) return 0x000000;
    return byColumn(kLightText, column);
}

}  // namespace Migration_Module
