/*
 * Connects the button model to Qt: mouse events change the model, and painting asks it for a
 * picture name. Pressed and released faces share one drawing routine, while the toggle rule stays
 * in the model.
 */
#include "widgets/algorithm/alg_in_out_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/skin/skin.h"

namespace Widgets {

ButtonInOutClass::ButtonInOutClass(QWidget* parent, int index, bool outMod) : QWidget(parent), index_(index) {
    model_.OutMod = outMod;
}

void ButtonInOutClass::SetValue(int value) {
    // The value is stored unchecked; one other than 0 or 1 leaves the button without a picture.
    model_.Value = value;
    reDraw(false);
}

void ButtonInOutClass::drawFace(QPainter& g, bool pressed) {
    // Works on a copy, so either face can be drawn without changing the real pressed flag.
    AlgInOutButtonModel face = model_;
    face.mDown = pressed;
    const std::string name = face.pictureName();
    if (name.empty()) return;
    g.drawImage(QPoint(0, 0), Skin::picture(name, Skin::screenScale()));
}

void ButtonInOutClass::Pic_Up(QPainter& g) {
    drawFace(g, false);
}

void ButtonInOutClass::Pic_Dn(QPainter& g) {
    drawFace(g, true);
}

// Qt composes every paint over the parent's background, so the erase flag asks for nothing more.
void ButtonInOutClass::reDraw(bool /*erase*/) {
    update();
}

void ButtonInOutClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    if (model_.mDown) {
        Pic_Dn(g);
    } else {
        Pic_Up(g);
    }
}

void ButtonInOutClass::mousePressEvent(QMouseEvent* event) {
    model_.MouseDown();
    repaint();
    event->accept();
}

void ButtonInOutClass::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const std::optional<int> changed = model_.MouseUp(at.x(), at.y(), width(), height());
    // Runs for a release outside too, because the pressed face must go away even when the value
    // stays.
    repaint();
    if (changed && ChangeValue) ChangeValue(*this, *changed);
}

}  // namespace Widgets
