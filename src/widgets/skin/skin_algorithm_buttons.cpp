// Painters of the algorithm input/output buttons: a small graphite key with a light top-left edge
// when released and a dark, sunken face when pressed, marked with its lines or its mode letter.

#include "widgets/skin/skin_algorithm_buttons.h"

#include <QFont>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin {

namespace {

constexpr int kCountWidth = 17;
constexpr int kModeWidth = 60;
constexpr int kHeight = 12;

// The key's face: raised (light edge top-left) or pressed (dark edge top-left, darker body).
QImage key(int w, bool pressed, qreal scale) {
    QImage image = Painters::blank(w, kHeight, scale);
    QPainter p(&image);
    const QColor body = pressed ? QColor(0x1C2A38) : QColor(0x35424F);
    const QColor light = pressed ? QColor(0x0C1116) : QColor(0x6F8192);
    const QColor dark = pressed ? QColor(0x4A5866) : QColor(0x14191F);
    p.fillRect(QRectF(0, 0, w, kHeight), body);
    p.fillRect(QRectF(0, 0, w, 1), light);
    p.fillRect(QRectF(0, 0, 1, kHeight), light);
    p.fillRect(QRectF(0, kHeight - 1, w, 1), dark);
    p.fillRect(QRectF(w - 1, 0, 1, kHeight), dark);
    return image;
}

QColor ink(bool pressed) {
    return pressed ? QColor(0xFFB347) : QColor(0xBBF3FD);
}

// A count key: one line across its middle, or two lines.
QImage countKey(int lines, bool pressed, qreal scale) {
    QImage image = key(kCountWidth, pressed, scale);
    QPainter p(&image);
    const qreal shift = pressed ? 1 : 0;
    if (lines == 1) {
        p.fillRect(QRectF(3 + shift, 5 + shift, 11, 2), ink(pressed));
    } else {
        p.fillRect(QRectF(3 + shift, 3 + shift, 11, 2), ink(pressed));
        p.fillRect(QRectF(3 + shift, 7 + shift, 11, 2), ink(pressed));
    }
    return image;
}

// A mode key: "OUT" and the mode's letter.
QImage modeKey(char mode, bool pressed, qreal scale) {
    QImage image = key(kModeWidth, pressed, scale);
    QPainter p(&image);
    QFont font("Arial");
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink(pressed));
    const qreal shift = pressed ? 1 : 0;
    p.drawText(QRectF(shift, shift, kModeWidth, kHeight), Qt::AlignCenter,
               QStringLiteral("OUT ") + QChar::fromLatin1(mode));
    return image;
}

}  // namespace

void addAlgorithmButtonPictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    for (const bool pressed : {false, true}) {
        const std::string end = pressed ? "dn" : "up";
        painters["AlgInOut1" + end] = [pressed](qreal s) { return countKey(1, pressed, s); };
        painters["AlgInOut2" + end] = [pressed](qreal s) { return countKey(2, pressed, s); };
    }
    painters["AlgInOutModeN"] = [](qreal s) { return modeKey('N', false, s); };
    painters["AlgInOutModeNdn"] = [](qreal s) { return modeKey('N', true, s); };
    painters["AlgInOutModeS"] = [](qreal s) { return modeKey('S', false, s); };
    painters["AlgInOutModeSdn"] = [](qreal s) { return modeKey('S', true, s); };
}

}  // namespace Skin
