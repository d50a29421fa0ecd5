// Painter of the layer summary tile's background: a dark brushed band, 40 x 34, laid side by side
// along the tile; its middle rows also give the key-map captions their background colour.

#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

QImage layerSummaryBackground(qreal scale) {
    QImage image = blank(40, 34, scale);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, 34);
    shade.setColorAt(0, QColor(0x2A2D33));
    shade.setColorAt(0.45, QColor(0x202328));
    shade.setColorAt(1, QColor(0x16181B));
    p.fillRect(QRectF(0, 0, 40, 34), shade);
    p.fillRect(QRectF(0, 0, 40, 1), QColor(0x3A3E45));
    p.fillRect(QRectF(0, 33, 40, 1), QColor(0x0B0C0E));
    return image;
}

}  // namespace Skin::Painters
