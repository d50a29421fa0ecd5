#pragma once
// The faces of an effect-box button, 185 x 20 pixels: the rack picture nRack, a bevel of lines, the
// type caption in black at the left and the caption in white after it. Pressed, the bevel turns
// inwards and both texts move one pixel right and down.

#include <QString>

class QPainter;

namespace FXPresetNamesModule {

void FXP_PicUp(QPainter& g, const QString& caption, const QString& typeCaption);
void FXP_PicDn(QPainter& g, const QString& caption, const QString& typeCaption);

}  // namespace FXPresetNamesModule
