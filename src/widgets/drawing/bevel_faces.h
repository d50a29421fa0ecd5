#pragma once
// The bevelled button face that the push button, the grid's button cells and the channel and layer
// buttons share: shaded rows from a base colour, then edges that make it look raised or pressed.
// "base + k" is the base colour with k added to each component; components outside 0..255 are held
// to that range. Every line is one pixel wide and includes both end points.

#include <QPainter>
#include <QRect>

namespace Widgets::BevelFaces {

struct Base {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Rows 0 .. lastRow of the cell are shaded from base + 32 down by 3 a row; each row reaches one
// pixel beyond the cell's right edge. The shading stops at lastRow whatever the cell's height.
inline constexpr int kShadedRows = 20;
void shade(QPainter& p, const QRect& cell, Base base, int lastRow = kShadedRows);

// The edges of a raised face: dark inner foot and right side, a #272727 outer frame on the foot,
// right and left, a light inner left side (and inner top, when `innerTop`) and a lighter top edge.
void raisedEdges(QPainter& p, const QRect& cell, Base base, bool innerTop = true);

// A pressed face: filled flat with base + 12 inside a light foot and right edge and a dark left
// and top edge. The four corner pixels are left as they were.
void pressed(QPainter& p, const QRect& cell, Base base);

// The whole raised face: the shading, then the raised edges.
void raised(QPainter& p, const QRect& cell, Base base, int lastRow = kShadedRows);

}  // namespace Widgets::BevelFaces
