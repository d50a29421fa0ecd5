#pragma once
// The window both learn dialogs are: a borderless dialog at its own size with "Cancel" and "OK",
// its model made over the window, and what it does for the model. ShowMe takes the caller's tag,
// target and range, centres the dialog when it was hidden and brings it to the front; becoming
// active or leaving, and closing, are told to the model; keys play notes; Cancel closes, OK
// writes through the model and closes. `Window` is the model's window interface, which the dialog
// implements (its range widget and hint).

#include <QWidget>

#include <string>

class Button_Class;
class QRect;

namespace LearnDialogs {

template <class Model, class Window>
class LearnDialogWindow : public QWidget, public Window {
public:
    Model& model() { return model_; }
    void ShowMe(const std::string& tag, int channel, int index, int low, int high);

    Button_Class* Cancel() const { return cancel_; }
    Button_Class* OK() const { return ok_; }

    void CloseWindow() override { close(); }

protected:
    LearnDialogWindow(int width, int height);
    void addButtons(const QRect& cancel, const QRect& ok);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    Model model_{*this};

private:
    Button_Class* cancel_ = nullptr;
    Button_Class* ok_ = nullptr;
};

}  // namespace LearnDialogs
