// Painting of a layer parameter control by type: the caption, the value box and its text, the LED,
// the knob's film-strip frame, and the slider tracks with their thumbs (and the vertical slider's
// scale). Skin pictures are drawn at their natural size, painted for the screen's scale.

#include <QFont>
#include <QPainter>

#include "params/control/control_face_look.h"
#include "widgets/paramcontrols/layer_control_canvas.h"
#include "widgets/paramcontrols/shared/control_painting_tools.h"
#include "widgets/skin/skin.h"
#include "widgets/skin/widget_state.h"

namespace ParamControls {

using namespace PaintingTools;

namespace {

using ControlFaceLook::kCaptionFontSize;
// There is no alpha byte here; a QColor built from a QRgb ignores alpha and is opaque.
constexpr QRgb kLayoutTwoTextColor = 0xFFFF00;
using ControlFaceLook::kKnobTop;
using ControlFaceLook::kKnobBoxTop;
using ControlFaceLook::kKnobTextBaseline;

}  // namespace

void LayerControlCanvas::Repaint(QPainter& g) const {
    if (look().family == Family::Generic) {
        repaintGeneric(g);
        return;
    }
    // A type outside this span draws nothing, not even a caption.
    if (CntType < kValueField || CntType > kDragField) return;
    if (look().drawsCaption && HasCaption && (CntType == kValueField || CntType == kLed) && (Align == 0 || Align == 1)) {
        g.setFont(arial(kCaptionFontSize));
        g.setPen(colour(LayParCaptionColor));
        if (Align == 0) drawText(g, caption, CapLeft, 8);
        if (Align == 1) drawText(g, caption, 0, 13);
    }
    const QImage lab = labPicture();
    const int w = width();
    // Bytes, not characters: the centring allows 6 pixels for each, so a character of several
    // UTF-8 bytes shifts the text further left.
    const int bytes = static_cast<int>(ValueLabel.size());
    switch (CntType) {
        // The box must stay where pressValueField accepts presses: from valueFieldTop down for
        // Align 0, against the right edge for Align 1. An Align other than 0, 1 or 2 draws neither
        // box nor text.
        case kValueField: {
            int x0 = 0;
            int top = 0;
            g.setFont(valueTextFont(Align == 2));
            g.setPen(Align == 2 ? QColor(kLayoutTwoTextColor) : colour(LayParLabColor));
            if (Align == 0) {
                x0 = (w - LabP.w) / 2;
                top = look().valueFieldTop;
            } else if (Align == 1) {
                x0 = w - LabP.w;
            } else if (Align == 2) {
                x0 = (w - LabP.w) / 2;
            } else {
                break;
            }
            drawPicture(g, lab, x0, top);
            drawValueText(g, ValueLabel, x0, top + 13);
            break;
        }
        case kLed: paintLed(g); break;
        case kKnob:
            paintKnob(g);
            if (HasBevel) drawPicture(g, lab, (w - LabP.w) / 2, kKnobBoxTop);
            g.setFont(arial(LayParCntFontSize));
            g.setPen(colour(LayParCntColor));
            drawText(g, ValueLabel, valueTextLeft(bytes), kKnobTextBaseline);
            break;
        case kSliderV: paintSliderV(g); break;
        case kSliderH: paintSliderH(g); break;
        case kDragField:
            drawPicture(g, lab, KnLeft, KnTop + 2);
            g.setFont(arial(LayParCntFontSize));
            g.setPen(colour(LayParCntColor));
            // With ValueLabWidth 40, a 3-byte text starts (40 - 18) / 2 = 11 pixels into the box;
            // an 8-byte text gives -4 and starts left of it.
            drawText(g, ValueLabel, KnLeft + (ValueLabWidth - 6 * bytes) / 2, KnTop + 13);
            break;
        default: break;
    }
}

void LayerControlCanvas::paintLed(QPainter& g) const {
    // The LED pictures must be ensured before LedRd is read. ledCell gives a cell for values 0 to
    // 2 only; at 3, for example, no picture is drawn.
    Visual_Par_Module::EnsureLEDs();
    if (const auto cell = ledCell()) drawPicture(g, widgetState().LedRd[static_cast<std::size_t>(*cell)], KnLeft, KnTop);
}

void LayerControlCanvas::paintKnob(QPainter& g) const {
    drawKnobFrame(g, KnobType, knobFrame(), KnLeft, kKnobTop);
}

void LayerControlCanvas::paintSliderV(QPainter& g) const {
    // thumbTopV already includes DownB, so the position passed is one pixel further on while DownB
    // is 1. MouseUp clears DownB before it repaints, which takes that pixel back.
    drawSliderV(g, {KnLeft, KnTop, SliderZone, SliderColor, DownB, thumbTopV()});
}

void LayerControlCanvas::paintSliderH(QPainter& g) const {
    drawSliderH(g, {KnLeft, KnTop, SliderZone, SliderColor, DownB, thumbLeftH()});
}

}  // namespace ParamControls
