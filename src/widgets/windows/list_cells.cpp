/*
 * Applies the chosen colours to a painter, and leaves its fill or pen alone where no colour is
 * given.
 */
#include "widgets/windows/list_cells.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "widgets/windows/list_cell_colours.h"

namespace Migration_Module {

bool DarkAppearance() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }

void List_CellBack(QPainter& g, const QRect& cell, std::optional<bool> dark) {
    // value_or evaluates its argument regardless, so the palette is read even when the caller
    // passes the appearance.
    if (const auto colour = ListCellBackColour(dark.value_or(DarkAppearance()))) {
        g.fillRect(cell, QColor(static_cast<QRgb>(*colour)));
    }
}

void List_CellText(QPainter& g, int row, int selectedRow, int column, std::optional<bool> dark) {
    if (const auto colour = ListCellTextColour(dark.value_or(DarkAppearance()), row, selectedRow, column)) {
        g.setPen(QColor(static_cast<QRgb>(*colour)));
    }
}

}  // namespace Migration_Module
