#pragma once
// Pixel-exact drawing helpers for pictures that are specified pixel by pixel: lines that include both
// end points, single pixels and clearing to transparent. They fill whole pixels of the painter's
// coordinates, so a picture painted for a screen scale stays sharp at that scale.

#include <QColor>
#include <QPainter>

namespace Widgets::PixelDrawing {

// A line one pixel wide from (x1, y1) to (x2, y2), both end points included, clipped to the picture.
void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour);
void pixel(QPainter& p, int x, int y, const QColor& colour);
// Makes the pixel fully transparent.
void clearPixel(QPainter& p, int x, int y);
// An opaque colour whose components are brought into 0..255.
QColor rgb(int red, int green, int blue);

}  // namespace Widgets::PixelDrawing
