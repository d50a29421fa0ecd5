#pragma once
// A modal dialog of a fixed size that only its own buttons close (they end it with done()).
//
// It asks the window manager for a title bar without close, minimise or maximise buttons (by its
// window flags, and on X by the decorations too, platform/dialogs/title_bar_only.h), and its fixed
// size leaves nothing to maximise. A window manager may draw its buttons all the same (openbox
// puts its theme's buttons on every window that has a title bar, whatever the window asks for),
// so none of them does anything here: a close request (the close button, Alt+F4 or
// close()) and Escape leave the dialog open, and a minimised dialog comes back at once, since the
// windows it blocks could not be used while it was away. Hiding it ends it without an answer.

#include <QDialog>

class QEvent;
class QShowEvent;

namespace Widgets {

class ButtonsOnlyDialog : public QDialog {
    Q_OBJECT

public:
    ButtonsOnlyDialog(const QString& title, int width, int height);

protected:
    // Escape presses no button; a close request, which QDialog hands to reject(), is refused.
    void reject() override {}
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace Widgets
