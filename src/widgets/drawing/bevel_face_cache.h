#pragma once
// The bevelled faces as their users paint them: each face is drawn once, line by line by
// bevel_faces.h, into a picture kept for its size, base colour, kind and the device's pixel ratio,
// and later faces of the same look are copied from it. A copy has exactly the pixels of the
// direct drawing, the shading's pixel beyond the right edge and the rows below a short cell
// included; where a copy could differ (a painter that scales, rotates, blends or moves by part of a
// pixel, a ratio that is not whole, a cell too small for its edges) the face is drawn directly.

#include <QPainter>
#include <QRect>

#include "widgets/drawing/bevel_faces.h"

namespace Widgets::BevelFaces {

// Which face: shaded rows 0 .. shadedTo (none when negative), then the edges.
struct Look {
    enum class Edges { Raised, Pressed };
    Edges edges = Edges::Raised;
    int shadedTo = kShadedRows;
    bool innerTop = true;  // a raised face's inner top highlight
};

// The raised face of `raised` (shading to lastRow and the edges with their inner top).
inline Look raisedLook(int lastRow = kShadedRows, bool innerTop = true) {
    return {Look::Edges::Raised, lastRow, innerTop};
}
// A pressed face, over the shading when `shaded`.
inline Look pressedLook(bool shaded) { return {Look::Edges::Pressed, shaded ? kShadedRows : -1, true}; }

// Paints the face of `look` on `cell`, from the kept pictures where that gives the same pixels.
void paint(QPainter& p, const QRect& cell, Base base, const Look& look);

// The same face drawn line by line, as the kept pictures are drawn.
void paintDirect(QPainter& p, const QRect& cell, Base base, const Look& look);

// The pictures kept now; at most kKeptFaces, the least recently used going first.
inline constexpr int kKeptFaces = 256;
int keptFaces();

}  // namespace Widgets::BevelFaces
