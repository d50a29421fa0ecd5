#pragma once
// The Write Program dialog window: the controls of the model (write_program_model.h) at their
// places, 617 x 214 pixels, 488 high while the where-used panel is open. The window shows the
// model's state and hands it the user's choices; the model decides everything.

#include <QDialog>

#include <string>

#include "ui/write/write_dialog_widgets.h"
#include "ui/write/write_program_model.h"

class QComboBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace WritePRG {

class Dialog : public QDialog, public WriteDialogWidgets::DestinationControls {
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    // Fills the dialog and shows it modally; returns when it has closed.
    void ShowMe(int id, int type, const std::string& name, int category);
    // Fills the dialog and shows it without waiting (tests).
    void Open(int id, int type, const std::string& name, int category);

    Model& model() { return model_; }
    QComboBox* BankMenu = nullptr;
    QComboBox* CatMainMenu = nullptr;
    QPushButton* MoreB = nullptr;
    QProgressBar* pbAR = nullptr;
    QPlainTextEdit* EditF = nullptr;
    QPushButton* RefreshB = nullptr;

private:
    // Cancel: the dialog closes without writing.
    void CancelB_Action() { reject(); }
    void build();
    void connectControls();
    void fill(int id, int type, const std::string& name, int category);
    void sync();
    void fillList();

    Model model_;
    WriteDialogWidgets::OpenDialog<Dialog> open_{this};
    int shownRows_ = -1;
    bool syncing_ = false;
};

// The open dialog, or nullptr.
Dialog* openDialog();

}  // namespace WritePRG
