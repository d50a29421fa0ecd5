// Painters of the side-bar thumb and the small slider's track pieces: a dark groove on a graphite
// ground, drawn in screen pixels so it stays crisp at every scale.

#include "widgets/skin/skin_track_pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include "widgets/skin/skin_painters.h"
#include "widgets/skin/small_slider_track.h"

namespace Skin {

namespace {

constexpr int kCross = 18;  // the track's width across its run
using SmallSliderTrack::kEnd;
using SmallSliderTrack::kTile;

// A piece of the track, `length` long along its run. cap: -1 the start, 0 the middle, 1 the end.
QImage trackPiece(bool vertical, int length, int cap, qreal scale) {
    const int w = vertical ? kCross : length;
    const int h = vertical ? length : kCross;
    QImage image = Painters::blank(w, h, scale);
    QPainter p(&image);
    p.fillRect(QRectF(0, 0, w, h), QColor(0x2B2D31));
    // The groove: 4 pixels wide in the middle, stopping 4 pixels short of the track's ends.
    const qreal from = cap < 0 ? 4 : 0;
    const qreal to = cap > 0 ? length - 4 : length;
    const QRectF groove = vertical ? QRectF(kCross / 2.0 - 2, from, 4, to - from)
                                   : QRectF(from, kCross / 2.0 - 2, to - from, 4);
    p.fillRect(groove, QColor(0x0B0B0D));
    const QRectF shade = vertical ? QRectF(groove.right(), from, 1, to - from) : QRectF(from, groove.bottom(), to - from, 1);
    p.fillRect(shade, QColor(0x55585F));
    // A light rim along the sides and, on an end piece, across the end.
    p.setPen(QColor(0x44474E));
    if (vertical) {
        p.drawLine(QPointF(0.5, 0), QPointF(0.5, h));
        p.drawLine(QPointF(w - 0.5, 0), QPointF(w - 0.5, h));
        if (cap < 0) p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
        if (cap > 0) p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
    } else {
        p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
        p.drawLine(QPointF(0, h - 0.5), QPointF(w, h - 0.5));
        if (cap < 0) p.drawLine(QPointF(0.5, 0), QPointF(0.5, h));
        if (cap > 0) p.drawLine(QPointF(w - 0.5, 0), QPointF(w - 0.5, h));
    }
    return image;
}

}  // namespace

void addTrackPictures(std::map<std::string, std::function<QImage(qreal)>>& painters) {
    painters.emplace("EnvSuvVT", [](qreal s) { return trackPiece(true, kEnd, -1, s); });
    painters.emplace("EnvSuvVM", [](qreal s) { return trackPiece(true, kTile, 0, s); });
    painters.emplace("EnvSuvVB", [](qreal s) { return trackPiece(true, kEnd, 1, s); });
    painters.emplace("EnvSuvHL", [](qreal s) { return trackPiece(false, kEnd, -1, s); });
    painters.emplace("EnvSuvHM", [](qreal s) { return trackPiece(false, kTile, 0, s); });
    painters.emplace("EnvSuvHR", [](qreal s) { return trackPiece(false, kEnd, 1, s); });
}

}  // namespace Skin
