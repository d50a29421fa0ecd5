// The glass mask: the opacity of the sheen laid over dark panels. Strongest along the top edge, it
// fades to nothing a little above the middle, as a reflection on a curved pane would.

#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

QImage glassMask(qreal scale) {
    constexpr int kWidth = 607;
    constexpr int kHeight = 260;
    QImage image = blank(kWidth, kHeight, scale);
    QPainter p(&image);
    QLinearGradient sheen(0, 0, 0, kHeight);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 110));
    sheen.setColorAt(0.42, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.46, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sheen);
    return image;
}

}  // namespace Skin::Painters
