// Set-up of a layer parameter control by type, and the geometry its painting and its drags share:
// knob frames and angles, slider travel and the value under the pointer. Every division goes
// through the guarded arithmetic of the parameter controls, so an empty range or a track too short
// for travel gives frame 0 and a thumb at the start of its travel.

#include "params/control/control_arithmetic.h"
#include "params/control/control_model.h"
#include "widgets/paramcontrols/shared/control_layout_constants.h"
#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace CA = ControlArithmetic;

namespace ParamControls {

void LayerControlModel::Init(bool onMac) {
    LayParCntColor = kValueTextColor;
    LayParLabColor = kValueFieldTextColor;
    LayParCaptionColor = kCaptionColor;
    LayParCntFontSize = onMac ? 10 : 11;
    nValue = kNoConfirmedValue;
    if (look_.family == Family::Generic) {
        initGeneric();
        return;
    }
    const int width = controlWidth();
    switch (CntType) {
        case kValueField:
            DrawBevel(ValueLabWidth, kValueFieldBoxHeight);
            LabP.kind = LabPicture::BevelWithArrow;
            break;
        case kLed: {
            SetMinMax(Min, Max);
            const int w = ledSize().w;
            if (Align == 0) {
                KnTop = 15;
                KnLeft = CA::truncToInt((width + w) / 2.0 - w / 2.0);
            } else if (Align == 1) {
                KnTop = 4;
                KnLeft = width - w;
            }
            break;
        }
        case kKnob:
            SetMinMax(Min, Max);
            if (HasBevel) DrawBevel(ValueLabWidth, kSmallBoxHeight);
            KnLeft = (width - CA::kKnobFrameSize) / 2;
            break;
        case kDragField:
            if (HasBevel) {
                DrawBevel(ValueLabWidth, kSmallBoxHeight);
            } else {
                LabP = {LabPicture::Black, ValueLabWidth, kSmallBoxHeight};
            }
            KnLeft = 0;
            if (Align == 0) {
                KnLeft = (width - ValueLabWidth) / 2;
                KnTop = look_.dragFieldTop;
            } else if (Align == 1) {
                KnLeft = width - ValueLabWidth;
                KnTop = 0;
            }
            break;
        default: break;
    }
}

void LayerControlModel::SetMinMax(int min, int max) {
    const ControlModel::Geometry geometry{controlWidth(), controlHeight(), KnTop, SliderSize, ValueLabWidth};
    ControlModel::setScale({Min, Max, Range, Offset, SliderZone},
                           ControlModel::scaleOf(ControlModel::shapeOf(CntType), min, max, geometry));
}

void LayerControlModel::DrawBevel(int w, int h) {
    LabP = {LabPicture::Bevel, w, h};
}

int LayerControlModel::knobFrame() const {
    return CA::knobFrame(mValue, Min, Range);
}

std::optional<int> LayerControlModel::ledCell() const {
    if (mValue < 0 || mValue > 2) return std::nullopt;
    return mValue;
}

double LayerControlModel::thumbTopV() const {
    return CA::thumbOffsetV(mValue, Min, Max, Range) + 1 + DownB;
}

double LayerControlModel::thumbLeftH() const {
    return CA::thumbOffsetH(mValue, Min, Max, Range) + 1 + DownB;
}

int LayerControlModel::valueTextLeft(int bytes) const {
    return Offset + CA::truncToInt((ValueLabWidth - 6.0 * bytes) / 2.0);
}

int LayerControlModel::GetValueV(int p) const {
    return CA::sliderValueV(p, Max, Range);
}

int LayerControlModel::GetValueH(int p) const {
    return CA::sliderValueH(p, Min, Range);
}

int LayerControlModel::GetValueK(int x, int y) const {
    const int c = controlWidth() / 2;
    const auto angle = CA::knobAngle(x, y, c);
    if (!angle) return 0;  // the centre has no direction
    return CA::knobAngleOffset(*angle, Range);
}

}  // namespace ParamControls
