#include "widgets/edit/bevel_button_base.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace Widgets {

void BevelButtonBase::mousePressEvent(QMouseEvent* event) {
    press_.down();
    repaint();
    event->accept();  // Qt then sends the release here, wherever it happens
}

void BevelButtonBase::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return;  // another mouse button is still held
    const QPointF at = event->position();
    const bool inside = press_.up(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())),
                                  width(), height());
    repaint();
    if (inside) raiseClick();
}

void BevelButtonBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) raiseClick();
    event->ignore();  // every key also reaches the window
}

void BevelButtonBase::focusInEvent(QFocusEvent* event) {
    InFocus();
    QWidget::focusInEvent(event);
}

}  // namespace Widgets
