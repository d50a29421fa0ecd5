/*
 * Binds a control to a Qt widget: the handlers convert positions, forward each event with the
 * stored channel and layer and, except for hovering and leaving, schedule a repaint that fetches
 * the control's current picture. The control's answer to a press is kept in pressed_, which
 * decides whether later moves are drags or hovers and whether the release is passed on. The
 * control is held by reference, so it must outlive the widget.
 */
#include "widgets/controls/parameter_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "editing/core/active_control.h"
#include "params/control/control_focus.h"
#include "params/control/parameter_control.h"
#include "params/control/program_page_controls.h"
#include "params/parameter_state.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/controls/qt_control_picture.h"
#include "widgets/windows/window_keys_everywhere.h"

namespace Widgets {

ParameterWidget::ParameterWidget(StSVirPRGCont& control, int channel, int layer, QWidget* parent)
    : QWidget(parent), control_(control), channel_(channel), layer_(layer) {
    // Focus comes by Tab, click or wheel, so keys go to the control the user last touched in these
    // ways.
    setFocusPolicy(Qt::WheelFocus);
    drawsItsOwnFocus(*this);  // the control wears the focus frame
    // Moves with no button down arrive only with tracking on, and EH_MouseMove depends on them.
    setMouseTracking(true);
    refresh();
}

// focusInEvent hands this widget's address to ControlFocus, and that address must not be used once
// the widget is gone.
ParameterWidget::~ParameterWidget() { ControlFocus::forget(this); }

// Place, size and visibility are copied, so call this again after changing them in the control.
void ParameterWidget::refresh() {
    setGeometry(control_.Left, control_.Top, control_.width, control_.Height);
    setVisible(control_.Visible);
    update();
}

int ParameterWidget::controlKeyCode(int qtKey, const QString& text) {
    switch (qtKey) {
        case Qt::Key_Enter: return StSVirPRGCont::kKeyEnter;
        case Qt::Key_Return: return StSVirPRGCont::kKeyReturn;
        case Qt::Key_Left: return StSVirPRGCont::kKeyLeft;
        case Qt::Key_Right: return StSVirPRGCont::kKeyRight;
        case Qt::Key_Up: return StSVirPRGCont::kKeyUp;
        case Qt::Key_Down: return StSVirPRGCont::kKeyDown;
        default: {
            // Only the first UTF-8 byte counts: "A" gives 65 and "é" gives 195, its lead byte. The
            // unsigned cast keeps such bytes from turning negative.
            const QByteArray bytes = text.toUtf8();
            return bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.front());
        }
    }
}

QPoint ParameterWidget::hostPoint(const QPointF& position) const {
    return position.toPoint() + QPoint(control_.Left, control_.Top);
}

void ParameterWidget::paintEvent(QPaintEvent* /*event*/) {
    const QImage* image = imageOf(control_.ImageX(channel_, layer_));
    if (!image) return;
    QPainter painter(this);
    painter.drawImage(0, 0, *image);
}

void ParameterWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = hostPoint(event->position());
    pressed_ = control_.EH_MouseDown(channel_, layer_, at.x(), at.y(), isContextualClick(*event));
    update();
}

void ParameterWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = hostPoint(event->position());
    if (pressed_ && event->buttons() != Qt::NoButton) {
        control_.EH_MouseDrag(channel_, layer_, at.x(), at.y());
        update();
    } else {
        control_.EH_MouseMove(channel_, layer_, at.x(), at.y());
    }
}

void ParameterWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) return;
    // Cleared before the control is called, so moves handled during EH_MouseUp no longer count as
    // drags.
    pressed_ = false;
    const QPoint at = hostPoint(event->position());
    control_.EH_MouseUp(channel_, layer_, at.x(), at.y());
    update();
}

// The control counts a positive delta as the wheel turned toward the user; Qt the other way round.
void ParameterWidget::wheelEvent(QWheelEvent* event) {
    const QPoint at = hostPoint(event->position());
    // One notch away from the user is usually +120 in Qt and reaches the control as -120.
    control_.EH_MouseWheel(channel_, layer_, at.x(), at.y(), -event->angleDelta().y());
    event->accept();
    update();
}

void ParameterWidget::keyPressEvent(QKeyEvent* event) {
    control_.EH_KeyDown(channel_, layer_, controlKeyCode(event->key(), event->text()));
    update();
}

void ParameterWidget::focusInEvent(QFocusEvent* /*event*/) {
    ControlFocus::focus(control_, channel_, layer_, this);
    update();
}

void ParameterWidget::focusOutEvent(QFocusEvent* /*event*/) {
    ControlFocus::release(this);
    update();
}

// Over no control, keys have no active control to go to.
void ParameterWidget::leaveEvent(QEvent* /*event*/) { ActiveControl::Release(); }

}  // namespace Widgets
