/*
 * Paints a bevelled frame pixel by pixel into a transparent image and keeps the result in
 * widgetState() under its width and height. A request looks there first and draws only on a miss.
 * Inside the drawing, later strokes overwrite earlier ones, so shading, dark edge, light edge and
 * corners must stay in that order.
 */
#include "widgets/controls/value_box_bevel.h"

#include <QPainter>

#include "widgets/skin/skin.h"
#include "widgets/skin/widget_state.h"

namespace Widgets {

namespace {

// QColor ignores the alpha bits of a QRgb, so these six-digit values give opaque colours.
const QColor kDarkEdge(0x463E40);
const QColor kLightEdge(0x76676B);

QColor grey(int level) {
    return {level, level, level};
}

QImage drawBevel(int w, int h) {
    const qreal scale = Skin::screenScale();
    QImage image(QSize(w, h) * scale, QImage::Format_ARGB32_Premultiplied);  // as the control pictures
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        // The enclosing block ends the painter before setPixel changes the image below.
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const auto line = [&p](int x1, int y1, int x2, int y2, const QColor& colour) {
            p.setPen(QPen(colour, 1));
            p.drawLine(QLineF(x1, y1, x2, y2));
        };
        const auto pixel = [&p](int x, int y, const QColor& colour) { p.fillRect(QRect(x, y, 1, 1), colour); };

        // Rows 10 to 20 fall from grey 32, then rows 0 to 10 rise from grey 5: row 10 ends brightest.
        for (int row = 10; row <= 20; ++row) line(0, row, w, row, grey(32 - 3 * (row - 10)));
        // Both loops draw row 10 and the second wins: 5 + 3 * 10 = 35 replaces 32.
        for (int row = 0; row <= 10; ++row) line(0, row, w, row, grey(5 + 3 * row));
        line(0, 0, w, 0, kDarkEdge);
        line(0, 0, 0, h, kDarkEdge);
        pixel(1, 1, kDarkEdge);
        pixel(1, h - 2, kDarkEdge);
        line(0, h - 1, w, h - 1, kLightEdge);
        line(w - 1, 0, w - 1, h, kLightEdge);
        pixel(w - 2, h - 2, kLightEdge);
    }
    // The corners become fully transparent.
    const int n = image.width() / w;  // image pixels for each point
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(0, h - 1)}) {
        for (int dy = 0; dy < n; ++dy) {
            for (int dx = 0; dx < n; ++dx) {
                const QPoint at(corner.x() * n + dx, corner.y() * n + dy);
                if (image.valid(at)) image.setPixel(at, 0);
            }
        }
    }
    return image;
}

}  // namespace

QImage valueBoxBevel(int w, int h) {
    // A zero width would otherwise reach the division by w in drawBevel.
    if (w <= 0 || h <= 0) return {};
    auto& kept = widgetState().valueBoxBevels;
    const auto found = kept.find({w, h});
    if (found != kept.end()) return found->second;
    return kept.emplace(std::pair{w, h}, drawBevel(w, h)).first->second;
}

}  // namespace Widgets
