#pragma once
// LayerSumCon, the layer summary of the program common page: 32 layer tiles (LYR(0..31)) in a
// column, the note indicator strip and a scroll bar at the right edge. The layout lives in
// LayerSummaryLayout::Layout; this panel places the controls from it and turns the tiles' events
// into layer actions on the current channel: Click opens the layer page, Pop the layer's pop-up
// menu, PopMute and PopSolo mute and solo the layer. While it listens, each field of the tile record
// (a received summary, a layer displayed), each edit of a layer value the tiles show (read from the
// store, LayerSummary::ShowLayerEdit) and each solo and mute state recorded redraws its tile.

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "editors/program/common/layer_summary_layout.h"
#include "model/core/change_hub.h"
#include "model/objects/programs_in_edit/layer_summary_view.h"

class ButtonLayerClass;
class NoteIndClass;
namespace Widgets {
class LscrollClass;
}

class LayerSumCon : public QWidget, public LayerSummary::View {
    Q_OBJECT

public:
    static constexpr int kRows = LayerSummaryLayout::kTiles;

    explicit LayerSumCon(QWidget* parent = nullptr);

    ButtonLayerClass* LYR(int index) const;
    NoteIndClass* NoteInd() const { return noteInd_; }
    Widgets::LscrollClass* ScrollMe() const { return scroll_; }
    const LayerSummaryLayout::Layout& layout() const { return layout_; }
    // The index of the last layer shown.
    int L_Count() const { return layout_.L_Count; }
    // How many layers the tiles show: none until the page knows the layers of a program.
    int layersShown() const;

    // The panel spans `width` and reaches down to `height` (the page's size); the bar follows.
    void ResizeMe(int width, int height);
    void ScrollON();
    // The names of the layers shown.
    std::vector<std::string> names() const;

    // LayerSummary::View
    void SetRowVisible(int row, bool visible) override;
    void Set_BLayers(int last) override;
    // Each call stores a tile's values and redraws the tile.
    void Set_NameCap(int layer, const std::string& name);
    void Set_KeyMap(int layer, int which, int keyMap);  // which: 0 key map 1, 1 key map 2
    void Set_Gain(int layer, const std::string& text);
    void Set_KeyZone(int layer, int first, int second);
    void Set_ASR(int layer, const std::array<int, 6>& values);  // ASR 1 delay, attack, release, then ASR 2
    void Set_Solo(int layer, int state);
    void Set_Mute(int layer, int state);
    // While on, each field of the tile record, each layer edit the tiles show and each solo and mute
    // state the core records is drawn on its layer's tile (the program common page listens while it
    // is open).
    void Listen(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ScrollMe_Changed();
    void placeTiles();
    void LYR_Click(int index);
    void LYR_Pop(int index, int x, int y);
    void LYR_PopMute(int index, int state);
    void LYR_PopSolo(int index, int state);

    LayerSummaryLayout::Layout layout_;
    std::array<ButtonLayerClass*, kRows> tiles_{};
    NoteIndClass* noteInd_ = nullptr;
    Widgets::LscrollClass* scroll_ = nullptr;
    Subscription tileFields_;
    Subscription layerEdits_;
    Subscription solo_;
    Subscription mute_;
};
