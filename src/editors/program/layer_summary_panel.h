#pragma once
// LayerSumCon, the layer summary of the program common page, at its least: one row button per
// layer of the program in edit, captioned with the layer's number and name, in a scroll area that
// follows the window's size. It is the summary view and the tiles' view the core fills.

#include <QScrollArea>

#include <array>
#include <string>
#include <vector>

#include "model/layer_summary_view.h"

class Button_Class;

class LayerSumCon : public QScrollArea, public LayerSummary::View, public LayerSummary::Tiles {
    Q_OBJECT

public:
    static constexpr int kRows = 32;
    static constexpr int kRowHeight = 20;

    explicit LayerSumCon(QWidget* parent = nullptr);

    int L_Count = -1;  // index of the last layer shown

    // Sets the width to `width` and the height to `height` minus the summary's own top.
    void ResizeMe(int width, int height);
    // The names (CapName) of layers 0..L_Count.
    std::vector<std::string> names() const;
    Button_Class* LYR(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    // LayerSummary::View
    void SetRowVisible(int row, bool visible) override;
    void Set_BLayers(int last) override;
    // LayerSummary::Tiles: the rows show the name; the other values belong to the full tiles.
    void Set_NameCap(int layer, const std::string& name) override;
    void Set_KeyMap(int, int, int) override {}
    void Set_Gain(int, const std::string&) override {}
    void Set_KeyZone(int, int, int) override {}
    void Set_ASR(int, const std::array<int, 6>&) override {}

private:
    void caption(int row);

    std::array<Button_Class*, kRows> rows_{};
    std::array<std::string, kRows> capName_{};
};
