/*
 * Gives both lists one look and derives the right list's visibility and height from its row count.
 * The results stay in public fields, and the two callbacks tell the host when to read them or
 * paint.
 */
#include "editors/program/info/overlay_lists_model.h"

#include <algorithm>

namespace ProgramInfo {

OverlayListsModel::OverlayListsModel(OverlayRect designPlace, int parGridHeight, Widgets::GridModel& leftGrid,
                                     Widgets::GridModel& parGrid)
    : panel(designPlace), parGridHeight(parGridHeight), leftGrid_(leftGrid), parGrid_(parGrid) {
    for (Widgets::GridModel* grid : {&leftGrid_, &parGrid_}) {
        grid->RowHeight = kRowHeight;
        grid->TextSize = kTextSize;
        grid->HeadHeight = 0;
        grid->DisplayType = 2;
        grid->ModeX = 0;
        grid->MultiSelect = false;
    }
}

void OverlayListsModel::HideMe() { panel.Close(); }

void OverlayListsModel::openList(Widgets::GridModel& grid, int width0, int width1, int width2, int columns) {
    grid.Initialize(width0, width1, width2, columns);
    grid.SetCustomColors(1, false);
}

void OverlayListsModel::fitParGrid(int rows) {
    parGrid_.setRows(rows);
    parGridVisible = parGrid_.Rows >= 1;
    // With rows 20 high, 5 rows give 100 and 30 rows stop at 16 * 20 = 320.
    if (parGridVisible) parGridHeight = std::min(parGrid_.Rows, kVisibleRows) * parGrid_.RowHeight;
    // The host resizes the grid first, so the repaint below works on the new size.
    if (ParGridFitted) ParGridFitted();
    if (parGridVisible && ParGridRepaint) ParGridRepaint();
}

}  // namespace ProgramInfo
