// Painter of the effect-box button's rack strip: a brushed grey band with a lighter label plate at
// the left, where the black type caption sits, and a dark window for the white caption.

#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

QImage rackFace(qreal scale) {
    QImage image = blank(185, 20, scale);
    QPainter p(&image);
    QLinearGradient band(0, 0, 0, 20);
    band.setColorAt(0, QColor(0x5A636B));
    band.setColorAt(1, QColor(0x353B41));
    p.fillRect(QRectF(0, 0, 185, 20), band);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xA9B4B8));
    p.drawRoundedRect(QRectF(12.5, 3.5, 44, 13), 2, 2);
    p.setBrush(QColor(0x15181B));
    p.drawRoundedRect(QRectF(61.5, 3.5, 118, 13), 2, 2);
    return image;
}

}  // namespace Skin::Painters
