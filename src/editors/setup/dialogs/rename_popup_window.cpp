/*
 * Puts the rename model on screen. ShowMe fills the model, place copies its name, text size and
 * rectangles to the widgets, and the popup then takes the focus. The "OK" button, the field's
 * event filter and the window's own key handler all confirm through CloseMe, whereas a loss of
 * activation is caught in event and bypasses it.
 */
#include "editors/setup/dialogs/rename_popup_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>

#include "codec/object_kinds.h"
#include "platform/dialogs/problem.h"
#include "widgets/buttons/drawn_button.h"
#include "widgets/windows/single_window.h"
#include "widgets/windows/window_key_events.h"

namespace SetupEditor {

namespace {

using SingleRenWin = Widgets::SingleWindow<RenWin>;

QRect toQt(const RenamePopup::Rect& r) { return {r.left, r.top, r.width, r.height}; }

int firstByte(const QKeyEvent& event) {
    const std::string key = WindowKeyEvents::keyText(event);
    // A key that yields no text gives 0; the cast keeps bytes from 0x80 upwards from turning
    // negative.
    return key.empty() ? 0 : static_cast<unsigned char>(key[0]);
}

}  // namespace

RenWin& RenWin::instance() {
    return SingleRenWin::get([] { return new RenWin(); });
}

RenWin* RenWin::existing() { return SingleRenWin::existing(); }

void RenWin::ShowMe(const std::string& mode, int number, const std::string& text, int textSize,
                    const QColor& backColor, const QColor& textColor, int left, int top, int width, int height) {
    RenWin& popup = instance();
    popup.model_.ShowMe(mode, number, text, textSize, left, top, width, height);
    // Has to follow the model's ShowMe, because place reads everything but the colours from the
    // model.
    popup.place(backColor, textColor);
    popup.show();
    popup.raise();
    popup.activateWindow();
    popup.field_->setFocus();
    // With the whole name selected, the first character typed replaces it.
    popup.field_->selectAll();
}

RenWin::RenWin() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    // close() therefore deletes the popup, while hide() keeps the object for the next ShowMe.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt enlarges a smaller caller's rectangle to this size, but the field and button still take
    // their sizes from the rectangle as given.
    setMinimumSize(30, 25);
    resize(397, 64);

    field_ = new QLineEdit(this);
    field_->setGeometry(0, 0, 353, 38);
    field_->setMaxLength(ObjectKinds::kNameCharacters);
    // Only the characters a name can hold on the instrument.
    field_->setValidator(new QRegularExpressionValidator(QRegularExpression("[\\x20-\\x7E]*"), field_));
    field_->installEventFilter(this);

    ok_ = new Button_Class(this);
    ok_->setGeometry(357, 0, RenamePopup::kButtonWidth, 20);
    ok_->Caption = "OK";
    ok_->FontSize = 11;
    // A click on "OK" leaves the keyboard focus in the field.
    ok_->setFocusPolicy(Qt::NoFocus);
    ok_->handlers.Click = [this](Button_Class&) { CloseMe(); };
}

void RenWin::place(const QColor& backColor, const QColor& textColor) {
    QFont font("System");
    font.setPixelSize(model_.textSize);
    font.setBold(true);
    field_->setFont(font);
    field_->setStyleSheet(QString("QLineEdit { background: %1; color: %2; border: 1px solid #000000; }")
                              .arg(backColor.name(), textColor.name()));
    field_->setText(QString::fromStdString(model_.NameX));
    field_->setGeometry(toQt(model_.field()));
    ok_->setGeometry(toQt(model_.button()));
    setGeometry(toQt(model_.window()));
}

void RenWin::CloseMe() {
    const platform::Outcome outcome = model_.CloseMe(field_->text().toStdString());
    // The outcome is held in a local and shown only after closing, so it needs nothing from the
    // popup, and a message window that takes the activation finds the popup already hidden.
    close();
    platform::show(outcome);
}

bool RenWin::event(QEvent* event) {
    // The visibility test passes over a deactivation that arrives once the popup is closed or
    // hidden.
    if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        model_.Event_Deactivate();
        hide();
    }
    return QWidget::event(event);
}

// Return and Enter in the field confirm; every other key is typing.
bool RenWin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const int code = firstByte(*static_cast<QKeyEvent*>(event));
        if (code == RenamePopup::kReturn || code == RenamePopup::kEnter) {
            CloseMe();
            // Consuming the key keeps it from the line edit, which could otherwise pass it up to
            // keyPressEvent and confirm a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gets the keys that the field does not have or leaves unhandled, so Return still confirms when
// the focus is on the window itself.
void RenWin::keyPressEvent(QKeyEvent* event) {
    const int code = firstByte(*event);
    if (code == RenamePopup::kReturn || code == RenamePopup::kEnter) {
        CloseMe();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace SetupEditor
