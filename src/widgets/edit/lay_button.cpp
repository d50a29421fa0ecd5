/*
 * Paints and speaks the selection button from its fields. Setters store a value and ask for a
 * later repaint, and the paint merges selection and mouse hold into one pressed flag.
 */
#include "widgets/edit/lay_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "model/speech/speech_module.h"
#include "widgets/edit/bevel_button_painting.h"

// The layer and zone buttons take the focus by a click and by Tab, and speak when they do.
LayButtonClass::LayButtonClass(QWidget* parent) : BevelButtonBase(parent) { setFocusPolicy(Qt::StrongFocus); }

void LayButtonClass::setCaption(const std::string& caption) {
    mCaption = caption;
    reDraw(false);
}

void LayButtonClass::SetValue(bool value) {
    mValue = value;
    reDraw(false);
}

void LayButtonClass::InFocus() {
    // The blank is added even when iTalk is empty, so the default caption is then spoken as "
    // Layer".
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
    // A selected button looks the same held or not; a deselected one rises again when the mouse
    // hold ends.
    paintFace(g, mValue || press_.mDown);
}

void LayButtonClass::focusOutEvent(QFocusEvent* event) {
    reDraw(false);
    QWidget::focusOutEvent(event);
}

void LayButtonClass::paintFace(QPainter& g, bool pressed) {
    // Selection and hold are already merged in pressed, so the held argument is a fixed false.
    const Widgets::BevelButtons::Face face = Widgets::BevelButtons::layerFace(pressed, false, FontSize, FondOffset);
    Widgets::BevelButtons::paint(g, size(), {RC, GC, BC}, face, {QString::fromStdString(mCaption), TextColor, FontSize});
}

void LayButtonClass::raiseClick() {
    if (handlers.Click) handlers.Click(*this);
}
