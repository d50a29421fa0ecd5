#pragma once
// Drawing steps the parameter control canvases and the row of effect controls share: their fonts and
// colours, skin pictures (whole or a part) at their natural size painted for the screen's scale, plain
// pictures and texts, a knob's film-strip frame, and a vertical slider's track, handle and scale.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>

#include "widgets/paramcontrols/shared/layer_control_model.h"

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

// The value field's box: the bevelled value box of w x h with the pop-up arrow at its right end.
QImage valueBoxWithArrow(int w, int h);

// A value field's text starts kValueTextInset pixels into its box and ends as far from its right
// end, or before the pop-up arrow's room.
inline constexpr int kValueTextInset = 5;
inline constexpr int kValueArrowRoom = 15;
int valueTextRoom(int boxWidth, bool arrow);
// The value text in the painter's font, in a box whose left edge is at `boxLeft`.
void drawValueText(QPainter& g, const std::string& text, double boxLeft, double baseline);

// Frame `frame` of the film strip of knob type 0, 1 or 2 with its top-left corner at (x, y); nothing
// for another type.
void drawKnobFrame(QPainter& g, int knobType, int frame, double x, double y);

// A vertical slider whose track of `zone` pixels starts at (left, top): the track picture with the
// handle `thumbTop` pixels down (1 pixel to the right while held), and the scale to its right.
struct SliderV {
    int left = 0;
    int top = 0;
    int zone = 0;
    Rgb trackColour = 0;
    int downB = 0;
    double thumbTop = 0.0;
};
void drawSliderV(QPainter& g, const SliderV& slider);

// A horizontal slider whose track of `zone` pixels starts at (left, top): the track picture with the
// handle at `thumbLeft` (one pixel down while held).
struct SliderH {
    int left = 0;
    int top = 0;
    int zone = 0;
    Rgb trackColour = 0;
    int downB = 0;
    double thumbLeft = 0.0;
};
void drawSliderH(QPainter& g, const SliderH& slider);

}  // namespace ParamControls::PaintingTools
