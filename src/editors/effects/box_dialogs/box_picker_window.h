#pragma once
// WinCopyFXBox, the box picker dialog (442 x 442, modal, a close box only): the list of stored
// chains, 16 box buttons in four groups of four and "Close". It paints and forwards its events;
// what it lists and what a choice sends is decided by BoxPickerModel::WinCopyFXBoxModel.
//
// The window is made afresh for each opening and goes when it closes. The effect chain editor's box
// menu reaches it through Choosers::BoxPicker_ShowMe, which the composition root attaches for the run (door()).

#include <QDialog>

#include <array>

#include "codec/object_kinds.h"
#include "editors/effects/choosers/box_picker_model.h"
#include "widgets/grid/grid_host.h"

class Button_Class;
class Choosers;
class FxbButtonClass;

namespace Widgets {
class StsGridControl;
}

class WinCopyFXBox final : public QDialog, private Widgets::GridHost {
    Q_OBJECT

public:
    static constexpr int kWidth = 442;
    static constexpr int kHeight = 442;

    // Prepares a new dialog for the opening (BoxPickerModel::WinCopyFXBoxModel::ShowMe); tests
    // drive it without exec().
    WinCopyFXBox(int kind, int chain, int position);
    ~WinCopyFXBox() override;

    // Makes the dialog, shows it modally and returns when it has closed.
    static void ShowMe(int kind, int chain, int position, int fourth);
    // The dialog while it is shown; nullptr otherwise.
    static WinCopyFXBox* existing();

    BoxPickerModel::WinCopyFXBoxModel& model() { return model_; }
    Widgets::StsGridControl& FXGrid() { return *grid_; }
    FxbButtonClass& ButL(int index) { return *boxes_[static_cast<std::size_t>(index)]; }
    Button_Class& ExitC() { return *close_; }

    // The top of box button k: steps of 22, 3 more after every fourth.
    static int buttonTop(int k);

    void FXGrid_ValueChanged(int id, int column);
    void ButL_Click(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString GetCaption(int value, int column) override;
    void refresh();

    BoxPickerModel::WinCopyFXBoxModel model_;
    Widgets::StsGridControl* grid_ = nullptr;
    std::array<FxbButtonClass*, ObjectKinds::kEffectBoxes> boxes_{};
    Button_Class* close_ = nullptr;
};

namespace BoxPickerWindow {

// The picker's door (Choosers::BoxPicker_ShowMe), which the composition root attaches for the run:
// the box menu's "Paste FX Box from other FX Chains" then opens the dialog.
Choosers& door();

}  // namespace BoxPickerWindow
