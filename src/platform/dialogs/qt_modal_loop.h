#pragma once
// Modal loops that no window closed meanwhile can pull from under their callers.
//
// A modal loop (a dialog's exec, a pop-up menu's) runs inside the code of the window that opened
// it: a handler of that window, or of an object it owns, is on the stack under the loop. Deleting
// that window while the loop runs would pull the object from under its own code, which goes on once
// the loop ends. Every modal loop of the program runs through runModalLoop, which holds the dialog,
// its parent chain and every window that exists when the loop begins (any of them may be the one
// whose code is under it): a window closed meanwhile hides as usual, but its deletion waits until
// no loop holds it any longer, and then happens once control is back in the event loop. A window
// shown again meanwhile is kept until it next hides (closes).
//
// ModalDialog<D> makes a dialog on the heap for one modal showing and deletes it at the end of its
// scope unless it is gone already, so that no dialog lives on the stack of a window that can close
// while it runs.

#include <QDialog>
#include <QPointer>

#include <functional>
#include <utility>

namespace platform {

// Runs `loop`, which enters the modal loop of `widget`, with the windows above held.
void runModalLoop(QWidget& widget, const std::function<void()>& loop);

// The dialog's exec, run so; its result, QDialog::Rejected when the dialog is gone meanwhile.
int execModal(QDialog& dialog);

// The widget whose modal loop runs innermost, or nullptr when none runs.
QWidget* innermostModalLoop();

// Hands ModalDialog a dialog its own class made (a class whose constructor is private).
struct AdoptDialog {};
inline constexpr AdoptDialog adoptDialog{};

template <class D>
class ModalDialog {
public:
    template <class... Args>
    explicit ModalDialog(Args&&... args) : dialog_(new D(std::forward<Args>(args)...)) {}
    ModalDialog(AdoptDialog, D* made) : dialog_(made) {}
    ~ModalDialog() { delete dialog_.data(); }
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Runs the dialog modally; false when it is gone afterwards.
    bool exec() {
        if (dialog_) execModal(*dialog_);
        return !dialog_.isNull();
    }
    // The dialog, or nullptr once it is gone.
    D* get() const { return dialog_.data(); }
    D* operator->() const { return dialog_.data(); }
    D& operator*() const { return *dialog_; }
    explicit operator bool() const { return !dialog_.isNull(); }

private:
    QPointer<D> dialog_;
};

}  // namespace platform
