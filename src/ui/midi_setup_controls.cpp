/*
 * Paints two small controls by hand and turns mouse presses into state changes. Setting a value
 * from code stores it and repaints; a press also calls the optional callback, after the new state
 * is stored, so a handler can already read it.
 */
#include "ui/midi_setup_controls.h"

#include <QMouseEvent>
#include <QPainter>

#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "widgets/widget_state.h"

namespace MidiSetup {

MChannelClass::MChannelClass(QWidget* parent) : QWidget(parent) { resize(100, 16); }

void MChannelClass::SetChannel(int ch) {
    // An out-of-range channel keeps the old one and does not repaint.
    if (ch < 0 || ch > 15) return;
    channel_ = ch;
    update();
}

void MChannelClass::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(30, 30, 30));
    p.setPen(QColor(205, 226, 252));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawText(rect().adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Channel %1").arg(channel_ + 1));
}

void MChannelClass::mousePressEvent(QMouseEvent*) {
    std::vector<platform::MenuItem> items;
    // Menu ids run from 1 while channels run from 0: "Channel 10" has id 10 and becomes channel 9.
    for (int ch = 0; ch < 16; ++ch) items.push_back({"Channel " + std::to_string(ch + 1), ch + 1});
    const auto chosen = platform::dialogs().popupMenu(items);
    if (!chosen || *chosen < 1 || *chosen > 16) return;
    SetChannel(*chosen - 1);
    if (Changed) Changed(channel_);
}

msCheckClass::msCheckClass(QWidget* parent) : QWidget(parent) { resize(20, 20); }

void msCheckClass::SetValue(bool value) {
    mValue = value;
    update();
}

void msCheckClass::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& led = widgetState().LedRd[mValue ? 1 : 0];
    // Without a picture for this state the LED is drawn as an ellipse, bright red for on and dark
    // red for off.
    if (!led.isNull()) {
        p.drawImage(rect(), led);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(mValue ? QColor(255, 40, 40) : QColor(90, 20, 20));
    p.setPen(QColor(20, 20, 20));
    p.drawEllipse(rect().adjusted(3, 3, -3, -3));
}

void msCheckClass::mousePressEvent(QMouseEvent*) {
    mValue = !mValue;
    update();
    if (Clicked) Clicked();
}

}  // namespace MidiSetup
