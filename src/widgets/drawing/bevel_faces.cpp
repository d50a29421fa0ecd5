#include "widgets/drawing/bevel_faces.h"

#include "widgets/drawing/pixel_drawing.h"

namespace Widgets::BevelFaces {
namespace {

using PixelDrawing::line;

QColor shifted(Base base, int k) {
    return PixelDrawing::rgb(base.red + k, base.green + k, base.blue + k);
}

const QColor kOuterFrame(0x27, 0x27, 0x27);

}  // namespace

void shade(QPainter& p, const QRect& cell, Base base, int lastRow) {
    const int x = cell.x();
    const int y = cell.y();
    for (int n = 0; n <= lastRow; ++n) line(p, x, y + n, x + cell.width(), y + n, shifted(base, 32 - 3 * n));
}

void raisedEdges(QPainter& p, const QRect& cell, Base base, bool innerTop) {
    const int x = cell.x();
    const int y = cell.y();
    const int r = x + cell.width();   // one beyond the right column
    const int b = y + cell.height();  // one below the foot row
    line(p, x, b - 2, r - 2, b - 2, shifted(base, -64));  // inner shadow, foot and right
    line(p, r - 2, y + 1, r - 2, b - 2, shifted(base, -64));
    line(p, x + 1, b - 1, r - 2, b - 1, kOuterFrame);  // outer frame, foot, right and left
    line(p, r - 1, y + 1, r - 1, b - 2, kOuterFrame);
    line(p, x, y + 1, x, b - 2, kOuterFrame);
    line(p, x + 1, y + 1, x + 1, b - 3, shifted(base, 64));  // inner highlight, left and top
    if (innerTop) line(p, x + 1, y + 1, r - 3, y + 1, shifted(base, 64));
    line(p, x + 1, y, r - 2, y, shifted(base, 96));  // outer top edge
}

void pressed(QPainter& p, const QRect& cell, Base base) {
    const int x = cell.x();
    const int y = cell.y();
    const int r = x + cell.width();
    const int b = y + cell.height();
    if (cell.width() > 2 && cell.height() > 2) p.fillRect(QRect(x + 1, y + 1, cell.width() - 2, cell.height() - 2), shifted(base, 12));
    line(p, x + 1, b - 1, r - 2, b - 1, shifted(base, 96));  // light foot and right edge
    line(p, r - 1, y + 1, r - 1, b - 2, shifted(base, 96));
    line(p, x, y + 1, x, b - 2, shifted(base, -96));  // dark left and top edge
    line(p, x + 1, y, r - 2, y, shifted(base, -96));
}

void raised(QPainter& p, const QRect& cell, Base base, int lastRow) {
    shade(p, cell, base, lastRow);
    raisedEdges(p, cell, base);
}

}  // namespace Widgets::BevelFaces
