/*
 * Builds the dialog's controls from a layout, turns the logic's calls into widget changes and
 * passes the user's actions to virtual handlers. The Cancel button, Escape and the close box all
 * reach CancelCom_Action(), and closeEvent() refuses to close until CloseWindow() has set
 * closing_. A new status text can also move controls: fitStatus() places them from layout_ plus
 * the present growth, so shifts never add up over several texts.
 */
#include "ui/range/range_dialog_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "widgets/windows/window_scrolling.h"

namespace RangeDialogs {

namespace {

constexpr int kFieldPoint = 11;  // font sizes in pixels
const QColor kStatusColour(0, 16, 32);

QLabel* label(QWidget* parent, const QString& text, const QRect& place, int point, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    QFont font = l->font();
    font.setPixelSize(point);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QLineEdit* field(QWidget* parent, const QRect& place) {
    auto* f = new QLineEdit(parent);
    f->setGeometry(place);
    QFont font = f->font();
    font.setPixelSize(kFieldPoint);
    f->setFont(font);
    f->setTextMargins(0, 0, 0, 0);
    f->setStyleSheet("QLineEdit { padding: 0px; }");  // four digits fit the narrow field
    return f;
}

QPushButton* button(QWidget* parent, const QString& text, const QRect& place) {
    auto* b = new QPushButton(text, parent);
    b->setGeometry(place);
    // Buttons in a QDialog are auto-default unless told otherwise; with this off, Enter in a field
    // stays with Start, the default button.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

RangeDialogWindow::RangeDialogWindow(const WindowLayout& layout) : layout_(layout) {
    setWindowTitle(layout.windowTitle);
    setFixedSize(layout.size);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);

    StartCom = button(this, "Start", layout.start);
    StartCom->setDefault(true);
    Stat = label(this, "-", layout.status, layout.statusPoint, Qt::AlignLeft);
    QPalette palette = Stat->palette();
    palette.setColor(QPalette::WindowText, kStatusColour);
    Stat->setPalette(palette);
    // Wrapping lets a long text need more than one line's height, which fitStatus() measures.
    Stat->setWordWrap(true);
    PBar = new QProgressBar(this);
    PBar->setGeometry(layout.bar);
    PBar->setRange(0, 100);
    PBar->setValue(0);
    PBar->setTextVisible(false);
    CancelCom = button(this, "Cancel", layout.cancel);
    // StopCom stays nullptr without a place for it, so later uses test it.
    if (!layout.stop.isEmpty()) StopCom = button(this, "Stop", layout.stop);
    StatT = label(this, "-", layout.title, layout.titlePoint, Qt::AlignLeft);
    E_From = field(this, layout.from);
    E_To = field(this, layout.to);
    E_From->setText("1");
    E_To->setText("2560");
    E_From_lab = label(this, "From", layout.fromLabel, kFieldPoint, Qt::AlignRight);
    E_To_Lab = label(this, "To", layout.toLabel, kFieldPoint, Qt::AlignRight);

    // The handlers are called through lambdas when a signal arrives, after construction, so the
    // overrides of the derived dialog are reached.
    connect(StartCom, &QPushButton::clicked, this, [this] { StartCom_Action(); });
    connect(CancelCom, &QPushButton::clicked, this, [this] { CancelCom_Action(); });
    if (StopCom != nullptr) connect(StopCom, &QPushButton::clicked, this, [this] { StopCom_Action(); });
    // textEdited fires for the user's typing but not for setText(), so ShowRange() does not call
    // these handlers back.
    connect(E_From, &QLineEdit::textEdited, this, [this](const QString& text) { E_From_TextChange(text); });
    connect(E_To, &QLineEdit::textEdited, this, [this](const QString& text) { E_To_TextChange(text); });
    // On a screen narrower than the dialog the buttons stay in view while the rest scrolls.
    Widgets::keepInView(*this, {CancelCom, StopCom, StartCom});
}

void RangeDialogWindow::ShowTitle(const std::string& text) { StatT->setText(QString::fromStdString(text)); }

void RangeDialogWindow::ShowRange(const std::string& from, const std::string& to) {
    const QString f = QString::fromStdString(from);
    const QString t = QString::fromStdString(to);
    // setText() moves the cursor to the end, so a field that already shows the text is left alone.
    if (E_From->text() != f) E_From->setText(f);
    if (E_To->text() != t) E_To->setText(t);
}

void RangeDialogWindow::SetStatus(const std::string& text) {
    Stat->setText(QString::fromStdString(text));
    fitStatus();
}

void RangeDialogWindow::fitStatus() {
    const QRect& line = layout_.status;
    const int growth = std::max(0, Stat->heightForWidth(line.width()) - line.height());
    if (growth == statusGrowth_) return;
    const int change = growth - statusGrowth_;
    statusGrowth_ = growth;
    Stat->setGeometry(line.adjusted(0, 0, 0, growth));
    // The title and the bar are not in this list and keep their places.
    const std::pair<QWidget*, QRect> below[] = {
        {StartCom, layout_.start}, {StopCom, layout_.stop}, {CancelCom, layout_.cancel},
        {E_From, layout_.from},    {E_To, layout_.to},      {E_From_lab, layout_.fromLabel},
        {E_To_Lab, layout_.toLabel},
    };
    for (const auto& [widget, place] : below) {
        if (widget != nullptr) widget->setGeometry(place.translated(0, growth));
    }
    // By the status's growth from the size the window has (fitted into the screen, grown by a
    // strip of buttons kept in view).
    setFixedSize(size() + QSize(0, change));
    Widgets::scrollWhenCut(*this);  // the buttons kept in view go back under the grown status
}

void RangeDialogWindow::SetBarMaximum(int maximum) { PBar->setMaximum(std::max(maximum, 0)); }

// QProgressBar ignores a value outside its range; clamping shows 120 of 100 as a full bar instead
// of leaving the old value.
void RangeDialogWindow::SetBarValue(int value) { PBar->setValue(std::clamp(value, PBar->minimum(), PBar->maximum())); }

void RangeDialogWindow::SetStartEnabled(bool enabled) { StartCom->setEnabled(enabled); }

void RangeDialogWindow::HideRange() {
    for (QWidget* w : {static_cast<QWidget*>(E_To), static_cast<QWidget*>(E_From), static_cast<QWidget*>(E_To_Lab),
                       static_cast<QWidget*>(E_From_lab)}) {
        w->setVisible(false);
    }
}

void RangeDialogWindow::CloseWindow() {
    // Set before close(), which calls closeEvent() at once and would otherwise run
    // CancelCom_Action().
    closing_ = true;
    close();
}

void RangeDialogWindow::showMe() {
    E_From->setCursorPosition(static_cast<int>(E_From->text().size()));
    show();
    raise();
    activateWindow();
}

void RangeDialogWindow::closeEvent(QCloseEvent* event) {
    if (!closing_) CancelCom_Action();
    // Tested again rather than in an else, because CancelCom_Action() may have called
    // CloseWindow() in the meantime.
    if (closing_) {
        event->accept();
    } else {
        event->ignore();
    }
}

// QDialog's own reject() would hide the window without asking the dialog's logic.
void RangeDialogWindow::reject() {
    CancelCom_Action();
}

}  // namespace RangeDialogs
