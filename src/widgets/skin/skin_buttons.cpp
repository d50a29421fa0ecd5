// Painters of the skinned push button's pieces. The three pieces are cut from one imagined button, a
// rounded bar of the skin's height: the left end holds its left corners, the right end its right
// corners and the band its straight middle. Shading runs only from top to foot, so the pieces join
// without a seam wherever a button places them.

#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

namespace {

constexpr int kEndWidth = 20;
constexpr int kBandWidth = 200;
constexpr int kHeight = 20;
constexpr qreal kCorner = 5.0;
constexpr qreal kBarLength = 3.0 * kEndWidth;  // long enough that an end piece shows one pair of corners

struct Face {
    QRgb top, middle, foot;
};

// Faces by set (graphite, blue) and state (released, pressed).
constexpr Face kFaces[2][2] = {
    {{0x555B64, 0x383D44, 0x24272C}, {0x1A1C20, 0x22252A, 0x2C3036}},
    {{0x41779A, 0x285672, 0x173548}, {0x0E222E, 0x15303F, 0x1D3F53}},
};
constexpr QRgb kRim = 0x0A0B0D;
constexpr QRgb kPressedAccent = 0xBBF3FD;

// The imagined bar, in the piece's coordinates.
QRectF barOf(int piece, int width) {
    const qreal top = 0.5;
    const qreal height = kHeight - 1.0;
    if (piece < 0) return {0.5, top, kBarLength, height};
    if (piece > 0) return {width - 0.5 - kBarLength, top, kBarLength, height};
    return {-kEndWidth, top, width + 2.0 * kEndWidth, height};
}

// A one-pixel outline just inside the bar, shown only in the top or the foot half.
void innerEdge(QPainter& p, const QRectF& bar, bool topHalf, QColor colour) {
    p.save();
    p.setClipRect(QRectF(bar.left() - 1, topHalf ? 0 : kHeight / 2.0, bar.width() + 2, kHeight / 2.0),
                  Qt::IntersectClip);
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(bar.adjusted(1, 1, -1, -1), kCorner - 1, kCorner - 1);
    p.restore();
}

}  // namespace

QImage buttonSkinPiece(int set, int piece, bool pressed, qreal scale) {
    const int width = piece == 0 ? kBandWidth : kEndWidth;
    QImage image = blank(width, kHeight, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(0, 0, width, kHeight));
    const QRectF bar = barOf(piece, width);
    const Face& face = kFaces[set == 1 ? 1 : 0][pressed ? 1 : 0];

    QLinearGradient shade(0, 0, 0, kHeight);
    shade.setColorAt(0, QColor(face.top));
    shade.setColorAt(0.5, QColor(face.middle));
    shade.setColorAt(1, QColor(face.foot));
    p.setPen(QPen(QColor(kRim), 1));
    p.setBrush(shade);
    p.drawRoundedRect(bar, kCorner, kCorner);

    if (pressed) {  // sunk: shadow under the top rim, a lit line along the foot
        innerEdge(p, bar, true, QColor(0, 0, 0, 110));
        QColor accent(kPressedAccent);
        accent.setAlpha(80);
        innerEdge(p, bar, false, accent);
    } else {  // raised: light along the top, shade along the foot
        innerEdge(p, bar, true, QColor(255, 255, 255, 60));
        innerEdge(p, bar, false, QColor(0, 0, 0, 70));
    }
    return image;
}

}  // namespace Skin::Painters
