// The plate behind an effect chain's name above a send knob (MixChanFX): 54 x 12 pixels, light, so
// that the name in black reads on it.

#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

QImage effectCaptionPlate(qreal scale) {
    constexpr int kWidth = 54;
    constexpr int kHeight = 12;
    QImage image = blank(kWidth, kHeight, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, kHeight);
    shade.setColorAt(0, QColor(0xE6D9A8));
    shade.setColorAt(1, QColor(0xB9A66A));
    p.setPen(QPen(QColor(0x5A4E2A), 1));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 2, 2);
    return image;
}

}  // namespace Skin::Painters
