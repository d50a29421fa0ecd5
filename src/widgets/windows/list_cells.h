#pragma once
// The cell painters of the loading panel's object list. Each prepares a cell before the list draws
// its text: the back painter fills the cell's rectangle, given in the painter's coordinates (light
// appearance only); the text painter sets the pen to the text colour of list_cell_colours.h. The
// appearance is the application palette's unless given.

#include <QRect>

#include <optional>

class QPainter;

namespace Migration_Module {

// True when the application's window colour is dark.
bool DarkAppearance();

void List_CellBack(QPainter& g, const QRect& cell, std::optional<bool> dark = std::nullopt);
void List_CellText(QPainter& g, int row, int selectedRow, int column, std::optional<bool> dark = std::nullopt);

}  // namespace Migration_Module
