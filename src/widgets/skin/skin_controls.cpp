// Painters of the skin's control pictures: LEDs, knob film strips and slider pieces.

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "params/control/control_face_look.h"
#include "widgets/skin/skin_painters.h"

namespace Skin::Painters {

namespace {

constexpr int kFrames = 65;
constexpr int kFrameSize = 50;
using ControlFaceLook::kFramePitch;
constexpr double kFirstAngle = 35.0;  // degrees clockwise from straight down at the lowest value
constexpr double kFrameStep = 4.5;

// A point at `radius` from `centre` in the direction `degrees` clockwise from straight down.
QPointF around(QPointF centre, double degrees, double radius) {
    const double r = degrees * M_PI / 180.0;
    return {centre.x() - std::sin(r) * radius, centre.y() + std::cos(r) * radius};
}

void paintKnobFrame(QPainter& p, QPointF centre, int frame, int style) {
    const QColor body = style == 0 ? QColor(0x2B2F36) : QColor(0x3A3D42);
    QRadialGradient shade(centre - QPointF(6, 6), 26);
    shade.setColorAt(0, body.lighter(170));
    shade.setColorAt(1, body);
    p.setPen(QPen(QColor(0x0C0D0F), 1.5));
    p.setBrush(shade);
    p.drawEllipse(centre, 19.5, 19.5);
    if (style == 0) {  // ribs around the edge
        p.setPen(QPen(QColor(0x15171A), 1));
        for (int i = 0; i < 24; ++i) p.drawLine(around(centre, i * 15.0, 16.5), around(centre, i * 15.0, 19.0));
    }
    if (style == 2) {  // the centre position of a pan knob
        p.setPen(QPen(QColor(0xE1AC48), 2));
        p.drawLine(around(centre, 180.0, 21.5), around(centre, 180.0, 24.5));
    }
    const double angle = kFirstAngle + frame * kFrameStep;
    p.setPen(QPen(QColor(0xF2F2F2), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(around(centre, angle, 6.0), around(centre, angle, 16.0));
}

}  // namespace

// An LED lamp set into a recessed bezel: a dark ring with a faint lit lip along its foot, a lens
// shaded from its centre, and a glossy reflection across its top. A lit lamp also tints its bezel.
QImage led(const LedLook& look, int state, qreal scale) {
    const int w = look.size.width();
    const int h = look.size.height();
    QImage image = blank(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const bool lit = state == 1;
    const QColor lamp = lit ? look.on : state == 2 ? look.pressed : look.off;
    const qreal corner = look.square ? 1.0 : std::min(w, h) / 2.5;

    const QRectF bezel(0, 0, w, h);
    p.setBrush(QColor(0x3A3E45));
    p.drawRoundedRect(bezel, corner, corner);
    p.setBrush(QColor(0x0B0C0E));
    p.drawRoundedRect(bezel.adjusted(0, 0, 0, -1), corner, corner);
    if (lit) {
        QColor halo = look.on;
        halo.setAlpha(70);
        p.setBrush(halo);
        p.drawRoundedRect(bezel.adjusted(0, 0, 0, -1), corner, corner);
    }

    const QRectF lens = bezel.adjusted(1.5, 1.5, -1.5, -2.0);
    const qreal lensCorner = std::max<qreal>(corner - 1.5, 0.5);
    if (look.square) {  // a flat lamp: an even, matte shade from top to foot
        QLinearGradient shade(lens.topLeft(), lens.bottomLeft());
        shade.setColorAt(0, lamp.lighter(lit ? 135 : 110));
        shade.setColorAt(1, lamp.darker(lit ? 110 : 125));
        p.setBrush(shade);
    } else {
        QRadialGradient shade(lens.center() - QPointF(0, lens.height() * 0.15), lens.width() * 0.6);
        shade.setColorAt(0, lamp.lighter(lit ? 140 : 115));
        shade.setColorAt(1, lamp.darker(lit ? 110 : 130));
        p.setBrush(shade);
    }
    p.drawRoundedRect(lens, lensCorner, lensCorner);

    if (state == 2) {  // held down: the lens sinks under the bezel's shadow
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRect(QRectF(lens.left(), lens.top(), lens.width(), 1.0));
    }
    const int gloss = lit ? 115 : state == 2 ? 60 : 45;
    p.setBrush(QColor(255, 255, 255, gloss));
    const QRectF reflection(lens.left() + 1.5, lens.top() + 0.5, lens.width() - 3.0, lens.height() * 0.35);
    if (look.square) {
        p.drawRect(reflection);
    } else {
        p.drawEllipse(reflection);
    }
    return image;
}

QImage knobStrip(int style, qreal scale) {
    QImage image = blank(kFrames * kFramePitch - 1, kFrameSize, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < kFrames; ++frame) {
        p.save();
        p.setClipRect(frame * kFramePitch, 0, kFrameSize, kFrameSize);
        paintKnobFrame(p, QPointF(frame * kFramePitch + 25.0, 25.0), frame, style);
        p.restore();
    }
    return image;
}

QImage trackPiece(int w, int h, bool vertical, int cap, qreal scale) {
    QImage image = blank(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x08090A));
    if (cap == 0) {
        p.drawRect(QRectF(0, 0, w, h));
        p.setBrush(QColor(0x30343A));
        p.drawRect(vertical ? QRectF(w - 1, 0, 1, h) : QRectF(0, h - 1, w, 1));
    } else {
        p.drawEllipse(QRectF(0, 0, w, h));
        p.drawRect(vertical ? QRectF(0, cap < 0 ? h / 2.0 : 0, w, h / 2.0)
                            : QRectF(cap < 0 ? w / 2.0 : 0, 0, w / 2.0, h));
    }
    return image;
}

QImage thumb(bool vertical, qreal scale) {
    const int w = vertical ? 17 : 41;
    const int h = vertical ? 41 : 17;
    QImage image = blank(w, h, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, vertical ? w : 0, vertical ? 0 : h);
    shade.setColorAt(0, QColor(0xD8D8D8));
    shade.setColorAt(1, QColor(0x7A7A7A));
    p.setPen(QPen(QColor(0x202020), 1));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    p.setPen(QPen(QColor(0x202020), 1.5));
    if (vertical) {
        p.drawLine(QPointF(2, 20.5), QPointF(w - 2, 20.5));
    } else {
        p.drawLine(QPointF(20.5, 2), QPointF(20.5, h - 2));
    }
    return image;
}

}  // namespace Skin::Painters
