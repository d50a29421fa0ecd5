/*
 * Draws straight lines and single pixels as filled rectangles, and uses a pen only for slanted
 * lines.
 */
#include "widgets/drawing/pixel_drawing.h"

#include <algorithm>

namespace Widgets::PixelDrawing {

void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour) {
    if (x1 == x2 || y1 == y2) {
        // QRect includes both corner points, so x 2 to 5 fills four pixels; min and max allow the
        // ends in either order.
        p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                   colour);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 1));
    p.drawLine(QPoint(x1, y1), QPoint(x2, y2));
    p.restore();
}

void pixel(QPainter& p, int x, int y, const QColor& colour) {
    p.fillRect(QRect(x, y, 1, 1), colour);
}

void clearPixel(QPainter& p, int x, int y) {
    p.save();
    // Under the default mode a transparent fill would leave the pixel unchanged.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(QRect(x, y, 1, 1), Qt::transparent);
    p.restore();
}

QColor rgb(int red, int green, int blue) {
    return QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

}  // namespace Widgets::PixelDrawing
