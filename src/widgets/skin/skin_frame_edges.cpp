// Painters of the panel frame's pieces: the four edges (7 pixels thick, 50 long) and the four
// rounded corners (32 x 32). Each piece is cut from one imagined frame: a dark rim on the outside, a
// light bevel line just inside it, and the panel texture behind. A corner is transparent outside its
// rounding, so whatever lies under it shows there.

#include <QPainter>
#include <QPainterPath>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

namespace {

constexpr int kEdgeThickness = 7;
constexpr int kEdgeLength = 50;
constexpr int kCornerSize = 32;
constexpr qreal kRounding = 9.0;
constexpr QRgb kEdgeRim = 0x0B0C0E;
constexpr QRgb kBevelLight = 0x575C63;
constexpr QRgb kBevelDark = 0x2A2D32;
constexpr QRgb kFace = 0x23262B;

// The imagined frame in the piece's coordinates: a rounded rectangle big enough that a piece sees
// only its own border, placed so that the piece's outer sides are the frame's outer sides.
QRectF frameOf(int width, int height, bool left, bool top, bool right, bool bottom) {
    constexpr qreal kFar = 200.0;
    const qreal x0 = left ? 0.5 : -kFar;
    const qreal y0 = top ? 0.5 : -kFar;
    const qreal x1 = right ? width - 0.5 : width + kFar;
    const qreal y1 = bottom ? height - 0.5 : height + kFar;
    return {QPointF(x0, y0), QPointF(x1, y1)};
}

QImage framePiece(int width, int height, bool left, bool top, bool right, bool bottom, qreal scale) {
    QImage image = blank(width, height, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = frameOf(width, height, left, top, right, bottom);
    QPainterPath path;
    path.addRoundedRect(outer, kRounding, kRounding);
    p.fillPath(path, QColor(kFace));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(kEdgeRim), 1.0));
    p.drawPath(path);
    // The bevel is light along the top and left sides, dark along the foot and right. A corner that
    // joins a light side to a dark one splits at its diagonal.
    const QRectF bevel = outer.adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(kBevelDark), 1.0));
    p.drawRoundedRect(bevel, kRounding - 2, kRounding - 2);
    if (top || left) {
        if ((top && right) || (left && bottom)) {
            QPainterPath upperLeft;
            upperLeft.addPolygon(QPolygonF({QPointF(0, 0), QPointF(width, 0), QPointF(0, height)}));
            p.setClipPath(upperLeft);
        }
        p.setPen(QPen(QColor(kBevelLight), 1.0));
        p.drawRoundedRect(bevel, kRounding - 2, kRounding - 2);
        p.setClipping(false);
    }
    p.setPen(QPen(QColor(kBevelDark), 1.0));
    p.drawRoundedRect(outer.adjusted(4, 4, -4, -4), kRounding - 4, kRounding - 4);
    return image;
}

}  // namespace

QImage panelEdge(char side, qreal scale) {
    const bool across = side == 'T' || side == 'B';
    const int width = across ? kEdgeLength : kEdgeThickness;
    const int height = across ? kEdgeThickness : kEdgeLength;
    return framePiece(width, height, side == 'L', side == 'T', side == 'R', side == 'B', scale);
}

QImage panelCorner(bool top, bool left, qreal scale) {
    return framePiece(kCornerSize, kCornerSize, left, top, !left, !top, scale);
}

}  // namespace Skin::Painters
