// The push button's state and events: opening with the colour set of its style, press and release,
// the latched value, keys, and the pointer entering and leaving.

#include "widgets/buttons/drawn_button.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <utility>

#include "model/speech/speech_module.h"

namespace {

struct ColourSet {
    int style;
    int red, green, blue;
    QRgb text;
};

constexpr ColourSet kColourSets[] = {
    {0, 60, 60, 60, 0xFFFFFF},  {1, 65, 65, 65, 0xFFFFFF},  {2, 26, 26, 26, 0xE5E5E5},
    {5, 35, 35, 35, 0xEEEEEE},  {6, 35, 35, 35, 0xEEEEEE},  {10, 21, 21, 21, 0xE9E9E9},
    {33, 60, 60, 60, 0xFFFFFF}, {70, 35, 35, 35, 0xE5E5E5}, {87, 15, 30, 50, 0xEEEEEE},
    {93, 60, 60, 60, 0xF0DB88},
};
// Used for a style that has no row above; its -1 is never compared with anything.
constexpr ColourSet kOtherStyles = {-1, 35, 35, 35, 0xEEEEEE};

constexpr int kCloseFont = 11;
constexpr QRgb kCloseText = 0xEFEFEF;
constexpr int kCloseBody = 35;

// The reference stays valid because both possible results are constants with static storage.
const ColourSet& colourSetOf(int style) {
    for (const ColourSet& set : kColourSets) {
        if (set.style == style) return set;
    }
    return kOtherStyles;
}

}  // namespace

Button_Class::Button_Class(QWidget* parent) : QWidget(parent) {}

void Button_Class::Event_Open() {
    if (opened_) return;
    // Set before the handler runs, so an OpenMe handler that calls Event_Open again returns at
    // once instead of recursing.
    opened_ = true;
    // The colour set goes first so that whatever OpenMe changes is what remains.
    Set_But_RGB();
    raiseEvent(handlers.OpenMe);
}

void Button_Class::SetValue(bool value) {
    mValue = value;
    reDraw(false);
}

void Button_Class::reDraw(bool /*erase*/) {
    update();
}

void Button_Class::InFocus() {
    Speech_Module::Talk(Caption.toStdString());
}

void Button_Class::PicUP(QPainter& g) {
    if (Style < kBrisaStyle) {
        Draw_Normal_Up(g);
    } else {
        Draw_Brisa_Up(g);
    }
}

void Button_Class::PicDn(QPainter& g) {
    if (Style < kBrisaStyle) {
        Draw_Normal_Dn(g);
    } else {
        Draw_Brisa_Dn(g);
    }
}

void Button_Class::Set_But_RGB() {
    Set_But_RGB_ZRN();
}

// Overwrites the colours on each call, and for the close style the caption and width too, so
// calling it after the open discards what the window set in OpenMe.
void Button_Class::Set_But_RGB_ZRN() {
    const ColourSet& set = colourSetOf(Style);
    RC = set.red;
    GC = set.green;
    BC = set.blue;
    TextColor = QColor(set.text);
    if (Style == kCloseStyle) {
        Caption = QStringLiteral("Close");
        resize(kCloseWidth, height());
    }
}

void Button_Class::Set_But_RGB_Common() {
    Set_But_RGB_ZRN();
}

// Polish is only observed here: the event still goes on to QWidget, which does its own handling.
bool Button_Class::event(QEvent* event) {
    // A window polishes all its widgets, shown or hidden, before it first shows: the button opens then.
    if (event->type() == QEvent::Polish) Event_Open();
    return QWidget::event(event);
}

void Button_Class::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    // Either flag is enough, so a latched button keeps its pressed face after the mouse is
    // released.
    if (mValue || mDown) {
        PicDn(g);
    } else {
        PicUP(g);
    }
}

void Button_Class::mousePressEvent(QMouseEvent* event) {
    mDown = true;
    // Unlike update, repaint paints before returning, so the pressed face shows even if the click
    // that follows is very short.
    repaint();
    event->accept();  // Qt then sends the release here, wherever it happens
}

void Button_Class::mouseReleaseEvent(QMouseEvent* event) {
    // With left and right both held, letting go of one leaves the button pressed and raises
    // nothing; only the last release goes further.
    if (event->buttons() != Qt::NoButton) return;  // another mouse button is still held
    const QPointF at = event->position();
    // Rounding down keeps a point just outside on the outside: -0.4 becomes -1, where a bare cast
    // would give 0 and count as a hit.
    CurX = static_cast<int>(std::floor(at.x()));
    CurY = static_cast<int>(std::floor(at.y()));
    mDown = false;
    repaint();
    // Comes last, so the Click handler finds mDown already false, the released face painted and
    // CurX and CurY set. A release outside still updates these but raises no Click.
    if (CurX >= 0 && CurX <= width() && CurY >= 0 && CurY <= height()) raiseEvent(handlers.Click);
}

void Button_Class::keyPressEvent(QKeyEvent* event) {
    // The Click handler runs before the window gets the same key, so a window that also acts on
    // Return responds after it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) raiseEvent(handlers.Click);
    event->ignore();  // every key also reaches the window
}

void Button_Class::enterEvent(QEnterEvent* /*event*/) {
    raiseEvent(handlers.Mouse_Enter);
}

void Button_Class::leaveEvent(QEvent* /*event*/) {
    raiseEvent(handlers.Mouse_Exit);
}

void Button_Class::raiseEvent(const std::function<void(Button_Class&)>& handler) {
    // Calling an empty std::function throws, so this test is what lets a window leave handlers
    // unset.
    if (handler) handler(*this);
}

Button_Class* makeCloseButton(QWidget* parent, const QRect& place, const QString& caption,
                              std::function<void()> onClick) {
    // A non-null parent owns the button and deletes it; the caller gets a plain pointer for
    // further setup.
    auto* button = new Button_Class(parent);
    // The width in `place` lasts only until the open, when the close style resizes the button to
    // kCloseWidth; position and height stay.
    button->setGeometry(place);
    button->Caption = caption;
    button->Style = Button_Class::kCloseStyle;
    button->FontSize = kCloseFont;
    button->TextColor = QColor::fromRgb(kCloseText);
    button->RC = button->GC = button->BC = kCloseBody;
    button->setFocusPolicy(Qt::NoFocus);
    // Captured by value, because the open usually happens after this function has returned. It
    // also means a Caption set between this call and the open is replaced by the one passed here.
    button->handlers.OpenMe = [caption](Button_Class& b) { b.Caption = caption; };
    // This wrapper is itself never empty, so raiseEvent's test passes and an empty onClick has to
    // be caught inside.
    button->handlers.Click = [click = std::move(onClick)](Button_Class&) {
        if (click) click();
    };
    return button;
}
