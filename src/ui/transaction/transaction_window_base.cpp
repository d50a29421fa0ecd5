#include "ui/transaction/transaction_window_base.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>

namespace TransactionWindowBase {

namespace {

constexpr int kNotePointSize = 8;
constexpr int kNoteGap = 2;  // between the bar's row and the note

}  // namespace

Base::Base(QSize size, QRect statAt, QRect barAt)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), size_(size), statAt_(statAt), barAt_(barAt) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size);
    Stat = new QLabel("-", this);
    Stat->setGeometry(statAt);
    Stat->setWordWrap(true);
    QFont font = Stat->font();
    font.setPointSize(11);
    Stat->setFont(font);
    PBar = new QProgressBar(this);
    PBar->setGeometry(barAt);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
}

void Base::SetStatusText(const std::string& text) {
    Stat->setText(QString::fromStdString(text));
    fitStatus();
}

// A text longer than the status line wraps onto more lines, and the window grows downwards (the
// bar moving down with it) until it shows the text whole; a short text gives the window its own
// size back. A window on screen keeps its place: the window system may place a window whose size
// hints change anew (a frameless one lands in the screen's corner), so the place is set again.
void Base::fitStatus() {
    const int grow = std::max(0, Stat->heightForWidth(statAt_.width()) - statAt_.height());
    Stat->setGeometry(statAt_.adjusted(0, 0, 0, grow));
    PBar->setGeometry(barAt_.translated(0, grow));
    if (Note != nullptr) Note->setGeometry(noteAt_.translated(0, grow));
    const QSize fitted = size_ + QSize(0, grow);
    if (fitted == size()) return;
    const bool placed = isVisible();
    const QPoint at = pos();
    setFixedSize(fitted);
    if (placed) move(at);
}

void Base::TransferEnded() {
    if (Note == nullptr || Note->isHidden()) return;
    Note->hide();
    size_.rheight() -= kNoteGap + noteAt_.height();
    fitStatus();
}

void Base::addNote(const std::string& text) {
    Note = new QLabel(QString::fromStdString(text), this);
    QFont font = Note->font();
    font.setPointSize(kNotePointSize);
    Note->setFont(font);
    Note->setWordWrap(true);  // a wider font than the window was laid out for takes a second line
    const int height = Note->heightForWidth(statAt_.width());
    noteAt_ = QRect(statAt_.left(), barAt_.bottom() + 1 + kNoteGap, statAt_.width(), height);
    size_.rheight() += kNoteGap + height;
    fitStatus();
}

// The window has no frame of the window system's: its own border keeps it apart from a dialog of
// the same colour under it.
void Base::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Base::SetBarMaximum(int maximum) { PBar->setMaximum(maximum); }

void Base::SetBarValue(int value) { PBar->setValue(value); }

void closeWithEnclosingDialog(QDialog& window, std::function<void()> cancel) {
    auto* enclosing = qobject_cast<QDialog*>(platform::innermostModalLoop());
    if (enclosing == nullptr || enclosing == &window) return;
    QObject::connect(enclosing, &QDialog::finished, &window, [cancel = std::move(cancel)] { cancel(); });
}

bool Base::startClosing() {
    if (closing_) return false;
    closing_ = true;
    return true;
}

}  // namespace TransactionWindowBase
