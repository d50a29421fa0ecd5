// Painting of a generic or setup parameter control: the caption over every kind, the kind's own part
// (LED, knob frame, slider track), then the value box with the value text. The value text is
// ValueLabel as it stands; a control that formats its value sets it before the paint.

#include <QPainter>

#include "params/control/control_arithmetic.h"
#include "params/control/control_face_look.h"
#include "widgets/paramcontrols/layer_control_canvas.h"
#include "widgets/paramcontrols/shared/control_painting_tools.h"
#include "widgets/skin/widget_state.h"

namespace CA = ControlArithmetic;

namespace ParamControls {

using namespace PaintingTools;

namespace {

using ControlFaceLook::kCaptionFontSize;
using ControlFaceLook::kKnobBoxTop;
using ControlFaceLook::kKnobTextBaseline;
constexpr int kFootBox = 14;  // the value box at a vertical slider's foot

}  // namespace

void LayerControlCanvas::repaintGeneric(QPainter& g) const {
    if (CntType < kValueField || CntType > kDragField) return;  // the silent kind draws nothing
    paintGenericCaption(g);
    switch (CntType) {
        case kLed: paintLed(g); break;
        case kKnob: paintKnob(g); break;
        case kSliderH: paintSliderH(g); break;
        case kSliderV: paintSliderV(g); break;
        default: break;
    }
    paintGenericValue(g, labPicture());
}

void LayerControlCanvas::paintGenericCaption(QPainter& g) const {
    g.setFont(arial(kCaptionFontSize));
    g.setPen(colour(LayParCaptionColor));
    const bool aligned = Align == 0 || Align == 1;
    switch (CntType) {
        case kKnob:
        case kSliderV: drawText(g, caption, CapLeft, 8); break;
        case kSliderH:
            if (Align == 0) drawText(g, caption, CapLeft + 5, 8);
            if (Align == 1) drawText(g, caption, 0, 13);
            break;
        default:
            if (!aligned) break;
            if (Align == 0) drawText(g, caption, CapLeft, 8);
            if (Align == 1) drawText(g, caption, 0, 13);
            break;
    }
}

void LayerControlCanvas::paintGenericValue(QPainter& g, const QImage& lab) const {
    const int w = width();
    const int h = height();
    const int v = ValueLabWidth;
    const double m = static_cast<double>(ValueLabel.size());
    const int centred = CA::truncToInt((v - 6 * m) / 2);  // the value text centred in its box
    if (CntType == kValueField) {
        const bool bold = look().boldFirstRows && Align == 1 && arrayIndex.value_or(0) < 2;
        g.setFont(valueTextFont(bold));
        g.setPen(colour(LayParLabColor));
        if (Align == 0) {
            drawPicture(g, lab, 0, 14);
            drawValueText(g, ValueLabel, 0, 27);
        } else if (Align == 1) {
            drawPicture(g, lab, w - LabP.w, 0);
            drawValueText(g, ValueLabel, w - LabP.w, 13);
        }
        return;
    }
    g.setFont(arial(LayParCntFontSize));
    g.setPen(colour(LayParCntColor));
    switch (CntType) {
        case kKnob:
            if (HasBevel) drawPicture(g, lab, (w - LabP.w) / 2, kKnobBoxTop);
            drawText(g, ValueLabel, Offset + centred, kKnobTextBaseline);
            break;
        case kSliderH:
            drawPicture(g, lab, CapLeft, KnTop + 2);
            drawText(g, ValueLabel, CA::truncToInt(CapLeft + (v - 6 * m) / 2), KnTop + 13);
            break;
        case kSliderV: {
            const auto& surfaces = widgetState().ContrLabSurf;
            if (HasBevel) {
                drawPicture(g, lab, (w - LabP.w) / 2, h - kFootBox);
            } else if (BackValue >= 0 && static_cast<std::size_t>(BackValue) < surfaces.size()) {
                drawPicture(g, surfaces[static_cast<std::size_t>(BackValue)], 0, h - kFootBox);
            }
            drawText(g, ValueLabel, Offset + centred, h - 3);
            break;
        }
        case kDragField:
            drawPicture(g, lab, KnLeft, KnTop + 2);
            drawText(g, ValueLabel, centred + KnLeft, KnTop + 13);
            break;
        default: break;  // the LED shows no text
    }
}

}  // namespace ParamControls
