#pragma once
// Drawing steps the parameter control canvases share: their fonts and colours, skin pictures (whole
// or a part) at their natural size painted for the screen's scale, plain pictures and texts.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>

#include "widgets/paramcontrols/layer_control_model.h"

namespace ParamControls::PaintingTools {

QFont arial(int size, bool bold = false);
inline QColor colour(Rgb rgb) { return QColor(static_cast<QRgb>(rgb)); }

// The part (sx, sy, sw, sh) of a skin picture, in screen pixels, with its top-left corner at (x, y).
void drawSkinPart(QPainter& g, const char* name, int sx, int sy, int sw, int sh, double x, double y);
void drawSkin(QPainter& g, const char* name, double x, double y);
// A picture at its natural size with its top-left corner at (x, y); nothing for a null picture.
void drawPicture(QPainter& g, const QImage& picture, double x, double y);
// A text whose baseline starts at (x, baseline).
void drawText(QPainter& g, const std::string& text, double x, double baseline);

}  // namespace ParamControls::PaintingTools
