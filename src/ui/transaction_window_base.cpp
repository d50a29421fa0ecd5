/*
 * Builds a frameless dialog with a status line and a progress bar, and passes the texts and bar
 * values it is given straight to those two controls. It can also tie a window's cancel to the end
 * of the dialog whose modal loop runs innermost.
 */
#include "ui/transaction_window_base.h"

#include <QLabel>
#include <QProgressBar>

namespace TransactionWindowBase {

Base::Base(QSize size, QRect statAt, QRect barAt) : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size);
    Stat = new QLabel("-", this);
    Stat->setGeometry(statAt);
    QFont font = Stat->font();
    font.setPointSize(11);
    Stat->setFont(font);
    PBar = new QProgressBar(this);
    PBar->setGeometry(barAt);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
}

void Base::SetStatusText(const std::string& text) { Stat->setText(QString::fromStdString(text)); }

void Base::SetBarMaximum(int maximum) { PBar->setMaximum(maximum); }

void Base::SetBarValue(int value) { PBar->setValue(value); }

void closeWithEnclosingDialog(QDialog& window, std::function<void()> cancel) {
    auto* enclosing = qobject_cast<QDialog*>(platform::innermostModalLoop());
    if (enclosing == nullptr || enclosing == &window) return;
    // The window is the connection's context: once it is destroyed the connection goes too, and
    // cancel is not called for it.
    QObject::connect(enclosing, &QDialog::finished, &window, [cancel = std::move(cancel)] { cancel(); });
}

// True on the first call only, so that closing steps guarded by it run once.
bool Base::startClosing() {
    if (closing_) return false;
    closing_ = true;
    return true;
}

}  // namespace TransactionWindowBase
