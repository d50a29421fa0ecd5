#pragma once
// The window of the box transfer status dialog (box_transfer_dialog.h): 302 x 36, titled
// "Receiving", no close box, one status line. It hosts the dialog's logic (BoxTransfer::Dialog).

#include <QDialog>

#include <memory>

#include "editing/effects/box_transfer_host.h"

class QLabel;

class RecFXWindow final : public QDialog, public BoxTransfer::Host {
    Q_OBJECT

public:
    RecFXWindow();
    ~RecFXWindow() override;

    BoxTransfer::Transfer& transfer() { return transfer_->transfer(); }
    QLabel* Stat() const { return stat_; }

    // BoxTransfer::Host
    void ShowModal() override;
    void HideDialog() override;
    void StatusChanged() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void reject() override;

private:
    QLabel* stat_ = nullptr;
    std::unique_ptr<BoxTransfer::Dialog> transfer_;
};

namespace BoxTransferDialog {

// The dialog's single instance, made (and installed) on first use.
RecFXWindow& RecFX();

}  // namespace BoxTransferDialog
