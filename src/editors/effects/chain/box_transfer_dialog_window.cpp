#include "editors/effects/chain/box_transfer_dialog_window.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "editing/effects/box_operations.h"
#include "editors/effects/chain/effect_chain_editor_model.h"
#include "editors/effects/write/box_transfer_dialog.h"
#include "editors/effects/write/write_chain_dialog.h"
#include "model/core/change_hub.h"
#include "params/control/control_keys.h"
#include "platform/dialogs/problem.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "widgets/windows/single_window.h"

namespace {

using ControlKeys::kEscape;
constexpr int kFontPoints = 11;

using SingleRecFXWindow = Widgets::SingleWindow<RecFXWindow>;

// The chain editor's box panels open the box menu through this door; what an operation could not
// do (off line) is told here, once.
class BoxMenuDoor final : public EffectChainEditor::BoxMenu {
public:
    void PopUpFXChainBev(const std::string& name, int chain, int box, int x, int y) override {
        platform::show(FX_menu_Module::PopUpFXChainBev(name, chain, box, x, y));
    }
};

// The chain editor's Write and its close prompt open the write dialog through this door.
class WriteDialogDoor final : public EffectChainEditor::WriteDialog {
public:
    bool ShowWrite(int id, int kind, int layer, const std::string& name) override {
        const WriteChainDialog::Result result =
            WriteChainDialog::ShowMe(id, kind, layer, name, WriteChainDialog::SlotOfChainInEdit());
        return result.ended == WriteChainDialog::Result::Ended::Written;
    }
};

BoxMenuDoor& boxMenuDoor() {
    static BoxMenuDoor door;
    return door;
}

WriteDialogDoor& writeDialogDoor() {
    static WriteDialogDoor door;
    return door;
}

}  // namespace

RecFXWindow::RecFXWindow() {
    setObjectName("RecFX");
    setWindowTitle(QString::fromStdString(BoxTransfer::kTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(BoxTransfer::kWidth, BoxTransfer::kHeight);
    stat_ = new QLabel(QString::fromStdString(BoxTransfer::kFirstStatus), this);
    stat_->setObjectName("Stat");
    stat_->setGeometry(10, 10, 292, 20);
    QFont font = stat_->font();
    font.setPointSize(kFontPoints);
    stat_->setFont(font);
    // A press on the status line closes the dialog as a press on the dialog does.
    stat_->setAttribute(Qt::WA_TransparentForMouseEvents);
    transfer_ = std::make_unique<BoxTransfer::Dialog>(*this);
}

RecFXWindow::~RecFXWindow() { transfer_.reset(); }

void RecFXWindow::ShowModal() {
    StatusChanged();
    platform::execModal(*this);
}

void RecFXWindow::HideDialog() {
    if (isVisible()) {
        done(QDialog::Rejected);
    } else {
        hide();
    }
}

void RecFXWindow::StatusChanged() { stat_->setText(QString::fromStdString(transfer_ ? transfer_->Stat() : BoxTransfer::kFirstStatus)); }

void RecFXWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        transfer_->Event_KeyDown(kEscape);
        return;
    }
    QDialog::keyPressEvent(event);
}

void RecFXWindow::mousePressEvent(QMouseEvent* event) {
    transfer_->Event_MouseDown();
    event->accept();
}

// The window system's close (or Escape through QDialog) ends the transfer like a press.
void RecFXWindow::reject() {
    if (transfer_ && transfer_->Shown()) return transfer_->Close();
    QDialog::reject();
}

namespace BoxTransferDialog {

RecFXWindow& RecFX() {
    return SingleRecFXWindow::get([] { return new RecFXWindow; });
}

void install() { (void)RecFX(); }

EffectChainEditor::BoxMenu& boxMenu() { return boxMenuDoor(); }

EffectChainEditor::WriteDialog& writeDialog() { return writeDialogDoor(); }

void release() {
    changeHub().detach<EffectChainEditor::BoxMenu>(&boxMenuDoor());
    changeHub().detach<EffectChainEditor::WriteDialog>(&writeDialogDoor());
    SingleRecFXWindow::release();
}

}  // namespace BoxTransferDialog
