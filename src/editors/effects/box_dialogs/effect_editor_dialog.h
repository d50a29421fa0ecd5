#pragma once
// The frame the function window, the LFO and ASR window and the modulation window share: a modal
// dialog with a title and a fixed size on the editor colour. On activation it takes the focus, has
// the next parameter change sent with its full address and becomes the current editor window; its
// keys go to the shared window keys. While shown it may follow the store's changes of the values it
// shows, redrawing the announced one, and stops when hidden.

#include <QDialog>

#include <functional>
#include <vector>

#include "model/core/change_hub.h"

class EffectEditorDialog : public QDialog {
    Q_OBJECT

public:
    EffectEditorDialog(const QString& title, int width, int height);
    ~EffectEditorDialog() override;

protected:
    // Follows the changes of `subject` for each parameter of `parameters` until the window hides:
    // each such change calls `redraw` with its parameter. A change of another parameter is not heard.
    void follow(Subject subject, const std::vector<int>& parameters, std::function<void(int parameter)> redraw);
    // Shows the window above the others and activates it.
    void showRaised();

    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Subscription> followed_;
};
