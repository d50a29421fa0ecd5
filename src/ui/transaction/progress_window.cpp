/*
 * Runs the modal progress window in two modes. For a transaction, Begin starts the logic first and
 * opens the window only if the start is accepted; for a spool, OpenSpool attaches the window as a
 * progress view and shows it without a nested loop. Escape, a press on the status line and
 * reject() all go to the logic's Cancel.
 */
#include "ui/transaction/progress_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

#include "model/core/window_views.h"
#include "model/views/transfer_views.h"
#include "platform/notices/notices.h"

namespace ProgressWindow {

namespace {

using SingleM_BAR_PN = Widgets::SingleWindow<M_BAR_PN>;

}  // namespace

M_BAR_PN::M_BAR_PN() : Base({kWidth, kHeight}, {4, 2, 292, 20}, {4, 23, 292, 10}), logic_(*this) {
    setModal(true);
    addNote(kBlocksNote);
    // Mouse presses on the label go to the label, not to the dialog, so a filter is needed to see
    // them.
    Stat->installEventFilter(this);
}

M_BAR_PN::~M_BAR_PN() {
    // Covers a spool window destroyed without passing through CloseWindow, which clears the flag
    // after detaching.
    if (spoolAttached_) WindowViews<M_BAR_PN>::closed(*this);
    SingleM_BAR_PN::forget(this);
}

void M_BAR_PN::TakeSpoolProgress() {
    WindowViews<M_BAR_PN>::opened(*this);
    spoolAttached_ = true;
}

void M_BAR_PN::CloseWindow() {
    if (!startClosing()) return;
    if (spoolAttached_) {
        WindowViews<M_BAR_PN>::closed(*this);
        spoolAttached_ = false;
    }
    SingleM_BAR_PN::forget(this);
    // Calling done() directly bypasses the overridden reject(), which would call Cancel again.
    done(QDialog::Rejected);
    close();
}

// Escape closes the window (no step runs); every key is let pass on. The bar takes no keys of its
// own, so this is also the bar's PBar_KeyDown.
void M_BAR_PN::keyPressEvent(QKeyEvent* event) {
    // Returning here keeps QDialog's own Escape handling, which calls reject(), from cancelling a
    // second time.
    if (event->key() == Qt::Key_Escape) {
        logic_.Cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool M_BAR_PN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Stat && event->type() == QEvent::MouseButtonPress) Stat_MouseDown();
    return QDialog::eventFilter(watched, event);
}

// A press on the status line closes the window; the press is not claimed.
void M_BAR_PN::Stat_MouseDown() { logic_.Cancel(); }

void M_BAR_PN::reject() { logic_.Cancel(); }

void M_BAR_PN::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activateWindow();
    setFocus();
}

M_BAR_PN* Begin(int code, int recType, int chanX, int layerX, int prNo) {
    auto* window = TransactionWindowBase::freshWindow<M_BAR_PN>(TransactionWindowBase::Shown::Modal);
    if (window == nullptr) return nullptr;
    const platform::Outcome started = window->logic().ShowRecR(code, recType, chanX, layerX, prNo);
    // The window has not been shown yet, so a refused start leaves only the notice with its
    // reason.
    if (!started) {
        window->logic().Cancel();
        platform::notices().add(started.text());
        return nullptr;
    }
    window->PBar->setVisible(window->logic().BarVisible);
    window->open();
    return window;
}

void ShowRecR(int code, int recType, int chanX, int layerX, int prNo) {
    TransactionWindowBase::runModal(Begin(code, recType, chanX, layerX, prNo));
}

M_BAR_PN* OpenSpool(int maximum) {
    auto* window = TransactionWindowBase::replacingWindow<M_BAR_PN>();
    window->TakeSpoolProgress();
    window->logic().OpenSpool(maximum);
    window->PBar->setVisible(true);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    return window;
}

M_BAR_PN* openWindow() { return SingleM_BAR_PN::existing(); }

bool ProgressWindowHost::ShowRecR(int code, int kind, int a, int b, int c) {
    ::ProgressWindow::ShowRecR(code, kind, a, b, c);
    // True even after a refused start, since Begin's result is not passed back.
    return true;
}

ProgressWindowHost& host() {
    static ProgressWindowHost theHost;
    return theHost;
}

}  // namespace ProgressWindow
