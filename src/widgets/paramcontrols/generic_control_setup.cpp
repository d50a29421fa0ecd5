// Set-up of a generic or setup parameter control by type. Unlike the layer controls, every kind
// places its caption (CapLeft), estimated from the caption's byte length: 5 pixels a byte over a
// knob or vertical slider, 5.5 elsewhere; and the sliders get a value box of their own.

#include "params/control/control_arithmetic.h"
#include "params/control/control_face_look.h"
#include "widgets/paramcontrols/shared/control_layout_constants.h"
#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace CA = ControlArithmetic;

namespace ParamControls {

namespace {

constexpr int kSliderVTop = 14;
using ControlFaceLook::kTrackThickness;

// trunc(w - 5.5 n) / 2, the caption centred over a value box.
int centredWide(int w, std::size_t bytes) {
    return CA::truncToInt(w - 5.5 * static_cast<double>(bytes)) / 2;
}

// (w - 5 n) / 2, the caption centred over a knob or a vertical slider.
int centredNarrow(int w, std::size_t bytes) {
    return CA::truncToInt((w - 5.0 * static_cast<double>(bytes)) / 2.0);
}

}  // namespace

void LayerControlModel::initGeneric() {
    const int width = controlWidth();
    const std::size_t n = caption.size();
    const auto smallBox = [&] {
        if (HasBevel) DrawBevel(ValueLabWidth, kSmallBoxHeight);
    };
    switch (CntType) {
        case kValueField:
            DrawBevel(ValueLabWidth, kValueFieldBoxHeight);
            LabP.kind = LabPicture::BevelWithArrow;
            CapLeft = centredWide(width, n);
            break;
        case kLed: {
            SetMinMax(Min, Max);
            const int lw = ledSize().w;
            if (Align == 0) {
                KnTop = 15;
                KnLeft = CA::truncToInt((width + lw) / 2.0 - lw / 2.0);
                CapLeft = CA::truncToInt((width + lw) / 2.0 - CA::truncToInt(5.5 * static_cast<double>(n)) / 2);
            } else if (Align == 1) {
                KnTop = 4;
                KnLeft = width - lw;
            }
            break;
        }
        case kSliderH:
            SetMinMax(Min, Max);
            if (HasBevel) {
                DrawBevel(ValueLabWidth, kSmallBoxHeight);
            } else {
                LabP = {LabPicture::Surface, ValueLabWidth, kSmallBoxHeight};
            }
            KnLeft = width - SliderSize;
            CapLeft = KnLeft - ValueLabWidth - 4;
            if (Align == 0) KnTop = 13;
            if (Align == 1) KnTop = 0;
            break;
        case kKnob:
            SetMinMax(Min, Max);
            smallBox();
            KnLeft = (width - CA::kKnobFrameSize) / 2;
            CapLeft = centredNarrow(width, n);
            break;
        case kSliderV:
            SetMinMax(Min, Max);
            KnTop = kSliderVTop;
            KnLeft = (width - kTrackThickness) / 2;
            SetMinMax(Min, Max);  // again, so that the track follows the new KnTop
            CapLeft = centredNarrow(width, n);
            smallBox();
            break;
        case kDragField:
            if (HasBevel) {
                DrawBevel(ValueLabWidth, kSmallBoxHeight);
            } else {
                LabP = {LabPicture::Black, ValueLabWidth, kSmallBoxHeight};
            }
            KnLeft = 0;
            CapLeft = centredWide(width, n);
            if (Align == 0) KnTop = 13;
            if (Align == 1) {
                KnLeft = width - ValueLabWidth;
                KnTop = 0;
            }
            break;
        case kSilent:
            if (look_.silentKind) CapLeft = centredWide(width, n);
            break;
        default: break;
    }
}

}  // namespace ParamControls
