/*
 * Draws the bar and passes mouse and wheel input to the model functions it inherits. Moves without
 * a grab go to hover, which picks the end the wheel will change; a press on a grip sets grabbed_,
 * and left-button moves then go to drag. Model changes come back through reDraw, which schedules a
 * paint.
 */
#include "widgets/keyboard/key_range_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "params/text/key_names.h"
#include "widgets/controls/drawn_control_input.h"
#include "widgets/keyboard/bar_cursor.h"
#include "widgets/keyboard/bar_painting.h"
#include "widgets/keyboard/key_range_strip.h"
#include "widgets/skin/control_support_pictures.h"

ZoneKeyClass::ZoneKeyClass(QWidget* parent) : QWidget(parent) {
    // Hover needs moves without a button; without them the wheel would have no end to change.
    setMouseTracking(true);
    // The boxes fill x 0..31 and 304..335, and the strip starts at 33.
    resize(336, 20);
}

void ZoneKeyClass::Event_Open() {
    if (opened_) return;
    opened_ = true;
    LabP = Visual_Par_Module::DrawBevelGlobal(32, 14);
}

bool ZoneKeyClass::event(QEvent* e) {
    if (e->type() == QEvent::Polish) Event_Open();
    return QWidget::event(e);
}

void ZoneKeyClass::reDraw(bool /*erase*/) {
    update();
}

QImage ZoneKeyClass::SetKeyZone() const {
    return KeyRangeStrip::picture(KeyL, KeyR);
}

void ZoneKeyClass::Set_KeyZone(QPainter& p, std::int64_t low, std::int64_t high) {
    KeyL = KeyboardBars::clampMidi(low);
    KeyR = KeyboardBars::clampMidi(high);
    // KeyL and KeyR were just written directly, so the copies that press and wheel start from must
    // follow.
    syncWorkingCopies();
    p.drawImage(33, 0, SetKeyZone());
    p.drawImage(0, 0, LabP);
    p.drawImage(304, 0, LabP);
    const auto name = [](std::int64_t key) { return QString::fromStdString(Key_Piano_Module::KEYLIST(key)); };
    KeyboardBars::drawTextAt(p, 3, 11, 11, false, 0xFFFFF0, name(KeyL));
    KeyboardBars::drawTextAt(p, 307, 11, 11, false, 0xFFFFF0, name(KeyR));
}

void ZoneKeyClass::paintEvent(QPaintEvent* /*event*/) {
    // LabP must exist before it is drawn; opened_ makes the call cheap after the first time.
    Event_Open();
    QPainter p(this);
    Set_KeyZone(p, KeyL, KeyR);
}

void ZoneKeyClass::mousePressEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    grabbed_ = press(x, Widgets::isContextualClick(*event));
    // An ignored press, contextual or between the grips, goes on to the parent widget.
    if (!grabbed_) event->ignore();
}

void ZoneKeyClass::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (grabbed_ && (event->buttons() & Qt::LeftButton)) {
        drag(at.x());
        return;
    }
    setCursor(KeyboardBars::cursorShape(hover(at.x(), at.y())));
}

void ZoneKeyClass::mouseReleaseEvent(QMouseEvent* /*event*/) {
    grabbed_ = false;
}

void ZoneKeyClass::leaveEvent(QEvent* event) {
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void ZoneKeyClass::wheelEvent(QWheelEvent* event) {
    wheel(Widgets::wheelStep(Widgets::controlWheelDelta(*event)));
    event->ignore();  // the window under the bar gets the wheel too
}
