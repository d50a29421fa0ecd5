/*
 * Shows one progress box at a time, a borderless modal dialog whose logic_ is given the window to
 * drive. Begin() and OpenSpool() make the window through freshWindow(), which cancels a previous
 * one and records the new one in instance(). Escape, a click on the status text and reject() go to
 * logic_.Cancel(), while CloseWindow() does the closing and gives up the record and the hub
 * attachment.
 */
#include "ui/progress_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include "model/change_hub.h"
#include "platform/notices.h"

namespace ProgressWindow {

namespace {

QPointer<M_BAR_PN>& instance() {
    static QPointer<M_BAR_PN> window;
    return window;
}

// A window still open from an earlier use (showing why it failed) makes way for the new one.
M_BAR_PN* freshWindow() {
    if (M_BAR_PN* old = instance()) old->logic().Cancel();
    auto* window = new M_BAR_PN;
    instance() = window;
    return window;
}

}  // namespace

M_BAR_PN::M_BAR_PN()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), logic_(*this) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(kWidth, kHeight);
    Stat = new QLabel("-", this);
    Stat->setGeometry(4, 2, 292, 20);
    QFont font = Stat->font();
    font.setPointSize(11);
    Stat->setFont(font);
    Stat->installEventFilter(this);
    PBar = new QProgressBar(this);
    PBar->setGeometry(4, 23, 292, 10);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
}

M_BAR_PN::~M_BAR_PN() {
    // The hub must not keep a pointer to a destroyed window; the flag is already false if
    // CloseWindow() detached it.
    if (spoolAttached_) changeHub().detach<SpoolProgress>(this);
    // By now instance() may name a newer window, so it is cleared only if it is still this one.
    if (instance() == this) instance() = nullptr;
}

void M_BAR_PN::TakeSpoolProgress() {
    changeHub().attach<SpoolProgress>(this);
    spoolAttached_ = true;
}

void M_BAR_PN::SetStatusText(const std::string& text) { Stat->setText(QString::fromStdString(text)); }

void M_BAR_PN::SetBarMaximum(int maximum) { PBar->setMaximum(maximum); }

void M_BAR_PN::SetBarValue(int value) { PBar->setValue(value); }

void M_BAR_PN::CloseWindow() {
    // A second call, also one made from within done() or close() below, does nothing.
    if (closing_) return;
    closing_ = true;
    if (spoolAttached_) {
        changeHub().detach<SpoolProgress>(this);
        spoolAttached_ = false;
    }
    // Cleared before the closing itself, so openWindow() no longer hands out a window about to go.
    if (instance() == this) instance() = nullptr;
    done(QDialog::Rejected);
    close();
}

// Escape closes the window (no step runs); every key is let pass on.
void M_BAR_PN::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        logic_.Cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool M_BAR_PN::eventFilter(QObject* watched, QEvent* event) {
    // A QLabel has no click signal, so its mouse press is caught here.
    if (watched == Stat && event->type() == QEvent::MouseButtonPress) logic_.Cancel();
    return QDialog::eventFilter(watched, event);
}

void M_BAR_PN::reject() { logic_.Cancel(); }

void M_BAR_PN::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activateWindow();
    setFocus();
}

M_BAR_PN* Begin(int code, int recType, int chanX, int layerX, int prNo) {
    M_BAR_PN* window = freshWindow();
    const platform::Outcome started = window->logic().ShowRecR(code, recType, chanX, layerX, prNo);
    if (!started) {
        // The window is given up before it was opened, and the caller gets nullptr with the reason
        // already added as a notice.
        window->logic().Cancel();
        platform::notices().add(started.text());
        return nullptr;
    }
    window->PBar->setVisible(window->logic().BarVisible);
    window->open();
    return window;
}

void ShowRecR(int code, int recType, int chanX, int layerX, int prNo) {
    QPointer<M_BAR_PN> window = Begin(code, recType, chanX, layerX, prNo);
    if (!window) return;
    window->exec();
    // The step's problem is shown once, here at the window's end.
    if (window && !window->logic().StepOutcome()) platform::notices().add(window->logic().StepOutcome().text());
}

M_BAR_PN* OpenSpool(int maximum) {
    M_BAR_PN* window = freshWindow();
    window->TakeSpoolProgress();
    window->logic().OpenSpool(maximum);
    window->PBar->setVisible(true);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    return window;
}

M_BAR_PN* openWindow() { return instance(); }

// The member hides the free function of the same name, so without the qualification this call
// would recurse.
void ProgressWindowHost::ShowRecR(int code, int kind, int a, int b, int c) {
    ::ProgressWindow::ShowRecR(code, kind, a, b, c);
}

void attachProgressWindow() {
    // Static, so the address given to the hub for both interfaces stays valid after this function
    // returns.
    static ProgressWindowHost host;
    changeHub().attach<TransferWindows::ProgressWindow>(&host);
    changeHub().attach<Win_Manage_Module::CopyProgressWindow>(&host);
}

}  // namespace ProgressWindow
