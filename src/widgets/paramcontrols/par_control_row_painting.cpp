// Painting of a row of effect parameter controls into its off-screen picture: the background, every
// control in its strip (caption, effect caption, knob, slider, LED, value box and text), and the
// grooves between the strips. The knob frames and slider tracks are the parameter controls' own.

#include <QPainter>

#include <cstddef>
#include <optional>

#include "params/control/control_face_look.h"
#include "widgets/paramcontrols/par_control_row.h"
#include "widgets/paramcontrols/shared/control_painting_tools.h"
#include "widgets/skin/widget_state.h"
#include "widgets/window_colours.h"

namespace ParamControls {

namespace {

using namespace PaintingTools;
// The colours carry no alpha byte: QColor built from a QRgb ignores alpha, so 0x646464 paints as
// opaque grey.
constexpr QRgb kGrooveLight = 0x646464;
constexpr QRgb kGrooveDark = 0x000000;
constexpr QRgb kEdge = 0x5B5B5B;
using ControlFaceLook::kCaptionFontSize;
constexpr int kEffectNameSize = 9;
using ControlFaceLook::kLedLeft;

void verticalLine(QPainter& g, QRgb rgb, int x, int h) {
    g.fillRect(x, 0, 1, h, QColor(rgb));
}

}  // namespace

// Strips go first and grooves after them, because each strip paints its own pictures and could
// cover a line drawn earlier. The edge loop runs one index past the last strip to close its right
// side, and the frame lines come last, so they win where they cross a groove.
void ParControlRow::PaintBack(QPainter& g) {
    const int w = width();
    const int h = height();
    g.fillRect(0, 0, w, h, QColor(WindowColours::kPanelBackground));
    g.setFont(arial(kCaptionFontSize));
    const int last = lastIndex();
    for (int i = 0; i <= last; ++i) Repaint(g, i);
    for (int i = 0; i <= last; ++i) verticalLine(g, kGrooveDark, stripLeft(i) - 3, h);
    for (int i = 0; i <= last; ++i) verticalLine(g, kGrooveLight, stripLeft(i) - 4, h);
    for (int i = 1; i <= last + 1; ++i) verticalLine(g, kEdge, stripLeft(i) - 2, h);
    verticalLine(g, kEdge, 0, h);
    if (HasBottom) g.fillRect(0, h - 1, w, 1, QColor(kEdge));
    if (HadTop) g.fillRect(0, 0, w, 1, QColor(kEdge));
}

// Index i must be a valid cell, as ValueLabel and FXVal are read here without a test; PaintBack
// keeps to 0..lastIndex(). The stored texts are handed back to setters that store them again,
// which leaves them unchanged.
void ParControlRow::Repaint(QPainter& g, int i) {
    SetCaption(g, i, Caption);
    // Records mValue, the value the pictures below are drawn from, not the confirmed nValue; the
    // two can differ during a drag.
    if (isControl(i)) drawnValues_[static_cast<std::size_t>(i)] = mValue[static_cast<std::size_t>(i)];
    const std::string& text = ValueLabel[static_cast<std::size_t>(i)];
    const int chain = FXVal[static_cast<std::size_t>(i)];
    switch (CntType) {
        case kValueField: ValueLab(g, i, text); break;
        case kLed: PaintLed(g, i); break;
        case kKnob:
            if (ifAux >= 1) SetFXCaption(g, i, chain);
            PaintKnob(g, i);
            ValueLab(g, i, text);
            break;
        case kSliderV:
            PaintSlidV(g, i);
            ValueLab(g, i, text);
            break;
        case kDragField: ValueLab(g, i, text); break;
        case kEffectCaption:
            if (ifAux >= 1) SetFXCaption(g, i, chain);
            break;
        default: break;
    }
}

std::optional<int> ParControlRow::drawnValueOf(int i) const {
    return isControl(i) ? drawnValues_[static_cast<std::size_t>(i)] : std::nullopt;
}

// One Caption serves the whole row, so a new text shows in the other strips at their next repaint.
// It is kept even when captionAt finds no place to draw it.
void ParControlRow::SetCaption(QPainter& g, int i, const std::string& text) {
    Caption = text;
    const auto at = captionAt(i);
    if (!at) return;
    g.setFont(arial(kCaptionFontSize));
    g.setPen(colour(LayParCaptionColor));
    drawText(g, Caption, at->x, at->y);
}

void ParControlRow::SetFXCaption(QPainter& g, int i, int id) {
    if (!isControl(i)) return;
    FXVal[static_cast<std::size_t>(i)] = id;
    // The plate takes the target's pixel ratio to stay sharp: at ratio 2 it has twice the pixels
    // each way but covers the same logical size.
    const qreal scale = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    QImage plate(QSize(kFxCaptionWidth, kFxCaptionHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    plate.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, so it is cleared before the skin and name are drawn.
    plate.fill(Qt::transparent);
    {
        // The inner block ends this painter before the plate is drawn as an image.
        QPainter p(&plate);
        QFont font = p.font();
        font.setPixelSize(kEffectNameSize);
        p.setFont(font);
        p.setPen(Qt::black);
        drawSkin(p, "MixChanFX", 0, 0);
        drawText(p, effectChainName(id), 3, 9);
    }
    g.drawImage(QPointF(stripLeft(i), kFxCaptionTop), plate);
}

void ParControlRow::ValueLab(QPainter& g, int i, const std::string& text) {
    if (!isControl(i)) return;
    // Stored before the position test, so a later Repaint has the text even if this kind has no
    // value box.
    ValueLabel[static_cast<std::size_t>(i)] = text;
    const auto box = valueBoxAt(i);
    const auto at = valueTextAt(i, static_cast<int>(text.size()));
    if (!box || !at) return;
    if (CntType == kValueField) {
        g.setFont(arial(kCaptionFontSize));
        g.setPen(colour(LayParLabColor));
    } else {
        g.setFont(arial(LayParCntFontSize));
        g.setPen(colour(LayParCntColor));
    }
    drawPicture(g, labPicture(), box->x, box->y);
    drawText(g, text, at->x, at->y);
}

void ParControlRow::PaintKnob(QPainter& g, int i) {
    // KnobIndex is shared: here it is the knob's frame, while a drag field keeps the x of its
    // press in it. A row has one CntType, so the two uses do not meet.
    KnobIndex = knobFrame(i);
    const Point at = knobAt(i);
    drawKnobFrame(g, KnobType, KnobIndex, at.x, at.y);
}

void ParControlRow::PaintSlidV(QPainter& g, int i) {
    drawSliderV(g, {stripLeft(i) + KnLeft, KnTop, SliderZone, SliderColor, DownB, thumbTopV(i)});
}

void ParControlRow::PaintLed(QPainter& g, int i) {
    const auto cell = ledCell(i);
    if (!cell) return;  // the LED set holds no picture for that value
    Visual_Par_Module::EnsureLEDs();
    // Uses the same kLedLeft and KnTop as onLed, so the picture and its press area must move
    // together.
    drawPicture(g, widgetState().LedRd[static_cast<std::size_t>(*cell)], stripLeft(i) + kLedLeft, KnTop);
}

}  // namespace ParamControls
