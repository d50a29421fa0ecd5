/*
 * Paints control parts in logical pixels, whatever the resolution of the stored pictures. Knob
 * frames and slider pieces go through drawSkinPart, which fetches the picture for the painter's
 * device scale and converts the requested part into stored pixels. The sliders draw in a fixed
 * order, ground, track, end caps, then handle, since each covers what lies before it.
 */
#include "widgets/paramcontrols/shared/control_painting_tools.h"

#include "params/control/control_face_look.h"
#include "widgets/controls/value_box_bevel.h"
#include "widgets/skin/skin.h"

namespace ParamControls::PaintingTools {

namespace {

// A painter with no active device counts as scale 1.
qreal scaleOf(const QPainter& g) { return g.device() ? g.device()->devicePixelRatioF() : 1.0; }

using ControlFaceLook::kTickColor;
using ControlFaceLook::kCentreTickColor;
using ControlFaceLook::kTrackThickness;
// Side of the square cut from a strip; frames start kFramePitch apart, which is a separate value.
constexpr int kFrame = 50;
using ControlFaceLook::kFramePitch;

const char* knobStrip(int knobType) {
    switch (knobType) {
        case 0: return "Knob_Velmarin_Filmstrip";
        case 1: return "Knob_V_film";
        case 2: return "Knob_V_Pan_film";
        default: return nullptr;
    }
}

}  // namespace

QFont arial(int size, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

void drawSkinPart(QPainter& g, const char* name, int sx, int sy, int sw, int sh, double x, double y) {
    const QImage& picture = Skin::picture(name, scaleOf(g));
    const QSize natural = Skin::naturalSize(picture);
    if (picture.isNull() || natural.isEmpty()) return;
    // Stored pixels per logical pixel: a strip 200 pixels wide with natural width 100 gives 2, so
    // sx = 50 reads from pixel 100. The width's ratio serves both axes, and the test above keeps
    // the divisor from being zero.
    const qreal s = picture.width() / static_cast<qreal>(natural.width());
    g.drawImage(QRectF(x, y, sw, sh), picture, QRectF(sx * s, sy * s, sw * s, sh * s));
}

void drawSkin(QPainter& g, const char* name, double x, double y) {
    const QImage& picture = Skin::picture(name, scaleOf(g));
    const QSize natural = Skin::naturalSize(picture);
    drawSkinPart(g, name, 0, 0, natural.width(), natural.height(), x, y);
}

void drawPicture(QPainter& g, const QImage& picture, double x, double y) {
    if (picture.isNull()) return;
    g.drawImage(QRectF(QPointF(x, y), QSizeF(Skin::naturalSize(picture))), picture);
}

void drawText(QPainter& g, const std::string& text, double x, double baseline) {
    g.drawText(QPointF(x, baseline), QString::fromStdString(text));
}

// A box 50 wide leaves 50 - 5 - 5 = 40 pixels for text, or 50 - 5 - 15 = 30 with the arrow.
int valueTextRoom(int boxWidth, bool arrow) {
    return boxWidth - kValueTextInset - (arrow ? kValueArrowRoom : kValueTextInset);
}

void drawValueText(QPainter& g, const std::string& text, double boxLeft, double baseline) {
    drawText(g, text, boxLeft + kValueTextInset, baseline);
}

QImage valueBoxWithArrow(int w, int h) {
    QImage box = Widgets::valueBoxBevel(w, h);
    // A painter cannot begin on a null image, so the caller gets the null box back.
    if (box.isNull()) return box;
    QPainter p(&box);
    const QImage& arrow = Skin::picture("SmallArr");
    // In a box 50 wide the arrow starts at 36, just past the text, which ends by 35.
    p.drawImage(QRectF(QPointF(box.width() - kValueArrowRoom + 1, 5), QSizeF(Skin::naturalSize(arrow))), arrow);
    return box;
}

void drawKnobFrame(QPainter& g, int knobType, int frame, double x, double y) {
    if (const char* strip = knobStrip(knobType)) drawSkinPart(g, strip, frame * kFramePitch, 0, kFrame, kFrame, x, y);
}

void drawSliderH(QPainter& g, const SliderH& s) {
    const int z = s.zone;
    if (z <= 0) return;  // a track of no length has nothing to show
    g.save();
    g.translate(s.left, s.top);
    // The clip, set after the translation, trims any piece that would run past the track.
    g.setClipRect(0, 0, z, kTrackThickness);
    g.fillRect(0, 0, z, kTrackThickness, colour(s.trackColour));
    // For a zone of 100 the middle piece repeats at 20..80 and the right cap lands at 80; below 40
    // the loop draws nothing.
    for (int i = 20; i <= z - 20; ++i) drawSkin(g, "slidHP_C", i, 7);
    drawSkin(g, "slidHP_L", 15, 7);
    drawSkin(g, "slidHP_R", z - 20, 7);
    drawSkin(g, "slidHPX", s.thumbLeft, s.downB + 1);
    g.restore();
}

void drawSliderV(QPainter& g, const SliderV& s) {
    const int z = s.zone;
    if (z <= 0) return;  // a track of no length has nothing to show
    g.save();
    g.translate(s.left, s.top);
    g.setClipRect(0, 0, kTrackThickness, z);
    g.fillRect(0, 0, kTrackThickness, z, colour(s.trackColour));
    for (int i = 20; i <= z - 20; ++i) drawSkin(g, "slidVP_C", 7, i);
    drawSkin(g, "slidVP_T", 7, 15);
    drawSkin(g, "slidVP_B", 7, z - 20);
    drawSkin(g, "slidVPX", s.downB + 1, s.thumbTop);
    // Ends the clip and the translation before the scale is drawn, which is why the ticks add
    // s.left and s.top themselves.
    g.restore();
    const int y0 = s.top + 23;  // the thumb's middle, 20.5 pixels down, and 3 more
    // For a zone of 200 the step is 160 / 16 = 10, so with top 0 the ticks run from 23 (j = 0)
    // through 103 (j = 8) to 173 (j = 15).
    const auto step = static_cast<float>((z - 40) / 16.0);
    const auto tick = [&](int j, int length, QRgb rgb) {
        const double y = y0 + j * static_cast<double>(step);
        g.setPen(QColor(rgb));
        g.drawLine(QPointF(s.left + 19, y), QPointF(s.left + 19 + length, y));
    };
    // Longer ticks overdraw the short ones at 4, 8 and 12, so the order matters; the last pen
    // stays set on the painter.
    for (int j = 1; j <= 14; ++j) tick(j, 3, kTickColor);
    for (const int j : {0, 4, 12, 15}) tick(j, 6, kTickColor);
    tick(8, 6, kCentreTickColor);
}

}  // namespace ParamControls::PaintingTools
