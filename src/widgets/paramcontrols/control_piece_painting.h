#pragma once
// The pieces the drawn parameter controls paint, shared by the single controls and the row of effect
// controls: fonts and colours, skin pictures at their natural size (crisp at the screen's scale), a
// knob's film-strip frame, and a vertical slider's track, handle and scale.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <string>

#include "widgets/paramcontrols/layer_control_model.h"

namespace ControlPieces {

QFont arial(int size, bool bold = false);
inline QColor colour(ParamControls::Rgb rgb) { return QColor(static_cast<QRgb>(rgb)); }

// The part (sx, sy, sw, sh) of a skin picture, in screen pixels, with its top-left corner at (x, y).
void drawSkinPart(QPainter& g, const char* name, int sx, int sy, int sw, int sh, double x, double y);
// A whole skin picture with its top-left corner at (x, y).
void drawSkin(QPainter& g, const char* name, double x, double y);
// A picture at its natural size with its top-left corner at (x, y); nothing for a null picture.
void drawPicture(QPainter& g, const QImage& picture, double x, double y);
// A text with its baseline starting at (x, baseline).
void drawText(QPainter& g, const std::string& text, double x, double baseline);

// Frame `frame` of the film strip of knob type 0, 1 or 2 with its top-left corner at (x, y); nothing
// for another type.
void drawKnobFrame(QPainter& g, int knobType, int frame, double x, double y);

// A vertical slider whose track of `zone` pixels starts at (left, top): the track picture with the
// handle `thumbTop` pixels down (moved 1 pixel right while held), and the scale to its right.
struct SliderV {
    int left = 0;
    int top = 0;
    int zone = 0;
    ParamControls::Rgb trackColour = 0;
    int downB = 0;
    double thumbTop = 0.0;
};
void drawSliderV(QPainter& g, const SliderV& slider);

}  // namespace ControlPieces
