// Painters of the main window's pictures: the bottom bar's tile and the keyboard logo that the
// bank panels show.

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

// A brushed dark strip with a light top line and a dark bottom line; 40 pixels repeat seamlessly.
QImage bottomBarTile(qreal scale) {
    QImage image = blank(40, 20, scale);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, 20);
    shade.setColorAt(0, QColor(0x3A3C42));
    shade.setColorAt(1, QColor(0x1C1D21));
    p.fillRect(QRectF(0, 0, 40, 20), shade);
    p.fillRect(QRectF(0, 0, 40, 1), QColor(0x55585F));
    p.fillRect(QRectF(0, 19, 40, 1), QColor(0x0E0F11));
    for (int x = 3; x < 40; x += 8) p.fillRect(QRectF(x, 4, 1, 12), QColor(255, 255, 255, 10));
    return image;
}

// A small keyboard of two octaves under the edition's name.
QImage keyboardLogo(qreal scale) {
    constexpr int kWidth = 300;
    constexpr int kHeight = 90;
    QImage image = blank(kWidth, kHeight, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("Arial");
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(70, 74, 82));
    p.drawText(QRectF(0, 0, kWidth, 34), Qt::AlignRight | Qt::AlignVCenter, "ZR5N");
    constexpr int kKeys = 14;
    constexpr int kKeyWidth = 20;
    const int left = kWidth - kKeys * kKeyWidth;
    for (int key = 0; key < kKeys; ++key) {
        p.fillRect(QRectF(left + key * kKeyWidth, 40, kKeyWidth - 1, 46), QColor(58, 61, 68));
    }
    constexpr bool kBlackAfter[7] = {true, true, false, true, true, true, false};
    for (int key = 0; key < kKeys - 1; ++key) {
        if (!kBlackAfter[key % 7]) continue;
        p.fillRect(QRectF(left + key * kKeyWidth + 13, 40, 12, 28), QColor(24, 25, 29));
    }
    return image;
}

}  // namespace Skin::Painters
