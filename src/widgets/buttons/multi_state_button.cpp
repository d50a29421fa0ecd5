/*
 * Connects the window side of the button to the Qt-free rules of MultiStateButton, which name the
 * picture, give the caption and choose the next value. A release stores the new value, asks for a
 * repaint and only then calls the host.
 */
#include "widgets/buttons/multi_state_button.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "widgets/buttons/multi_state_button_model.h"
#include "widgets/skin/skin.h"

namespace {
constexpr int kWidth = 34;
constexpr int kHeight = 11;
}  // namespace

ButtonComClass::ButtonComClass(QWidget* parent) : QWidget(parent) {
    resize(kWidth, kHeight);
}

void ButtonComClass::SetValue(int value) {
    Value = value;
    reDraw(false);
}

void ButtonComClass::PutValue(int value) {
    // Checked first, so a refused value changes neither the picture nor the host's data.
    if (!MultiStateButton::hasChoice(TypeX, value)) return;
    SetValue(value);
    if (handlers.ChangeValue) handlers.ChangeValue(*this, value);
}

void ButtonComClass::reDraw(bool /*erase*/) {
    update();
}

void ButtonComClass::PicUp(QPainter& g) {
    drawPicture(g, false);
    // With a value the kind lacks, the label of the last valid choice stays.
    if (const auto text = MultiStateButton::caption(TypeX, Value)) ValueLabel = *text;
}

void ButtonComClass::PicDn(QPainter& g) const {
    drawPicture(g, true);
}

void ButtonComClass::drawPicture(QPainter& g, bool pressed) const {
    const auto name = MultiStateButton::pictureName(TypeX, Value, pressed);
    if (!name) return;
    // The screen's pixel ratio goes along so that the skin can supply a picture fitting it.
    const QImage& picture = Skin::picture(*name, g.device()->devicePixelRatioF());
    if (!picture.isNull()) g.drawImage(QPoint(0, 0), picture);
}

void ButtonComClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    // Recorded even when the value has no picture and nothing is drawn.
    drawnValue_ = Value;
    if (mDown) {
        PicDn(g);
    } else {
        PicUp(g);
    }
}

void ButtonComClass::mousePressEvent(QMouseEvent* event) {
    mDown = true;
    repaint();
    event->accept();  // Qt then sends the release here, wherever it happens
}

void ButtonComClass::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return;  // another mouse button is still held
    mDown = false;
    const int x = static_cast<int>(std::floor(event->position().x()));
    const int y = static_cast<int>(std::floor(event->position().y()));
    if (!MultiStateButton::releaseCounts(x, y, kWidth, kHeight)) {
        reDraw(false);
        return;
    }
    // Stored before ChangeValue runs, so a handler that calls SetValue has the last word on what
    // is shown.
    Value = MultiStateButton::nextValue(TypeX, Value);
    reDraw(false);
    if (handlers.ChangeValue) handlers.ChangeValue(*this, Value);
}
