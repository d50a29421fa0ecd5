#pragma once
// What the progress window and the wait window share: a frameless dialog with a thin border of its
// own (so that it stands apart from the window under it), deleted when it closes,
// whose status line (point size 11, reading "-") and progress bar (0 to 100, no text) show what
// its transaction hands the view (a text too long for the line wraps, and the window grows down to
// show it whole, its top left corner staying where it is on the screen); one window of a kind is
// open at a time. A window closes, its transfer ended, with the window it runs for (ownerOfNewBox).
// A window may add a note under the bar: a line of
// smaller text, in view while the transaction runs, that moves down with the bar (a font too wide
// for one line gives it two, and the window grows to show them); it goes when the transaction ends.

#include <QDialog>
#include <QPointer>
#include <QRect>

#include <functional>
#include <string>

#include "editing/core/views/window_transaction.h"
#include "platform/dialogs/qt_modal_loop.h"
#include "platform/notices/notices.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/transfer_owner.h"

class QLabel;
class QProgressBar;

namespace TransactionWindowBase {

class Base : public QDialog, public TransactionWindows::WindowView {
public:
    QLabel* Stat = nullptr;
    QProgressBar* PBar = nullptr;
    QLabel* Note = nullptr;  // the note under the bar, where the window has one

    void SetStatusText(const std::string& text) override;
    void SetBarMaximum(int maximum) override;
    void SetBarValue(int value) override;
    // The note goes once the transaction has ended, and the window shrinks by its line.
    void TransferEnded() override;

protected:
    // A window of `size` with the status line and the bar at their places.
    Base(QSize size, QRect statAt, QRect barAt);
    // True the first time only, so that a window closes once.
    bool startClosing();
    // The note under the bar; the window grows down by its line.
    void addNote(const std::string& text);
    void paintEvent(QPaintEvent* event) override;

private:
    void fitStatus();

    QSize size_;
    QRect statAt_, barAt_, noteAt_;
    bool closing_ = false;
};

// How a box is shown: modally (in a loop of its own, or as a modal window without one), or as a
// window beside the others.
enum class Shown { Modal, Beside };

// The window a new box's transfer belongs to (transfer_owner.h): the window a
// Widgets::TransferOwner names, else for a modal box the dialog whose modal loop runs innermost,
// else the active window unless it is a transfer box or a message box. A box beside the others
// belongs to no dialog, which may end as usual while the box goes on. Nullptr when none.
QWidget* ownerOfNewBox(Shown shown);

// The box ends its transfer when `owner` closes (is hidden by the program) or goes: `end` runs.
void endWithOwner(QDialog& box, QWidget& owner, std::function<void()> end);

// A window still open from an earlier use (showing why it failed) makes way for a new one, which
// becomes the open window of its kind (Widgets::SingleWindow<W>). A fresh window also ends its
// transfer with the window it belongs to; it is nullptr when that window has closed already:
// nothing opens and nothing is asked for it. (The send spool's progress is no fresh window: a send
// goes on after the dialog that started it has closed.)
template <class W>
W* replacingWindow() {
    if (W* old = Widgets::SingleWindow<W>::existing()) old->logic().Cancel();
    return &Widgets::SingleWindow<W>::adopt(new W);
}
template <class W>
W* freshWindow(Shown shown) {
    if (Widgets::namedOwnerClosed()) return nullptr;
    QWidget* owner = ownerOfNewBox(shown);
    W* window = replacingWindow<W>();
    if (owner != nullptr) {
        endWithOwner(*window, *owner, [box = QPointer<W>(window)] {
            if (box) box->logic().OwnerClosed();
        });
    }
    return window;
}

// Runs the window modally (qt_modal_loop.h); the window tells its own problem as it ends.
template <class W>
void runModal(W* opened) {
    QPointer<W> window = opened;
    if (!window) return;
    platform::execModal(*window);
}

}  // namespace TransactionWindowBase
