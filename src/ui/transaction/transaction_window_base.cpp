#include "ui/transaction/transaction_window_base.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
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

QWidget* ownerOfNewBox(Shown shown) {
    if (QWidget* named = Widgets::namedTransferOwner()) return named;
    if (shown == Shown::Modal) {
        if (QWidget* enclosing = platform::innermostModalLoop()) return enclosing;
    }
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || dynamic_cast<Base*>(active) != nullptr || qobject_cast<QMessageBox*>(active) != nullptr) {
        return nullptr;
    }
    if (shown == Shown::Beside && qobject_cast<QDialog*>(active) != nullptr) return nullptr;
    return active;
}

namespace {

// Watches the owner for the box: a hide the program makes (a close, a dialog's end), not the
// window system's (a minimised window), or the owner's end ends the box's transfer, once.
class OwnerWatch final : public QObject {
public:
    OwnerWatch(QDialog& box, QWidget& owner, std::function<void()> end)
        : QObject(&box), owner_(&owner), end_(std::move(end)) {
        owner.installEventFilter(this);
        connect(&owner, &QObject::destroyed, this, [this] { fire(); });
    }
    ~OwnerWatch() override {
        if (owner_) owner_->removeEventFilter(this);
    }
    OwnerWatch(const OwnerWatch&) = delete;
    OwnerWatch& operator=(const OwnerWatch&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous()) fire();
        return false;
    }

private:
    void fire() {
        if (!end_) return;
        const std::function<void()> end = std::move(end_);
        end_ = nullptr;
        end();
    }

    QPointer<QWidget> owner_;
    std::function<void()> end_;
};

}  // namespace

void endWithOwner(QDialog& box, QWidget& owner, std::function<void()> end) {
    if (&owner == &box) return;
    new OwnerWatch(box, owner, std::move(end));
}

bool Base::startClosing() {
    if (closing_) return false;
    closing_ = true;
    return true;
}

}  // namespace TransactionWindowBase
