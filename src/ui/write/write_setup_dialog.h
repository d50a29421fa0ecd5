#pragma once
// The Write Setup dialog window: the controls of the model (write_setup_model.h) at their places,
// 617 x 214 pixels. The window shows the model's state and hands it the user's choices.

#include <QDialog>

#include <functional>
#include <string>

#include "ui/write/write_dialog_widgets.h"
#include "ui/write/write_setup_model.h"

namespace WriteSTP {

class Dialog : public QDialog, public WriteDialogWidgets::DestinationControls {
public:
    // `selectInGrid` selects a written setup in the main window's setup grid.
    explicit Dialog(QWidget* parent = nullptr, std::function<void(int)> selectInGrid = {});
    ~Dialog() override;

    // Fills the dialog and shows it modally; returns when it has closed.
    void ShowMe(int id, int type, const std::string& name, int category);
    // Fills the dialog and shows it without waiting (tests).
    void Open(int id, int type, const std::string& name, int category);

    Model& model() { return model_; }

private:
    // Cancel: the dialog closes without writing.
    void CancelB_Action() { reject(); }
    void build();
    void connectControls();
    void fill(int id, int type, const std::string& name, int category);
    void sync();

    Model model_;
    WriteDialogWidgets::OpenDialog<Dialog> open_{this};
    bool syncing_ = false;
};

// The open dialog, or nullptr.
Dialog* openDialog();

}  // namespace WriteSTP
