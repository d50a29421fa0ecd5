/*
 * Opens the wait window, starts its read and closes it once. ShowMe and ShowMeModal both go
 * through started; the first then shows the window beside the others, the second runs it in a
 * modal loop. The button, the keys and reject all ask the logic to close, while CloseWindow, the
 * view's side, takes the dialog itself down.
 */
#include "ui/transaction/wait_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/notices/notices.h"

namespace WaitWindow {

namespace {

using SingleM_REC_SM = Widgets::SingleWindow<M_REC_SM>;

M_REC_SM* started(TransactionWindowBase::Shown shown, const std::string& name, int code, int channel, int layer,
                  int number, int spare1, int spare2) {
    auto* window = TransactionWindowBase::freshWindow<M_REC_SM>(shown);
    // Nullptr means that the owner has closed already, so no read is started.
    if (window == nullptr) return nullptr;
    const platform::Outcome begun = window->logic().ShowMe(name, code, channel, layer, number, spare1, spare2);
    if (!begun) {
        // The new window is already registered as the open one, so a refused start cancels it. The
        // outcome is held by value and its text can still be read afterwards.
        window->logic().Cancel();
        platform::notices().add(begun.text());
        return nullptr;
    }
    return window;
}

}  // namespace

M_REC_SM::M_REC_SM() : Base({kWidth, kHeight}, {4, 2, 292, 13}, {4, 16, 292, 10}), logic_(*this) {
    StartCom = new QPushButton("X", this);
    StartCom->setGeometry(558, 4, 48, 22);
    StartCom->setDefault(true);  // opening it does nothing more (StartCom_Open)
    connect(StartCom, &QPushButton::clicked, this, [this] { logic_.CloseMe(); });
    Stat->setAttribute(Qt::WA_TranslucentBackground);
}

M_REC_SM::~M_REC_SM() {
    SingleM_REC_SM::forget(this);
}

void M_REC_SM::CloseWindow() {
    if (!startClosing()) return;
    SingleM_REC_SM::forget(this);
    // Hidden first, because QDialog answers a close event on a visible dialog by calling reject(),
    // which here leads back to logic_.CloseMe().
    hide();
    done(QDialog::Rejected);
    close();
}

// Escape and Return (the hidden default button) cancel the wait; no key is claimed otherwise.
void M_REC_SM::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        logic_.CloseMe();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Replaces QDialog's own reject, which would hide the dialog without telling the logic.
void M_REC_SM::reject() { logic_.CloseMe(); }

M_REC_SM* ShowMe(const std::string& name, int code, int channel, int layer, int number, int spare1, int spare2) {
    M_REC_SM* window = started(TransactionWindowBase::Shown::Beside, name, code, channel, layer, number, spare1, spare2);
    if (window) window->show();
    return window;
}

void ShowMeModal(const std::string& name, int code, int channel, int layer, int number, int spare1, int spare2) {
    // After a refused start this is nullptr, and runModal returns without entering a loop.
    TransactionWindowBase::runModal(
        started(TransactionWindowBase::Shown::Modal, name, code, channel, layer, number, spare1, spare2));
}

M_REC_SM* openWindow() { return SingleM_REC_SM::existing(); }

}  // namespace WaitWindow
