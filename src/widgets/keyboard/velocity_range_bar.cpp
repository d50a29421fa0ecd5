/*
 * Paints the velocity bar and passes the y of mouse events and the wheel step to the model it
 * inherits from. The answer of press, kept in grabbed_, decides whether later moves drag a value
 * or just hover. LabP has to exist before the value boxes are painted, so both the polish event
 * and paintEvent call Event_Open, which does its work once.
 */
#include "widgets/keyboard/velocity_range_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "widgets/controls/drawn_control_input.h"
#include "widgets/envelope/envelope_colours.h"
#include "widgets/keyboard/bar_cursor.h"
#include "widgets/keyboard/bar_painting.h"
#include "widgets/skin/control_support_pictures.h"

namespace {

constexpr int kColumnWidth = 20;
constexpr int kColumnHeight = 130;

}  // namespace

ZoneVelClass::ZoneVelClass(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    resize(55, 150);
}

void ZoneVelClass::Event_Open() {
    if (opened_) return;
    opened_ = true;
    LabP = Visual_Par_Module::DrawBevelGlobal(32, 14);
}

bool ZoneVelClass::event(QEvent* e) {
    if (e->type() == QEvent::Polish) Event_Open();
    return QWidget::event(e);
}

void ZoneVelClass::reDraw(bool /*erase*/) {
    update();
}

QImage ZoneVelClass::SetVelZone() const {
    QImage column = KeyboardBars::newPicture(kColumnWidth, kColumnHeight);
    QPainter p(&column);
    p.fillRect(QRect(0, 0, kColumnWidth, kColumnHeight), QColor(0x353535));
    p.setPen(QColor(0x747474));
    // The half-unit inset centres the 1-wide line on the outermost pixels; without it half the
    // line would fall outside the picture.
    p.drawRect(QRectF(0.5, 0.5, kColumnWidth - 1, kColumnHeight - 1));
    if (const auto lit = ZoneVelModel::band(VelB, VelT)) {
        // Velocities 127..0 fall on rows 1..128, and x 1 with width 18 keeps the band inside the
        // frame at the sides as well.
        const QRect rect(1, lit->top, 18, lit->height);
        p.fillRect(rect, QColor(Global_Module::GetColor_Envelope_Fill()));
        p.setPen(QColor(Global_Module::GetColor_Envelope_Draw()));
        p.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return column;
}

// More than a paint: the range given becomes the bar's state, so paintEvent passes the current
// velocities back in.
void ZoneVelClass::Set_VelZone(QPainter& p, std::int64_t low, std::int64_t high) {
    VelB = KeyboardBars::clampMidi(low);
    VelT = KeyboardBars::clampMidi(high);
    // Grabs and wheel steps start from the working copies, so they have to match what is drawn.
    syncWorkingCopies();
    KeyboardBars::drawTextAt(p, 1, 8, 11, false, 0xCBCBCB, QString::fromStdString(Caption));
    p.drawImage(0, 15, SetVelZone());
    p.drawImage(23, 15, LabP);
    p.drawImage(23, 131, LabP);
    const QString top = QString::number(VelT);
    const QString bottom = QString::number(VelB);
    // Centres by character count: "100" starts at 24 + (32 - 18) / 2 = 31, a single digit at 37.
    KeyboardBars::drawTextAt(p, valueTextX(static_cast<int>(top.size())), 26, 11, false, 0xFFFFF0, top);
    KeyboardBars::drawTextAt(p, valueTextX(static_cast<int>(bottom.size())), 142, 11, false, 0xFFFFF0, bottom);
}

void ZoneVelClass::paintEvent(QPaintEvent* /*event*/) {
    Event_Open();
    QPainter p(this);
    Set_VelZone(p, VelB, VelT);
}

void ZoneVelClass::mousePressEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    grabbed_ = press(y, Widgets::isContextualClick(*event));
    // A press that grabs nothing goes on to the parent, even when it raised Click or Pop.
    if (!grabbed_) event->ignore();
}

void ZoneVelClass::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (grabbed_ && (event->buttons() & Qt::LeftButton)) {
        drag(at.y());
        // Skipping hover keeps the cursor and the wheel's target unchanged while a drag leaves the
        // grip.
        return;
    }
    setCursor(KeyboardBars::cursorShape(hover(at.y())));
}

void ZoneVelClass::mouseReleaseEvent(QMouseEvent* /*event*/) {
    grabbed_ = false;
}

void ZoneVelClass::leaveEvent(QEvent* event) {
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void ZoneVelClass::wheelEvent(QWheelEvent* event) {
    wheel(Widgets::wheelStep(Widgets::controlWheelDelta(*event)));
    event->ignore();  // the window under the bar gets the wheel too
}
