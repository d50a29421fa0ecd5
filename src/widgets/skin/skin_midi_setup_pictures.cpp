// Painters of the MIDI set-up window's silver buttons and LED: a brushed silver bar with a darker
// rim, rounded at its left end (the bar) or its right end (the cap), and a red LED lamp.

#include "widgets/skin/skin_midi_setup_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "widgets/skin/skin_painters.h"

namespace Skin {

namespace {

// One piece of the silver bar: the rounded end is on the left for the bar, on the right for the cap.
QImage silverPiece(int w, int h, bool cap, qreal scale) {
    QImage image = Painters::blank(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal radius = 4.0;
    const QRectF whole(0, 0, w, h);
    // The rounded end only: the other end runs straight on to the edge of the picture.
    const QRectF rounded = cap ? whole.adjusted(-2 * radius, 0, 0, 0) : whole.adjusted(0, 0, 2 * radius, 0);
    QPainterPath outline;
    outline.addRoundedRect(rounded, radius, radius);
    p.setClipRect(whole);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5E6166));
    p.drawPath(outline);
    QLinearGradient shade(0, 1, 0, h - 1);
    shade.setColorAt(0.0, QColor(0xF2F3F5));
    shade.setColorAt(0.45, QColor(0xC9CCD1));
    shade.setColorAt(0.55, QColor(0xB4B8BE));
    shade.setColorAt(1.0, QColor(0xD8DBDF));
    p.setBrush(shade);
    QPainterPath face;
    face.addRoundedRect(rounded.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    p.drawPath(face);
    return image;
}

const Painters::LedLook kChannelLed{QSize(14, 14), QColor(0x4A1512), QColor(0xFF3B30), QColor(0x9A2A22), false};

}  // namespace

void addMidiSetupPictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    for (const int h : {16, 18}) {
        const std::string suffix = h == 18 ? "18.png" : ".png";
        painters.emplace("msButtSlvL" + suffix, [h](qreal s) { return silverPiece(kSilverBarWidth, h, false, s); });
        painters.emplace("msButtSlvR" + suffix, [h](qreal s) { return silverPiece(kSilverCapWidth, h, true, s); });
    }
    painters.emplace("msLED_Ch0.bmp", [](qreal s) { return Painters::led(kChannelLed, 0, s); });
    painters.emplace("msLED_Ch1.bmp", [](qreal s) { return Painters::led(kChannelLed, 1, s); });
}

}  // namespace Skin
