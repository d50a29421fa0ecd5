// The glass mask: the opacity of the sheen laid over dark panels. Strongest along the top edge, it
// fades to nothing a little above the middle, as a reflection on a curved pane would.

#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

namespace {

constexpr int kMaskWidth = 607;
constexpr int kMaskHeight = 260;

// The sheen over `width` columns of the mask's height; every column is alike.
QImage sheen(int width, qreal scale) {
    QImage image = blank(width, kMaskHeight, scale);
    QPainter p(&image);
    QLinearGradient sheen(0, 0, 0, kMaskHeight);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 110));
    sheen.setColorAt(0.42, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.46, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, width, kMaskHeight), sheen);
    return image;
}

}  // namespace

QImage glassMask(qreal scale) { return sheen(kMaskWidth, scale); }

QImage glassMaskColumn(qreal scale) { return sheen(1, scale); }

}  // namespace Skin::Painters
