/*
 * Stands between Qt's events and one borrowed control: the press, drag, release and wheel handlers
 * turn the canvas position into a page position, call the control with CH and LR, and repaint. A
 * press that the control accepts sets pressed_, and only then do drags and the release reach it.
 * STSC is a plain pointer that is not deleted here, so the control must outlive its use by the
 * canvas.
 */
#include "widgets/controls/parameter_host_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "params/control/parameter_control.h"
#include "widgets/controls/contextual_click.h"
#include "widgets/controls/qt_control_picture.h"

StsVirCan::StsVirCan(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is down, and msX and msY would be stale
    // when the wheel turns.
    setMouseTracking(true);
}

void StsVirCan::Initialize(StSVirPRGCont& control, int ch, int lr) {
    STSC = &control;
    resize(control.width, control.Height);
    CH = ch;
    LR = lr;
    // A drag begun on the former control must not carry over to the new one.
    pressed_ = false;
}

QPoint StsVirCan::pagePoint(QPoint canvasPoint) const {
    // With Left 100 and Top 40, canvas point (5, 3) becomes (105, 43).
    return canvasPoint + QPoint(STSC->Left, STSC->Top);
}

void StsVirCan::paintEvent(QPaintEvent* /*event*/) {
    if (!STSC || !isVisible()) return;
    const QImage* image = Widgets::imageOf(STSC->ImageX(CH, LR));
    if (!image) return;
    QPainter g(this);
    g.drawImage(0, 0, *image);
}

void StsVirCan::mousePressEvent(QMouseEvent* event) {
    if (!STSC) return;
    const QPoint at = pagePoint(event->position().toPoint());
    pressed_ = STSC->EH_MouseDown(CH, LR, at.x(), at.y(), Widgets::isContextualClick(*event));
    if (pressed_) repaint();
}

void StsVirCan::mouseMoveEvent(QMouseEvent* event) {
    if (!STSC) return;
    const QPoint canvasPoint = event->position().toPoint();
    if (pressed_ && event->buttons() != Qt::NoButton) {
        const QPoint at = pagePoint(canvasPoint);
        STSC->EH_MouseDrag(CH, LR, at.x(), at.y());
        repaint();
        return;
    }
    msX = canvasPoint.x();
    msY = canvasPoint.y();
}

void StsVirCan::mouseReleaseEvent(QMouseEvent* event) {
    if (!STSC || !pressed_) return;
    pressed_ = false;
    const QPoint at = pagePoint(event->position().toPoint());
    STSC->EH_MouseUp(CH, LR, at.x(), at.y());
    repaint();
}

// The wheel always stops here, so it never scrolls an enclosing view. The control counts a
// positive delta as the wheel turned toward the user; Qt the other way round.
void StsVirCan::wheelEvent(QWheelEvent* event) {
    event->accept();
    if (!STSC) return;
    const QPoint at = pagePoint(QPoint(msX, msY));
    STSC->EH_MouseWheel(CH, LR, at.x(), at.y(), -event->angleDelta().y());
    repaint();
}
