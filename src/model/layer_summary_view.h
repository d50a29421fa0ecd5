#pragma once
// The layer summary of the program common page, as the core sees it: one row button per layer
// (rows 0 to 31) and the record of the last layer shown, and the tiles' contents. The page attaches
// both while it is open; with none attached nothing is shown.

#include <array>
#include <string>
#include <vector>

namespace LayerSummary {

class View {
public:
    virtual ~View() = default;
    // Shows or hides row button `row` (LYR(row)).
    virtual void SetRowVisible(int row, bool visible) = 0;
    // Records the last layer index, places and shows rows 0 to `last`, updates the scroll bar.
    virtual void Set_BLayers(int last) = 0;
};

// The contents of the tile of each layer (0..31). Each call stores its values and redraws the tile.
class Tiles {
public:
    virtual ~Tiles() = default;
    virtual void Set_NameCap(int layer, const std::string& name) = 0;
    virtual void Set_KeyMap(int layer, int which, int keyMap) = 0;  // which: 0 key map 1, 1 key map 2
    virtual void Set_Gain(int layer, const std::string& text) = 0;
    virtual void Set_KeyZone(int layer, int first, int second) = 0;
    // Delay, attack and release of ASR 1, then of ASR 2.
    virtual void Set_ASR(int layer, const std::array<int, 6>& values) = 0;
};

}  // namespace LayerSummary

namespace LayerSummary {

// The spoken list interface's layer rows of the "Edit Program" page: one row per layer, "Layer "
// j + 1, a blank and name j, for j from 0 to `last` (-1 for none). Attached while it runs.
class SpokenLayerList {
public:
    virtual ~SpokenLayerList() = default;
    virtual void ADD_LAYERS(const std::string& heading, const std::vector<std::string>& names, int last) = 0;
    virtual void SetControlFocus() {}
};

}  // namespace LayerSummary
