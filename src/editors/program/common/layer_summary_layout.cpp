/*
 * Turns a layer count, a height and a scroll position into plain numbers. Both a new count and a
 * scroll move rewrite the whole of `tops`, while the bar's range follows from L_Count and height.
 */
#include "editors/program/common/layer_summary_layout.h"

#include <algorithm>

namespace LayerSummaryLayout {

Layout::Layout() {
    for (int i = 0; i < kTiles; ++i) tops[static_cast<std::size_t>(i)] = i * kOpenPitch;
}

void Layout::Set_BLayers(int last) {
    L_Count = std::clamp(last, 0, kTiles - 1);
    for (int i = 0; i < kTiles; ++i) shown[static_cast<std::size_t>(i)] = i <= L_Count;
    scrollValue = 0;
    ScrollMe_Changed(0);
    ScrollON();
}

void Layout::ScrollON() {
    const int needed = L_Count * kPitch + kTileHeight;
    scrollVisible = height < needed;
    // With L_Count 9 and height 324, needed is 394, so 70 / 40 + 2 gives 3. When everything fits,
    // scrollMax keeps its earlier value.
    if (scrollVisible) scrollMax = (needed - height) / kPitch + 2;
}

void Layout::ScrollMe_Changed(int v) {
    v = std::clamp(v, 0, kTiles - 1);
    scrollValue = v;
    for (int i = 0; i < kTiles; ++i) {
        int top = kScrolledOut;
        if (i == v) top = 0;
        // Builds on the top just written for tile i - 1, so the loop must run upwards: v = 2 gives
        // -1000, -1000, 0, 40.
        if (i > v) top = tops[static_cast<std::size_t>(i - 1)] + kPitch;
        tops[static_cast<std::size_t>(i)] = top;
    }
}

void Layout::Resize(int newHeight) {
    height = std::max(0, newHeight);
    ScrollON();
}

}  // namespace LayerSummaryLayout
