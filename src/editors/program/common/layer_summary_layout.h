#pragma once
// The layout of the layer summary panel without Qt: which of its 32 tiles show, where each tile
// stands for a scroll position, and when the scroll bar shows and how far it goes.
//
// The scroll bar appears as soon as the bottom of the last tile (its top plus the tile's 34 px)
// passes the panel's height, so that the last layer can always be scrolled into view. A new layer
// count lays the tiles out from tile 0 and puts the scroll bar back to 0, so that bar and tiles
// agree.

#include <array>

#include "editors/program/common/program_common_page_model.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"
#include "widgets/buttons/window_sizes.h"

namespace LayerSummaryLayout {

using LayerSummary::kTiles;
inline constexpr int kTileHeight = 34;
inline constexpr int kPitch = 40;          // tile plus a 6 px gap
inline constexpr int kOpenPitch = 50;      // the first layout, all tiles hidden
inline constexpr int kScrolledOut = -1000;  // top of a tile scrolled out above the panel

using ProgramCommonPage::kWidth;
inline constexpr int kHeight = 324;
using WindowSizes::kScrollWidth;

struct Layout {
    int L_Count = 0;  // index of the last layer shown
    std::array<int, kTiles> tops{};
    std::array<bool, kTiles> shown{};
    int height = kHeight;
    int scrollValue = 0;
    int scrollMax = 100;
    bool scrollVisible = true;

    // The tiles as the panel opens them: hidden, 50 px apart.
    Layout();

    // Shows tiles 0..last, hides the rest, lays them out from tile 0 with the bar at 0.
    void Set_BLayers(int last);
    // Shows or hides the scroll bar for the height and L_Count, and sets its Max.
    void ScrollON();
    // Places every tile for scroll position v (clamped to 0..scrollMax).
    void ScrollMe_Changed(int v);
    // The panel's new height (the bar spans it); then ScrollON.
    void Resize(int newHeight);
};

}  // namespace LayerSummaryLayout
