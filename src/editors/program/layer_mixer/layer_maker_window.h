#pragma once
// LRMAKE, the layer maker: four buttons ("Receive", "Write", "Keymaps", "Control") and one grouped
// knob, ParLM(0), that moves the level of every layer of the current channel's program in edit by
// one offset. The logic lives in LayerMaker::Model; this window places the controls, hands the
// model their events and, while it is open, listens as the layer maker the layer table's rows ask
// about (Subject::LayerMakerOpen) and hears every layer shown again (Subject::LayerShown), on which the
// knob takes a new snapshot. Keys go to the shared window key handler with the current channel and
// layer, so that the arrows and Return act on the control the user sees. Closing destroys it.

#include <QWidget>

#include <array>

#include "editing/layer/layer_dispatch.h"
#include "editors/program/layer_mixer/layer_maker_model.h"
#include "model/core/change_hub.h"

class Button_Class;
namespace Widgets {
class ParameterLAYM;
}

class LRMAKE final : public QWidget, private LayerMaker::Knob {
    Q_OBJECT

public:
    explicit LRMAKE(QWidget* parent = nullptr);
    ~LRMAKE() override;

    LayerMaker::Model& model() { return model_; }
    // ButC(0..3), ParLM(0); nullptr for another index.
    Button_Class* ButC(int index) const;
    Widgets::ParameterLAYM* ParLM(int index) const;

    // Loads the layers 0..count, takes the snapshot, starts the receive and shows the window.
    void ShowSelf(int count);
    void ReceiveData() { model_.ReceiveData(); }
    void UpdateControls(int layer) { model_.UpdateControls(layer); }
    // From creation to the close event.
    bool isOpen() const { return open_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // LayerMaker::Knob, over ParLM(0).
    int paramType() const override;
    void SetValue(int value) override;
    GroupedLayerValues& layerValues() override;
    void SetGroups() override;
    void GroupChange() override;

    void Event_Close();

    LayerMaker::Model model_;
    std::array<Button_Class*, 4> buttons_{};
    Widgets::ParameterLAYM* knob_ = nullptr;
    Subscription shown_;
    Subscription listening_;  // while open: the layer table follows layer edits
    bool open_ = false;
};

// The one instance: the open window, or a new one made (not shown) on first use.
LRMAKE& LRMAKEWindow();
// LRMake_Win: whether the window exists and is open.
bool LRMakeOpen();
// Closes the window where it is open.
void closeLRMAKE();
