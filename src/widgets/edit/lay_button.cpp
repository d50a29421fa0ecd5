#include "widgets/edit/lay_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "model/speech_module.h"
#include "widgets/edit/bevel_button_painting.h"

LayButtonClass::LayButtonClass(QWidget* parent) : QWidget(parent) {}

void LayButtonClass::setCaption(const std::string& caption) {
    mCaption = caption;
    reDraw(false);
}

void LayButtonClass::SetValue(bool value) {
    mValue = value;
    reDraw(false);
}

void LayButtonClass::InFocus() {
    Speech_Module::Talk(iTalk + " " + mCaption);
}

void LayButtonClass::PicUp(QPainter& g) {
    paintFace(g, false);
}

void LayButtonClass::PicDn(QPainter& g) {
    paintFace(g, true);
}

void LayButtonClass::reDraw(bool /*erase*/) {
    update();
}

void LayButtonClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    paintFace(g, mValue || press_.mDown);
}

void LayButtonClass::mousePressEvent(QMouseEvent* event) {
    press_.down();
    repaint();
    event->accept();  // Qt then sends the release here, wherever it happens
}

void LayButtonClass::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return;  // another mouse button is still held
    const QPointF at = event->position();
    const bool inside = press_.up(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())),
                                  width(), height());
    repaint();
    if (inside) raiseClick();
}

void LayButtonClass::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) raiseClick();
    event->ignore();  // every key also reaches the window
}

void LayButtonClass::focusInEvent(QFocusEvent* event) {
    InFocus();
    QWidget::focusInEvent(event);
}

void LayButtonClass::focusOutEvent(QFocusEvent* event) {
    reDraw(false);
    QWidget::focusOutEvent(event);
}

void LayButtonClass::paintFace(QPainter& g, bool pressed) {
    const Widgets::BevelButtons::Face face = Widgets::BevelButtons::layerFace(pressed, false, FontSize, FondOffset);
    Widgets::BevelButtons::paint(g, size(), {RC, GC, BC}, face, {QString::fromStdString(mCaption), TextColor, FontSize});
}

void LayButtonClass::raiseClick() {
    if (handlers.Click) handlers.Click(*this);
}
