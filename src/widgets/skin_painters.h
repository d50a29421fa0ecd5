#pragma once
// The painters of the skin's pictures, one per family. Each returns a new picture in
// QImage::Format_ARGB32_Premultiplied, transparent where it has no artwork.

#include <QImage>
#include <QString>

namespace Skin::Painters {

QImage led(int state);                 // 0 off, 1 on, 2 pressed
QImage knobStrip(int style);           // 0 ribbed, 1 plain, 2 pan (centre mark)
QImage panelTile(int size);            // panel texture that repeats every `size` pixels
QImage labelTile();
QImage trackPiece(int w, int h, bool vertical, int cap);  // cap: -1 start, 0 piece, 1 end
QImage thumb(bool vertical);
QImage drawbar(const QColor& handle, const QColor& ink);
QImage buttonFace(const QString& word, bool pressed);
QImage smallArrow();

}  // namespace Skin::Painters
