// Painters of the slider, wheel and scroll-bar pictures: flat shapes with a light and a dark edge,
// drawn in screen pixels so they stay crisp at every scale.

#include "widgets/skin/skin_scroll_pictures.h"

#include <QPainter>
#include <QPolygonF>

#include "widgets/skin/skin_painters.h"

namespace Skin {

namespace {

// A raised block filling the picture: body colour, light top-left edge, dark bottom-right edge.
QImage raisedBlock(int w, int h, QColor body, qreal scale) {
    QImage image = Painters::blank(w, h, scale);
    QPainter p(&image);
    p.fillRect(QRectF(0, 0, w, h), body);
    p.fillRect(QRectF(0, 0, w, 1), body.lighter(150));
    p.fillRect(QRectF(0, 0, 1, h), body.lighter(150));
    p.fillRect(QRectF(0, h - 1, w, 1), body.darker(170));
    p.fillRect(QRectF(w - 1, 0, 1, h), body.darker(170));
    return image;
}

// A grip line across the middle of a thumb, along its short side.
QImage gripThumb(int w, int h, QColor body, qreal scale) {
    QImage image = raisedBlock(w, h, body, scale);
    QPainter p(&image);
    const QColor grip = body.lighter(180);
    if (w >= h) {
        for (int dx = -3; dx <= 3; dx += 3) p.fillRect(QRectF(w / 2 + dx, 3, 1, h - 6), grip);
    } else {
        for (int dy = -3; dy <= 3; dy += 3) p.fillRect(QRectF(3, h / 2 + dy, w - 6, 1), grip);
    }
    return image;
}

// An arrow cap, 16 x 16, pointing up (0), down (1), left (2) or right (3).
QImage arrowCap(int direction, qreal scale) {
    constexpr int kSize = 16;
    QImage image = raisedBlock(kSize, kSize, QColor(0x3A3D42), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xBBF3FD));
    const QPolygonF up{{8, 5}, {12, 10}, {4, 10}};
    QTransform turn;
    turn.translate(8, 8);
    turn.rotate(direction == 0 ? 0 : direction == 1 ? 180 : direction == 2 ? 270 : 90);
    turn.translate(-8, -8);
    p.drawPolygon(turn.map(up));
    return image;
}

// The well of a wheel control: a dark rounded slot.
QImage wheelWell(qreal scale) {
    QImage image = Painters::blank(27, 150, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x76676B), 1));
    p.setBrush(QColor(0x141416));
    p.drawRoundedRect(QRectF(0.5, 0.5, 26, 149), 4, 4);
    p.setPen(QPen(QColor(0x463E40), 2));
    p.drawLine(QPointF(13.5, 8), QPointF(13.5, 142));
    return image;
}

}  // namespace

void addScrollPictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    painters["SuvTmb"] = [](qreal s) { return gripThumb(16, 41, QColor(0x56606E), s); };
    painters["slidTinyH"] = [](qreal s) { return gripThumb(12, 10, QColor(0x8A8F96), s); };
    painters["SliderVBlue"] = [](qreal s) { return wheelWell(s); };
    painters["ThumbBlue"] = [](qreal s) { return gripThumb(19, 20, QColor(0x2F7FC8), s); };
    painters["Top_Ver"] = [](qreal s) { return arrowCap(0, s); };
    painters["Bottom_Ver"] = [](qreal s) { return arrowCap(1, s); };
    painters["Left_Hor"] = [](qreal s) { return arrowCap(2, s); };
    painters["right_Hor"] = [](qreal s) { return arrowCap(3, s); };
    painters["Thumb_Ver"] = [](qreal s) { return gripThumb(16, 42, QColor(0x6A6E75), s); };
    painters["Thumb_Hor"] = [](qreal s) { return gripThumb(42, 16, QColor(0x6A6E75), s); };
}

}  // namespace Skin
