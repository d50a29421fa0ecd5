#pragma once
// The window of the write effect chain dialog (write_chain_dialog.h): 603 x 202, "Save FX Chain to
// the ZR5", close box, not resizable; it shows WriteChainDialog::Model.

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

#include "editors/effects/write/write_chain_dialog_model.h"
#include "widgets/windows/message_label.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class WriteFXWindow final : public QDialog, public WriteChainDialog::View {
    Q_OBJECT

public:
    WriteFXWindow();
    ~WriteFXWindow() override;

    WriteChainDialog::Model& model() { return *model_; }
    // A new model for this opening, and the dialog filled from it (the modal show is the caller's).
    void Open(int id, int kind, int layer, const std::string& name,
              const std::optional<WriteChainDialog::SlotContext>& slot);

    QLabel* DestCap = nullptr;
    QLabel* DestID = nullptr;
    QLineEdit* EFT = nullptr;
    QTreeWidget* BankList = nullptr;
    Widgets::MessageLabel* Stat = nullptr;
    QProgressBar* PBar = nullptr;
    QLabel* NameCap = nullptr;
    QLineEdit* NameText = nullptr;
    QPushButton* CancelB = nullptr;
    QPushButton* WriteB = nullptr;

    // WriteChainDialog::View
    void Refresh() override;
    void SetStatusText(const std::string& text) override;
    void SetBarMaximum(int maximum) override;
    void SetBarValue(int value) override;
    void CloseWindow() override;

protected:
    void reject() override;

private:
    void fillList();
    // The bar and the name field under a status of one line or more.
    void placeBelowStatus();

    std::unique_ptr<WriteChainDialog::Model> model_;
    bool filling_ = false;
};
