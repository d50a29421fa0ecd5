#pragma once
// WinCopyLayer, the layer paste dialog (670 x 439): the program grid, the list-mode button, 32
// layer buttons, the tile of the layer last pressed, "Cancel" and "OK". It paints and forwards its
// events; what it lists and what a press sends is decided by LayerPasteDialog::WinCopyLayerModel.
//
// One instance: the first use makes it; closing destroys it, and the next use starts afresh. While
// it is open it is attached to the change hub as the copy-layer dialog, so that the editor's layer
// tiles ignore presses.

#include <QWidget>

#include <array>
#include <string>

#include "editing/layer/layer_paste_dialog.h"
#include "widgets/edit/copy_layer_dialog_view.h"
#include "widgets/grid/grid_host.h"
#include "widgets/grid/object_grid_adapter.h"

class Button_Class;
class ButtonLayerClass;
class LayButtonClass;

namespace Widgets {
class StsGridControl;
}

namespace ui {

class WinCopyLayer : public QWidget, private Widgets::GridHost, public LayerTiles::CopyLayerDialog {
public:
    static constexpr int kWidth = 670;
    static constexpr int kHeight = 439;

    static WinCopyLayer& instance();
    static WinCopyLayer* existing();
    // The only entry for openers: "P" paste into layer `layer`, "A" import into it.
    static void ShowMe(const std::string& mode, int channel, int layer);

    LayerPasteDialog::WinCopyLayerModel& model() { return model_; }
    Widgets::StsGridControl& PRGGrid() { return *grid_; }
    LayButtonClass& ButL(int index) { return *layers_[static_cast<std::size_t>(index)]; }
    Button_Class& ExitC() { return *ok_; }
    Button_Class& ExitC1() { return *cancel_; }
    Button_Class& ButF() { return *mode_; }
    ButtonLayerClass& LYRW() { return *tile_; }

    // The top of layer button k: 22 px apart, 2 px more after every fourth row.
    static int buttonTop(int k);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    ~WinCopyLayer() override;

private:
    WinCopyLayer();
    QString GetCaption(int value, int column) override;
    void refresh();
    void PRGGrid_Open();
    void PRGGrid_ValueChanged(int id, int column);
    void ButF_Click();
    void ExitC_Click();
    void ExitC1_Click();

    Widgets::StsGridControl* grid_;
    Widgets::ObjectGridAdapter adapter_;
    LayerPasteDialog::WinCopyLayerModel model_;
    Button_Class* mode_ = nullptr;
    Button_Class* ok_ = nullptr;
    Button_Class* cancel_ = nullptr;
    ButtonLayerClass* tile_ = nullptr;
    std::array<LayButtonClass*, LayerPasteDialog::kButtons> layers_{};
};

}  // namespace ui
