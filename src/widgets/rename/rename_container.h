#pragma once
// The rename overlay as a widget: a see-through pane that a window embeds once and that, while open,
// covers the window with the dimmer and shows the skinned bar with the caption, the name field and
// the buttons "Cancel" and "OK". What it does is RenameOverlayModel's; this class places the
// controls from the model and hands it the clicks, keys and presses. The host sets the model's
// RenameObj, OnShow and OnHide.

#include <QImage>
#include <QWidget>

#include <string>

#include "widgets/rename/rename_overlay_model.h"

class Button_Class;
class LabelClass;
class QLineEdit;

namespace Widgets {

class RenameContainer : public QWidget {
    Q_OBJECT

public:
    explicit RenameContainer(QWidget* parent = nullptr);

    RenameOverlayModel& model() { return model_; }

    // The area to cover is in the host window's coordinates (normally its whole content).
    void ShowMe(const std::string& kind, const std::string& name, int left, int top, int width, int height, int id,
                int barWidth);
    void HideMe();
    void ExecuteMe();

    QWidget* bar() const { return bar_; }
    QLineEdit* field() const { return editF_; }
    Button_Class* cancelButton() const { return exitCancel_; }
    Button_Class* okButton() const { return exitOK_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places and shows the controls as the model has them.
    void sync();
    // Hands a key to the model; false, so the key goes on its ordinary way.
    bool keyDown(const QKeyEvent& key);
    // The controls' handlers: OK executes, Cancel hides, a key in the name field goes to keyDown.
    void ExitOK_Click();
    void ExitCancel_Click();
    bool EditF_KeyDown(const QKeyEvent& key);

    RenameOverlayModel model_;
    QWidget* bar_ = nullptr;
    LabelClass* caption_ = nullptr;
    QLineEdit* editF_ = nullptr;
    Button_Class* exitCancel_ = nullptr;
    Button_Class* exitOK_ = nullptr;
    QImage dimmer_;
};

}  // namespace Widgets
