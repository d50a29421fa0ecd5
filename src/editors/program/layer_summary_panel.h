#pragma once
// LayerSumCon, the layer summary of the program common page: 32 layer tiles (LYR(0..31)) in a
// column, the note indicator strip and a scroll bar at the right edge. The layout lives in
// LayerSummaryLayout::Layout; this panel places the controls from it and turns the tiles' events
// into layer actions on the current channel: Click opens the layer page, Pop the layer's pop-up
// menu, PopMute and PopSolo mute and solo the layer. It is the summary view, the tiles' view and the
// mute and solo view that the core fills.

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "editing/layer/layer_solo_mute.h"
#include "editors/program/layer_summary_layout.h"
#include "model/layer_summary_view.h"

class ButtonLayerClass;
class NoteIndClass;
namespace Widgets {
class LscrollClass;
}

class LayerSumCon : public QWidget,
                    public LayerSummary::View,
                    public LayerSummary::Tiles,
                    public Layer_Module::LayerSoloMuteTiles {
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

    // The panel spans `width` and reaches down to `height` (the page's size); the bar follows.
    void ResizeMe(int width, int height);
    void ScrollON();
    // The names of the layers shown.
    std::vector<std::string> names() const;

    // LayerSummary::View
    void SetRowVisible(int row, bool visible) override;
    void Set_BLayers(int last) override;
    // LayerSummary::Tiles
    void Set_NameCap(int layer, const std::string& name) override;
    void Set_KeyMap(int layer, int which, int keyMap) override;
    void Set_Gain(int layer, const std::string& text) override;
    void Set_KeyZone(int layer, int first, int second) override;
    void Set_ASR(int layer, const std::array<int, 6>& values) override;
    // Layer_Module::LayerSoloMuteTiles
    void Set_Solo(int layer, int state) override;
    void Set_Mute(int layer, int state) override;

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
};
