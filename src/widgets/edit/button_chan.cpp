/*
 * Joins the channel button's public fields to painting, speech and the click handler. Each paint
 * reads the fields afresh, so a changed field needs only reDraw; the caption's start is the
 * exception, as it is worked out when the caption is set.
 */
#include "widgets/edit/button_chan.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "model/objects/edit_state.h"
#include "model/speech/speech_module.h"
#include "widgets/edit/bevel_button_painting.h"
#include "widgets/edit/channel_caption.h"

namespace {

const QColor kSelectedText(0xE2, 0xA7, 0x1D);
const QColor kPlainText(0xCD, 0xCD, 0xCD);

}  // namespace

ButtonChanClass::ButtonChanClass(QWidget* parent) : BevelButtonBase(parent) {}

void ButtonChanClass::setCaption(const std::string& caption) {
    mCaption = caption;
    // Uses the width and NotCentered of this moment, so both must be set before the caption. A
    // centred 10-byte caption in a width of 100 starts at (100 - 55) / 2 = 22.
    CapLeft = Widgets::BevelButtons::captionLeft(NotCentered, width(), mCaption.size());
    reDraw(false);
}

void ButtonChanClass::Event_Open() {
    if (opened_) return;
    opened_ = true;
    // Index must be set by now, as this runs once. Bold is only ever raised here, so an earlier
    // true stays.
    if (Index == editState().CUR_CHANNEL) Bold = true;
    setCaption(ChannelCaption::Make(Index));
    Text_Color_Sel = kSelectedText;
    Text_Color = kPlainText;
}

void ButtonChanClass::PicUp(QPainter& g) {
    paintFace(g, false);
}

void ButtonChanClass::PicDn(QPainter& g) {
    paintFace(g, true);
}

void ButtonChanClass::InFocus() {
    Speech_Module::Talk(mCaption);
}

void ButtonChanClass::reDraw(bool /*erase*/) {
    update();
}

bool ButtonChanClass::event(QEvent* event) {
    if (event->type() == QEvent::Polish) Event_Open();
    return QWidget::event(event);
}

void ButtonChanClass::paintEvent(QPaintEvent* /*event*/) {
    QPainter g(this);
    paintFace(g, press_.mDown);
}

void ButtonChanClass::paintFace(QPainter& g, bool held) {
    const Widgets::BevelButtons::Face face =
        Widgets::BevelButtons::channelFace(held, Bold, Selected, CapLeft, FontSize);
    const QColor colour = face.selectedColour ? Text_Color_Sel : Text_Color;
    Widgets::BevelButtons::paint(g, size(), {RC, GC, BC}, face,
                                 {QString::fromStdString(mCaption), colour, FontSize});
}

void ButtonChanClass::raiseClick() {
    // Calling an empty std::function throws, so a button without a handler ignores the click.
    if (handlers.Click) handlers.Click(*this);
}
