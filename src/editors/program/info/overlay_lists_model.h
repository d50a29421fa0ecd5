#pragma once
// What the models of the two list overlays (the modulation editor and the add-entry overlay) share,
// without Qt: the panel, and two lists on it that grid models hold, owned by the overlay's grid
// controls. A choice in the left list fills the right one, which lists what the choice stands for.
// Both lists have rows 20 high in 12-point text and no heading. The right list grows with its rows
// up to 16 of them, then scrolls; while it has no row it is hidden.

#include <functional>
#include <string>

#include "editors/program/info/overlay_panel_model.h"
#include "widgets/grid/grid_model.h"

namespace ProgramInfo {

class OverlayListsModel {
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kTextSize = 12;
    static constexpr int kVisibleRows = 16;  // the right list grows to this many rows, then scrolls

    OverlayPanelModel panel;
    std::string TypeX;  // the kind of the last ShowMe, kept for the host

    // What the right list shows besides its rows: whether it is visible and its height.
    bool parGridVisible = false;
    int parGridHeight;
    // The right list is to be painted anew (its texts are read again).
    std::function<void()> ParGridRepaint;
    // The right list was given its rows again: the host's grid takes its visibility and height.
    std::function<void()> ParGridFitted;

    void HideMe();

protected:
    // `designPlace` is where the host parks the overlay before it first opens; `parGridHeight` the
    // right list's height until it first has rows.
    OverlayListsModel(OverlayRect designPlace, int parGridHeight, Widgets::GridModel& leftGrid,
                      Widgets::GridModel& parGrid);
    OverlayListsModel(const OverlayListsModel&) = delete;
    OverlayListsModel& operator=(const OverlayListsModel&) = delete;
    ~OverlayListsModel() = default;

    // A list's open event: its columns (the widths of the first three) and its colours.
    static void openList(Widgets::GridModel& grid, int width0, int width1, int width2, int columns);
    // Gives the right list `rows` rows; with none it is hidden and keeps its height, otherwise it
    // is shown as high as its rows, at most kVisibleRows of them, and painted anew. The host hears
    // it (ParGridFitted).
    void fitParGrid(int rows);

    Widgets::GridModel& leftGrid_;
    Widgets::GridModel& parGrid_;
};

}  // namespace ProgramInfo
