#pragma once
// The frame the function window, the LFO and ASR window and the modulation window share: a modal
// dialog with a title and a fixed size on the editor colour. On activation it takes the focus, has
// the next parameter change sent with its full address and becomes the current editor window; its
// keys go to the shared window keys. From its opening until it hides it is the views its type is
// while open (model/core/window_views.h).

#include <QDialog>

#include <functional>

#include "model/core/window_views.h"

class EffectEditorDialog : public QDialog {
    Q_OBJECT

public:
    EffectEditorDialog(const QString& title, int width, int height);
    ~EffectEditorDialog() override;

protected:
    // The window (this dialog as its own type) is open: its views join, once, until it hides or
    // viewsClosed is called (by the window's destructor, while the window is whole).
    template <class Window>
    void viewsOpened(Window& window) {
        if (closeViews_) return;
        WindowViews<Window>::opened(window);
        closeViews_ = [&window] { WindowViews<Window>::closed(window); };
    }
    void viewsClosed();
    // Shows the window above the others and activates it.
    void showRaised();

    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> closeViews_;  // while open
};
