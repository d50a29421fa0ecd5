#pragma once
// The layer summary of the program common page, as the core sees it: one row button per layer
// (rows 0 to 31) and the record of the last layer shown. The page attaches itself to the change
// hub while it is open; with none attached nothing is shown.

namespace LayerSummary {

class View {
public:
    virtual ~View() = default;
    // Shows or hides row button `row` (LYR(row)).
    virtual void SetRowVisible(int row, bool visible) = 0;
    // Records the last layer index, places and shows rows 0 to `last`, updates the scroll bar.
    virtual void Set_BLayers(int last) = 0;
};

}  // namespace LayerSummary
