/*
 * Passes Qt mouse and drag events on to handlers that the owner sets, and skips a handler that is
 * not set. The surface reports moves only between a press its handler accepted and the next
 * release. Each label passes itself to its handlers, so one set of functions can serve many labels
 * and tell them apart by index().
 */
#include "library/librarian_surface.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/controls/panel_painting.h"
#include "widgets/grid/sts_grid_control.h"

namespace Librarian {

LibrarianSurface::LibrarianSurface(QWidget* parent) : QWidget(parent) {}

void LibrarianSurface::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Global_Module::PaintBackground_MAIN(g, width(), height());
}

void LibrarianSurface::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The handler's answer decides whether a drag starts; without a handler none does.
    dragging_ = MouseDown && MouseDown(p.x(), p.y());
    // A press that is not accepted goes on to the parent widget.
    event->setAccepted(dragging_);
}

void LibrarianSurface::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !MouseDrag) return;
    const QPoint p = event->position().toPoint();
    MouseDrag(p.x(), p.y());
}

void LibrarianSurface::mouseReleaseEvent(QMouseEvent* /*event*/) { dragging_ = false; }

CategoryLabel::CategoryLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
    // Without this Qt sends the label no drag or drop events.
    setAcceptDrops(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CategoryLabel::setTextColour(unsigned rgb) {
    colour_ = rgb;
    QPalette palette = this->palette();
    // Only the text role changes. fromRgb ignores the alpha byte, so a plain 0xRRGGBB value is
    // opaque.
    palette.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    setPalette(palette);
}

void CategoryLabel::setPointSize(int points, bool bold) {
    QFont f = font();
    // The number counts pixels, so the text size does not follow the screen's dots per inch.
    f.setPixelSize(points);
    f.setBold(bold);
    setFont(f);
}

void CategoryLabel::enterEvent(QEnterEvent* /*event*/) {
    if (handlers.MouseEnter) handlers.MouseEnter(*this);
}

void CategoryLabel::leaveEvent(QEvent* /*event*/) {
    if (handlers.MouseExit) handlers.MouseExit(*this);
}

void CategoryLabel::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(handlers.MouseDown && handlers.MouseDown(*this));
}

void CategoryLabel::dragEnterEvent(QDragEnterEvent* event) {
    // Takes only drags that carry the grid's own format; any other is refused before a handler
    // hears of it.
    if (!event->mimeData()->hasFormat(Widgets::StsGridControl::kDragMimeType)) return event->ignore();
    if (handlers.DragEnter) handlers.DragEnter(*this);
    event->acceptProposedAction();
}

void CategoryLabel::dragLeaveEvent(QDragLeaveEvent* /*event*/) {
    if (handlers.DragExit) handlers.DragExit(*this);
}

void CategoryLabel::dropEvent(QDropEvent* event) {
    // Qt sends no leave event after a drop, so the exit is reported here, before the drop itself
    // is handled.
    if (handlers.DragExit) handlers.DragExit(*this);
    if (handlers.DropObject) handlers.DropObject(*this, *event->mimeData());
    event->acceptProposedAction();
}

}  // namespace Librarian
