#include "widgets/windows/window_keys_everywhere.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "params/parameter_state.h"
#include "widgets/windows/window_placement.h"

namespace Widgets {

namespace {

constexpr const char* kWatchName = "keysInEveryWindow";
constexpr const char* kOwnFocusLook = "drawsItsOwnFocus";  // a part's property: it shows its focus
constexpr const char* kKeepsCloseKeys = "keepsCloseKeys";
constexpr int kRingWidth = 2;
constexpr QRgb kRingColour = 0xffffc040;

bool closeKey(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Close)) return true;
    return key.key() == Qt::Key_Escape && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool returnKey(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// The window that has a key sent to receiver before it goes on, or null. The close shortcut goes to
// the window of the part in focus before the part sees it: a part that would take it (a list box
// searching its entries for the character the shortcut types) never keeps a window open. Escape and
// Return go to a window once they reach it, the parts having left them unused; so does the close
// shortcut in a window that keeps the close keys.
QWidget* firstTaker(QWidget& receiver, const QKeyEvent& key) {
    QWidget* window = &receiver;
    if (key.matches(QKeySequence::Close) && !receiver.window()->property(kKeepsCloseKeys).toBool()) {
        window = receiver.window();
    } else if (!closeKey(key) && !returnKey(key)) {
        return nullptr;
    }
    return isOrdinaryWindow(*window) ? window : nullptr;
}

QPushButton* defaultButton(const QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled() && button->window() == &window) return button;
    }
    return nullptr;
}

// What the window does with a close key or Return once it had it: true when it did something. The
// close shortcut closes whatever the window did with it (no window gives it another use; a dialog
// closed is a dialog cancelled), Escape only when the window left it unused; neither closes a
// window that was asked to close meanwhile.
bool answerKey(QWidget& window, const QKeyEvent& key, bool used, bool closeAsked) {
    if (closeKey(key)) {
        if (closeAsked || !window.isVisible() || window.property(kKeepsCloseKeys).toBool()) return used;
        if (used && !key.matches(QKeySequence::Close)) return true;
        window.close();
        return true;
    }
    if (!used && qobject_cast<QDialog*>(&window) == nullptr) {
        if (QPushButton* button = defaultButton(window)) {
            button->click();
            return true;
        }
    }
    return used;
}

// The frame around the part that has the focus, on the part's parent over its siblings.
class FocusRing final : public QWidget {
public:
    explicit FocusRing(QWidget& parent) : QWidget(&parent) {
        setObjectName("focusRing");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    // Follows the part (none: hides, staying where it is).
    void follow(QWidget* part) {
        if (!target_.isNull()) target_->removeEventFilter(this);
        target_ = part;
        if (part == nullptr || part->parentWidget() == nullptr) return hide();
        part->installEventFilter(this);
        if (parentWidget() != part->parentWidget()) setParent(part->parentWidget());
        place();
    }

    QWidget* target() const { return target_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_) {
            switch (event->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide: place(); break;
                case QEvent::ParentChange: follow(target_); break;
                default: break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setPen(QPen(QColor::fromRgba(kRingColour), kRingWidth));
        g.drawRect(rect().adjusted(1, 1, -1, -1));
    }

private:
    void place() {
        if (target_.isNull() || !target_->isVisible()) return hide();
        // Around the part, or along its own edges where its parent leaves no room outside it.
        const QRect around = target_->geometry().adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
        setGeometry(around.intersected(parentWidget()->rect()));
        setMask(QRegion(rect()) - QRegion(rect().adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth)));
        raise();
        show();
    }

    QPointer<QWidget> target_;
};

// The ring lives on the parent of the part it last followed, and goes with it.
QPointer<FocusRing>& ring() {
    static QPointer<FocusRing> made;
    return made;
}

void ringAround(QWidget& part) {
    if (part.parentWidget() == nullptr) return;
    if (ring().isNull()) ring() = new FocusRing(*part.parentWidget());
    ring()->follow(&part);
}

bool byKeyboard(Qt::FocusReason reason) { return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason; }

// A part that takes the focus by Tab gets the ring; the ring leaves it when the focus goes elsewhere
// by other means. A window coming back to the front gives the focus back where the ring stood.
void focusMoved(QWidget& part, Qt::FocusReason reason) {
    if (part.isWindow()) return;
    if (byKeyboard(reason) && !part.property(kOwnFocusLook).toBool()) return ringAround(part);
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (!ring().isNull() && ring()->target() != &part) ring()->follow(nullptr);
}

// A key, a press, a wheel turn or the pointer moving: input that goes to the window of its part.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: return true;
        default: return false;
    }
}

class KeysInEveryWindow final : public QObject {
public:
    explicit KeysInEveryWindow(QObject& application) : QObject(&application) {
        setObjectName(kWatchName);
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The controls learn the window the input goes to before its part has it: a control made
        // active by it belongs to that window.
        if (isInput(event->type()) && watched->isWidgetType()) {
            parameterState().INPUT_WINDOW = static_cast<QWidget*>(watched)->window();
        }
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            focusMoved(*static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
            return false;
        }
        if (event->type() == QEvent::Close && watched == deliveringTo_) closeAsked_ = true;
        if (event->type() != QEvent::KeyPress || deliveringTo_ != nullptr || !watched->isWidgetType()) return false;
        auto& key = *static_cast<QKeyEvent*>(event);
        QPointer<QWidget> window = firstTaker(*static_cast<QWidget*>(watched), key);
        if (window.isNull()) return false;
        // The window has the key first, then does what the key asks of every window.
        deliveringTo_ = window;
        closeAsked_ = false;
        key.accept();
        QCoreApplication::sendEvent(window, &key);
        deliveringTo_ = nullptr;
        if (!window.isNull()) key.setAccepted(answerKey(*window, key, key.isAccepted(), closeAsked_));
        // Taken from a part, the key is answered: going on to the part's parents, it would reach
        // the window again.
        if (window != watched) key.accept();
        return true;
    }

private:
    const QObject* deliveringTo_ = nullptr;
    bool closeAsked_ = false;
};

}  // namespace

void answerKeysInEveryWindow() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    if (application->findChild<QObject*>(kWatchName, Qt::FindDirectChildrenOnly) != nullptr) return;
    new KeysInEveryWindow(*application);
}

void keepCloseKeys(QWidget& window) { window.setProperty(kKeepsCloseKeys, true); }

const QWidget* focusRing() {
    const FocusRing* shown = ring().data();
    return shown != nullptr && shown->isVisible() ? shown : nullptr;
}

void drawsItsOwnFocus(QWidget& part) { part.setProperty(kOwnFocusLook, true); }

}  // namespace Widgets
