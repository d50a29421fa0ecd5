/*
 * Ties the envelope model to a Qt control: mouse events go to the model, the model's callbacks
 * pass changes to the window's handlers and ask for a redraw, and the paint event copies a cached
 * picture. The first polish opens the editor, which sizes the model and the picture together.
 * While there is no picture, Paint_Me does nothing and only the frame is painted.
 */
#include "widgets/envelope/envelope_editor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "widgets/envelope/envelope_picture.h"
#include "widgets/skin/skin.h"

EnvelopeEditorWidget::EnvelopeEditorWidget(Envelope::Kind kind, QWidget* parent) : QWidget(parent), model_(kind) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Looks handlers up at each call, so the window may set or replace them after construction.
    model_.ValueChangedX = [this](int index, std::int64_t value) {
        if (handlers.ValueChangedX) handlers.ValueChangedX(index, value);
    };
    model_.ValueChangedY = [this](int index, std::int64_t value) {
        if (handlers.ValueChangedY) handlers.ValueChangedY(index, value);
    };
    model_.PaintRequest = [this] { Paint_Me(true); };
}

void EnvelopeEditorWidget::Initialize(int left, int top, int width, int height) {
    model_.Initialize(left, top, width, height);
    const qreal scale = Skin::screenScale();
    // Counts device pixels, rounded to the nearest: 101 wide at a scale of 1.5 gives 152. The
    // lower bound of 1 keeps a tiny control from getting a null image.
    slf_ = QImage(static_cast<int>(std::max(width, 1) * scale + 0.5), static_cast<int>(std::max(height, 1) * scale + 0.5),
                  QImage::Format_ARGB32_Premultiplied);
    slf_.setDevicePixelRatio(scale);
}

void EnvelopeEditorWidget::Paint_Me(bool refresh) {
    if (slf_.isNull()) return;
    Envelope::paintPicture(model_, slf_);
    if (refresh) reDraw(false);
}

void EnvelopeEditorWidget::reDraw(bool /*erase*/) {
    update();
}

void EnvelopeEditorWidget::Event_Open() {
    if (opened_) return;
    opened_ = true;
    Initialize(5, 5, width() - 9, height() - 9);
    // A new QImage starts with undefined pixels, so it is painted before a paint event can copy
    // it.
    Paint_Me(false);
}

bool EnvelopeEditorWidget::event(QEvent* event) {
    if (event->type() == QEvent::Polish) Event_Open();
    return QWidget::event(event);
}

void EnvelopeEditorWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    Envelope::paintFrame(g, width(), height());
    if (!slf_.isNull()) g.drawImage(QPoint(static_cast<int>(model_.Eleft), static_cast<int>(model_.ETop)), slf_);
}

void EnvelopeEditorWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    held_ = model_.MouseDown(p.x(), p.y());
}

void EnvelopeEditorWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!held_) return;
    const QPoint p = event->position().toPoint();
    model_.MouseDrag(p.x(), p.y());
}

void EnvelopeEditorWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go of another button leaves the drag running.
    if (!held_ || event->button() != Qt::LeftButton) return;
    held_ = false;
    const QPoint p = event->position().toPoint();
    model_.MouseUp(p.x(), p.y());
}
