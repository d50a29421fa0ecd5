#pragma once
// The panel skin painted into a picture that a panel has just made at its own size: a textured
// middle tiled every 50 pixels, edge pieces along the borders and rounded corners (backed with the
// editor colour), or, for the effect rack, a 100-pixel tile with plain edge lines. Pieces are drawn
// at their natural size and clipped to the picture; nothing is cleared first. A null picture is left
// as it is.
//
// Sizes and places are in screen pixels: a picture with a device pixel ratio above 1 gets the skin's
// pieces painted for that scale.

#include <QImage>

namespace Graphics_Module {

// The full frame: middle, all four edges and all four corners.
void PunchSkin_PB(QImage& picture);
// The left part of a panel that continues on its right: no right edge and no right corners.
void PunchSkinPBL(QImage& picture);
// The right part of a panel that continues on its left: no left edge and no left corners.
void PunchSkinPBR(QImage& picture);
// The group frame: the same picture as PunchSkin_PB; the two integers have no effect.
void PunchGroupSkin(QImage& picture, int first, int second);
// The effect rack: 100-pixel tiles, dark inner lines, a black bottom row and right column and a
// light top row and left column.
void PunchFxcSkin(QImage& picture);

}  // namespace Graphics_Module
