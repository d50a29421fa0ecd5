/*
 * Draws two small controls and reports the user's choices through std::function members. In both,
 * a mouse press leads to a setter that stores the new state and calls update(), and paintEvent
 * draws from what is stored. The setters raise no callback, so an owner can push its own state
 * into a control without hearing it back as a user's choice.
 */
#include "ui/midi_setup/midi_setup_controls.h"

#include <QMouseEvent>
#include <QPainter>

#include <string>
#include <vector>

#include "platform/dialogs/dialogs.h"
#include "widgets/skin/skin.h"

namespace MidiSetup {

namespace {

constexpr int kFirstChannelTag = 100;  // the tag of "Channel 1"

}  // namespace

MChannelClass::MChannelClass(QWidget* parent) : QWidget(parent) { resize(kWidth, kHeight); }

void MChannelClass::SetChannel(int ch) {
    Cap = QStringLiteral("Channel ") + QString::number(ch + 1);
    update();
}

void MChannelClass::PopChan() {
    std::vector<platform::MenuItem> items;
    for (int k = 1; k <= 16; ++k) items.push_back({"Channel " + std::to_string(k), k + kFirstChannelTag - 1});
    const auto chosen = platform::dialogs().popupMenu(items);
    if (!chosen) return;
    // Turns the tag back into a zero-based channel: tag 109 gives 9, which SetChannel shows as
    // "Channel 10".
    const int c = *chosen - kFirstChannelTag;
    if (c < 0 || c > 15) return;
    if (Changed) Changed(c);
    SetChannel(c);
}

void MChannelClass::DrawArrDown(QPainter& g, int x, int y) {
    // At a scale of 1 these are lines of 9, 7, 5 and 3 pixels, each a pixel further in on both
    // sides; the point below them is the tip.
    for (int row = 0; row < 4; ++row) g.drawLine(x + row, y + row, x + 8 - row, y + row);
    g.drawPoint(x + 4, y + 4);
}

void MChannelClass::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    g.setPen(QColor(0xB6, 0xB6, 0xB6));
    g.drawRect(rect().adjusted(0, 0, -1, -1));
    QFont font = g.font();
    font.setPixelSize(12);
    g.setFont(font);
    g.setPen(Qt::white);
    g.drawText(QPoint(5, 14), Cap);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    DrawArrDown(g, 96, 7);
}

void MChannelClass::mousePressEvent(QMouseEvent*) { PopChan(); }

msCheckClass::msCheckClass(QWidget* parent) : QWidget(parent) { resize(20, 20); }

void msCheckClass::SetValue(bool value) {
    mValue = value;
    update();
}

void msCheckClass::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal scale = devicePixelRatioF();
    // Both states are placed by the lit picture's size.
    const QSize size = Skin::naturalSize(Skin::picture("msLED_Ch1.bmp", scale));
    const QImage& led = Skin::picture(mValue ? "msLED_Ch1.bmp" : "msLED_Ch0.bmp", scale);
    p.drawImage(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), led);
}

void msCheckClass::mousePressEvent(QMouseEvent*) {
    // The new value is stored before Clicked runs, because the window's handler reads mValue.
    SetValue(!mValue);
    if (Clicked) Clicked();
}

}  // namespace MidiSetup
