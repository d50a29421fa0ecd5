/*
 * Shows a line of text in a small borderless window for a short while. ShowStatus gets the single
 * window from statWin, places it, sets the text and restarts a one-shot timer; the timer's action
 * closes the window, and closeEvent takes it out of SingleWindow. While the window is active it
 * has the focus and hands its key events to the shared window key handler.
 */
#include "ui/transaction/status_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "editing/core/instrument/instrument_sends.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_above_opener.h"
#include "widgets/windows/window_key_events.h"
#include "widgets/windows/window_placement.h"

namespace StatusWindow {

namespace {

const QColor kBackground(0x19, 0x1A, 0x1C);

using SingleStatWin = Widgets::SingleWindow<StatWin>;

}  // namespace

StatWin::StatWin()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), timer1_(platform::makeTimer()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    // setFixedSize has set both limits to 275 x 20; this lowers the minimum width to 64 and leaves
    // the maximum as it was.
    setMinimumSize(64, 20);
    setFocusPolicy(Qt::StrongFocus);

    Stat = new QLabel("Label:", this);
    Stat->setGeometry(15, 1, 240, 20);
    QFont font = Stat->font();
    font.setPointSize(12);
    font.setBold(true);
    Stat->setFont(font);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setStyleSheet("color: rgb(0, 255, 255); background: transparent;");
    Stat->setAttribute(Qt::WA_TransparentForMouseEvents);

    Widgets::centreOnScreen(*this);

    timer1_->setPeriod(kCloseMs);
    timer1_->setAction([this] { close(); });
    timer1_->setMode(platform::Timer::Mode::Single);
}

// The action captures this, so it is cleared before timer1_ goes and cannot call close() on a
// window under destruction.
StatWin::~StatWin() { timer1_->setAction(nullptr); }

void StatWin::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), height()), kBackground);
}

// Taking the front: the keys come here, and the next parameter change carries its full address.
void StatWin::changeEvent(QEvent* event) {
    // ActivationChange comes on losing the front as well as on taking it; isActiveWindow() lets
    // only the taking through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        InstrumentSends::SendFullAddressNext();
    }
    QWidget::changeEvent(event);
}

// A closed window is gone at once for the openers, though Qt deletes it later: a message that
// comes before the deletion makes a fresh window instead of showing the dying one.
void StatWin::closeEvent(QCloseEvent* event) {
    SingleStatWin::forget(this);
    // Qt deletes the window some time after the close; with the timer off, no countdown calls
    // close() again in between.
    timer1_->setMode(platform::Timer::Mode::Off);
    QWidget::closeEvent(event);
}

void StatWin::keyPressEvent(QKeyEvent* event) { WindowKeyEvents::keyDown(*this, 0, 0, *event); }

void StatWin::keyReleaseEvent(QKeyEvent* event) {
    WindowKeyEvents::keyUp(*event);
    QWidget::keyReleaseEvent(event);
}

StatWin& statWin() { return SingleStatWin::get(); }

void ShowStatus(const std::string& text) {
    StatWin& window = statWin();
    Widgets::openAbove(window, QApplication::activeWindow());
    window.Stat->setText(QString::fromStdString(text));
    // Going through Off makes Single count from the start: a message 600 ms after the last one
    // closes the window 1000 ms after itself, not after the remaining 400.
    window.Timer1().setMode(platform::Timer::Mode::Off);
    window.Timer1().setMode(platform::Timer::Mode::Single);
    window.show();
    window.raise();
    window.activateWindow();
}

StatWin* openStatWin() { return SingleStatWin::existing(); }

}  // namespace StatusWindow
