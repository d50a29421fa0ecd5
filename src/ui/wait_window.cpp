/*
 * Keeps one wait window at a time, with its status line, bar and hidden button, and ties it to the
 * logic that runs the read. started cancels a window left open, stores a new one and starts its
 * read; ShowMe then shows it and returns, while ShowMeModal stays in exec. User input goes to the
 * logic's CloseMe, and CloseWindow takes the dialog down.
 */
#include "ui/wait_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "platform/notices.h"

namespace WaitWindow {

namespace {

// The QPointer turns null by itself when its window is destroyed, so callers get a live window or
// null, not a dangling pointer.
QPointer<M_REC_SM>& instance() {
    static QPointer<M_REC_SM> window;
    return window;
}

M_REC_SM* started(const std::string& name, int code, int channel, int layer, int number, int spare1, int spare2) {
    if (M_REC_SM* old = instance()) old->logic().Cancel();
    auto* window = new M_REC_SM;
    instance() = window;
    const platform::Outcome begun = window->logic().ShowMe(name, code, channel, layer, number, spare1, spare2);
    if (!begun) {
        // The window is already stored in instance() when the start is refused, so it is cancelled
        // here. begun is a copy, which keeps the reason readable for the notice.
        window->logic().Cancel();
        platform::notices().add(begun.text());
        return nullptr;
    }
    return window;
}

}  // namespace

M_REC_SM::M_REC_SM() : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), logic_(*this) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    StartCom = new QPushButton("X", this);
    StartCom->setGeometry(558, 4, 48, 22);
    StartCom->setDefault(true);
    connect(StartCom, &QPushButton::clicked, this, [this] { logic_.CloseMe(); });
    Stat = new QLabel("-", this);
    Stat->setGeometry(4, 2, 292, 13);
    QFont font = Stat->font();
    font.setPointSize(11);
    Stat->setFont(font);
    Stat->setAttribute(Qt::WA_TranslucentBackground);
    PBar = new QProgressBar(this);
    PBar->setGeometry(4, 16, 292, 10);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
}

M_REC_SM::~M_REC_SM() {
    // The test matters because deletion can come after the next window is stored: if A closes, B
    // opens and A is then deleted, instance() holds B and must keep it.
    if (instance() == this) instance() = nullptr;
}

void M_REC_SM::SetStatusText(const std::string& text) { Stat->setText(QString::fromStdString(text)); }

void M_REC_SM::SetBarMaximum(int maximum) { PBar->setMaximum(maximum); }

void M_REC_SM::SetBarValue(int value) { PBar->setValue(value); }

void M_REC_SM::CloseWindow() {
    // hide(), done() and close() can lead back into the closing path; the flag makes a second call
    // return at once.
    if (closing_) return;
    closing_ = true;
    if (instance() == this) instance() = nullptr;
    // A QDialog that is still visible answers close() with reject(), which would call the logic
    // again; a hidden one just accepts it.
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

void M_REC_SM::reject() { logic_.CloseMe(); }

M_REC_SM* ShowMe(const std::string& name, int code, int channel, int layer, int number, int spare1, int spare2) {
    M_REC_SM* window = started(name, code, channel, layer, number, spare1, spare2);
    if (window) window->show();
    return window;
}

void ShowMeModal(const std::string& name, int code, int channel, int layer, int number, int spare1, int spare2) {
    QPointer<M_REC_SM> window = started(name, code, channel, layer, number, spare1, spare2);
    // Null after a refused start: its reason is already among the notices and no modal loop is
    // entered.
    if (!window) return;
    window->exec();
    if (window && !window->logic().StepOutcome()) platform::notices().add(window->logic().StepOutcome().text());
}

M_REC_SM* openWindow() { return instance(); }

}  // namespace WaitWindow
