/*
 * Keeps two flags, the latch and the held button, and lets paintEvent alone choose the face from
 * them: either one set gives the pressed face. The mouse handlers change mDown and repaint at
 * once, and the drawing itself is left to FXPresetNamesModule.
 */
#include "widgets/buttons/effect_box_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "widgets/buttons/effect_box_faces.h"

FxbButtonClass::FxbButtonClass(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void FxbButtonClass::setCaption(const QString& caption) {
    mCaption = caption;
    reDraw(false);
}

void FxbButtonClass::setTypeCaption(const QString& typeCaption) {
    mTypeCaption = typeCaption;
}

void FxbButtonClass::SetValue(bool value) {
    mValue = value;
    reDraw(false);
}

void FxbButtonClass::reDraw(bool /*erase*/) {
    update();
}

void FxbButtonClass::Pic_Up(QPainter& g) const {
    FXPresetNamesModule::FXP_PicUp(g, mCaption, mTypeCaption);
}

void FxbButtonClass::Pic_Dn(QPainter& g) const {
    FXPresetNamesModule::FXP_PicDn(g, mCaption, mTypeCaption);
}

void FxbButtonClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    if (mValue || mDown) {
        Pic_Dn(g);
    } else {
        Pic_Up(g);
    }
}

void FxbButtonClass::mousePressEvent(QMouseEvent* event) {
    mDown = true;
    repaint();
    event->accept();  // Qt then sends the release here, wherever it happens
}

void FxbButtonClass::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return;  // another mouse button is still held
    // Rounding down keeps a release just left of the button outside: -0.4 becomes -1, where a
    // plain cast would give 0 and count as a click.
    const int x = static_cast<int>(std::floor(event->position().x()));
    const int y = static_cast<int>(std::floor(event->position().y()));
    mDown = false;
    // Unlike update(), this paints before returning, so the released face is on screen while the
    // Click handler runs.
    repaint();
    if (x >= 0 && x <= width() && y >= 0 && y <= height() && handlers.Click) handlers.Click(*this);
}

void FxbButtonClass::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && handlers.Click) handlers.Click(*this);
    event->ignore();  // every key also reaches the window
}
