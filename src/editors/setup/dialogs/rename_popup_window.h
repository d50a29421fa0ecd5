#pragma once
// RenWin, the in-place rename popup: a borderless window laid over the name a caller's display
// shows, with the text field and the "OK" button. What it shows and what confirming renames is
// decided by RenamePopup::RenWinModel.
//
// One popup for the whole program: the first use makes it; a second ShowMe while it is shown
// retargets it. Confirming renames and closes it (the next use makes a new one); losing activation
// only hides it.

#include <QColor>
#include <QWidget>

#include <string>

#include "editors/setup/dialogs/rename_popup_model.h"

class Button_Class;
class QLineEdit;

namespace SetupEditor {

class RenWin : public QWidget {
public:
    static RenWin& instance();
    static RenWin* existing();
    // Fills and places the popup over (left, top, width, height) in screen coordinates and shows it.
    static void ShowMe(const std::string& mode, int number, const std::string& text, int textSize,
                       const QColor& backColor, const QColor& textColor, int left, int top, int width, int height);

    RenamePopup::RenWinModel& model() { return model_; }
    QLineEdit& RenText() { return *field_; }
    Button_Class& BevelB() { return *ok_; }
    // Applies the rename of the current mode with the field's text and closes.
    void CloseMe();

    ~RenWin() override = default;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RenWin();
    void place(const QColor& backColor, const QColor& textColor);

    RenamePopup::RenWinModel model_;
    QLineEdit* field_ = nullptr;
    Button_Class* ok_ = nullptr;
};

}  // namespace SetupEditor
