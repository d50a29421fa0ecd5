// Mouse, wheel and key editing of a parameter control: the press hit-tests the control's layout,
// drags turn pointer movement into values by control type, the release toggles, cycles or opens the
// value picker, and the wheel and arrow keys step the value. An edit starts from the range of the
// key the control shows, taken from the parameter store (followStoreRange); a drag past an end gives
// that end and a step stops there. The value goes to the page handler of the domain unchecked: the
// store's set is its one range check.

#include "model/objects/edit_state.h"
#include "model/parameters/layer_parameter_description.h"
#include "model/parameters/program_common_description.h"
#include "params/control/control_arithmetic.h"
#include "params/control/control_face_look.h"
#include "params/control/control_model.h"
#include "params/control/control_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_control_domain_row.h"
#include "params/control/parameter_domains.h"
#include "params/control/program_page_controls.h"

using namespace ParameterDomains;
namespace CA = ControlArithmetic;

namespace {

using ControlFaceLook::kKnobLabelTop;
constexpr int kLabelStripHeight = 14;  // the value label at the foot of a vertical slider or drawbar
constexpr int kNoPress = 10000;        // drag-field press position once the pointer has moved
constexpr int kMaxLabelSearch = 2561;

bool knobIsCircular() { return editState().Pref_Control[2] != 0; }

// Layer parameters whose value lists hold unnamed entries (control sources, FUN inputs and FUN
// operators), and the same within a DSP block.
bool layerListHasGaps(int index) {
    const layer_parameters::LayerParameter* row = layer_parameters::find(index);
    return row != nullptr && layer_parameters::stepsOverUnnamedValues(*row);
}

bool blockListHasGaps(int number) { return number == 4 || number == 6 || number == 9; }

}  // namespace

int StSVirPRGCont::labWidth() const {
    if (pendingBevel_) return std::max(pendingBevel_->w, 0);
    return LabP ? LabP->width() : 0;
}
int StSVirPRGCont::labHeight() const {
    if (pendingBevel_) return std::max(pendingBevel_->h, 0);
    return LabP ? LabP->height() : 0;
}

bool StSVirPRGCont::insideLed(int x, int y) const {
    return x >= KnLeft && x <= KnLeft + 19 && y >= KnTop && y <= KnTop + 12;
}

// A control without a store key holds the value to its own range, as it always has.
void StSVirPRGCont::report(int channel, int layer, int value) {
    mValue = storeRange(channel, layer) ? value : CA::clampToRange(value, Min, Max);
    CEXE_ValueChanged(channel, layer, xIndex, mValue);
}

// A press that came with the focus and that the control takes (drags and the release follow) holds
// the announcement back until the release: speech hears the value the press and release leave.
bool StSVirPRGCont::EH_MouseDown(int channel, int layer, int x, int y, bool contextual) {
    if (contextual) {
        CEXE_RightClick(channel, layer, xIndex, mValue);
        return false;
    }
    const bool withFocus = inputCameWithFocus();
    const bool taken = press(channel, layer, x, y);
    if (withFocus && taken) holdAnnouncement();
    return taken;
}

bool StSVirPRGCont::press(int channel, int layer, int x, int y) {
    followStoreRange(channel, layer);  // the drag and the release that follow work in it
    x -= Left;
    y -= Top;
    Cur_X = x;
    Cur_Y = y;
    switch (CntType) {
        case kValueBox:
            if (Align == 0 && y >= 14) {
                CEXE_Show_Menu(channel, layer, xIndex, mValue, -x, labHeight() + 14 - y);
            } else if (Align == 1 && x >= width - labWidth()) {
                CEXE_Show_Menu(channel, layer, xIndex, mValue, width - labWidth() - x, labHeight() - y);
            }
            return false;
        case kLed:
            if (!insideLed(x, y)) return false;
            image().drawNamed("iLedR_2", KnLeft, KnTop);
            return true;
        case kSliderH:
            if (x > CapLeft && x < CapLeft + labWidth()) {
                DragON = false;
                return true;
            }
            DragON = true;
            if (x < KnLeft || y < KnTop) return false;
            PaintSlidH();
            DownB = 1;
            return true;
        case kKnob:
            if (x < KnLeft || x > KnLeft + 50) return false;
            if (!knobIsCircular()) {
                BackValue = mValue;
                sValue = y;
            }
            return true;
        case kSliderV:
        case kDrawbar:
            if (y < KnTop) return false;
            if (y <= KnTop + SliderZone) {
                if (CntType == kSliderV) {
                    PaintSlidV();
                } else {
                    PaintDrawBar();
                }
                DownB = 1;
            }
            return true;
        case kDragField: {
            const bool alongField = x >= KnLeft && x <= KnLeft + labWidth();
            const bool inside = alongField && ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft));
            if (!inside) return false;
            BackValue = mValue;
            KnobIndex = x;
            return true;
        }
        case kPictureButton: PicDn(); return true;
        default: return false;
    }
}

void StSVirPRGCont::EH_MouseDrag(int channel, int layer, int x, int y) {
    x -= Left;
    y -= Top;
    switch (CntType) {
        case kKnob: dragKnob(channel, layer, x, y); break;
        case kSliderH:
            if (DragON) {
                const int v = CA::clampToRange(GetValueH(x - KnLeft), Min, Max);
                if (v != nValue) report(channel, layer, v);
            }
            break;
        case kSliderV:
        case kDrawbar:
            if (Cur_Y <= Height - kLabelStripHeight) {
                const int v = CA::clampToRange(GetValueV(y - KnTop), Min, Max);
                if (v != nValue) report(channel, layer, v);
            }
            break;
        case kDragField: {
            if (x == Cur_X && y == Cur_Y) break;
            Cur_X = kNoPress;
            Cur_Y = kNoPress;
            const int v = CA::clampToRange(BackValue + (x - KnobIndex), Min, Max);
            if (v != nValue) report(channel, layer, v);
            break;
        }
        default: break;
    }
}

void StSVirPRGCont::dragKnob(int channel, int layer, int x, int y) {
    if (Cur_Y >= kKnobLabelTop) return;  // the press was on the value label
    if (knobIsCircular()) {
        const int v = CA::clampToRange(Min + GetValueK(x, y), Min, Max);
        if (v == nValue) return;
        // No jump across the dead zone at the bottom from one end of the range to the other.
        const double middle = (static_cast<double>(Max) + Min) / 2.0;
        if ((nValue == Max && v < middle) || (nValue == Min && v > middle)) return;
        report(channel, layer, v);
        return;
    }
    const int v = CA::clampToRange(CA::verticalKnobValue(BackValue, x - Cur_X, y - Cur_Y, Max), Min, Max);
    if (v == nValue || v == mValue) return;
    report(channel, layer, v);
}

void StSVirPRGCont::EH_MouseUp(int channel, int layer, int x, int y) {
    x -= Left;
    y -= Top;
    DownB = 0;
    const bool insideControl = x > 0 && x < width && y < Height;
    switch (CntType) {
        case kKnob:
            if (Cur_Y >= kKnobLabelTop && y >= kKnobLabelTop && y < kKnobLabelTop + 12 && x > 0 && x < width) {
                CEXE_PopCnt(channel, layer, xIndex, mValue);
            }
            break;
        case kDragField:
            if (x == Cur_X && y == Cur_Y) {
                CEXE_PopCnt(channel, layer, xIndex, mValue);
            } else {
                CEXE_MouseUp(channel, layer, xIndex, mValue);
            }
            break;
        case kLed:
            if (insideLed(x, y)) {
                report(channel, layer, mValue == Min ? Max : Min);
            } else {
                PaintLed();
            }
            break;
        case kSliderH:
            if (Cur_X > CapLeft && x < CapLeft + labWidth() && y > 0 && y < Height && !DragON) {
                CEXE_PopCnt(channel, layer, xIndex, mValue);
            }
            PaintSlidH();
            break;
        case kSliderV:
        case kDrawbar:
            if (Cur_Y > Height - kLabelStripHeight && insideControl) CEXE_PopCnt(channel, layer, xIndex, mValue);
            if (CntType == kSliderV) {
                PaintSlidV();
            } else {
                PaintDrawBar();
            }
            break;
        case kPictureButton: releasePictureButton(channel, layer, x, y); break;
        default: break;
    }
    if (pressHoldsAnnouncement_) announceAfterInput(channel, layer);
}

void StSVirPRGCont::releasePictureButton(int channel, int layer, int x, int y) {
    if (x < 0 || x > width || y < 0 || y > Height) {
        PicUp();
        return;
    }
    int v = mValue;
    if (Max == 2) {
        if (v >= 0 && v <= 2) v = (v + 1) % 3;
    } else {
        v = v == 0 ? 1 : 0;
    }
    report(channel, layer, v);
}

void StSVirPRGCont::EH_MouseMove(int /*channel*/, int /*layer*/, int /*x*/, int /*y*/) {
    if (!Visible) return;
    makeActive(this);
}

bool StSVirPRGCont::EH_MouseWheel(int channel, int layer, int /*x*/, int /*y*/, int delta) {
    const bool withFocus = inputCameWithFocus();
    const int step = editState().Pref_Control[0];
    if (delta < 0) Increment(channel, layer, -step);
    if (delta > 0) Increment(channel, layer, step);
    if (withFocus) announceAfterInput(channel, layer);
    return false;
}

bool StSVirPRGCont::EH_KeyDown(int channel, int layer, int keyCode) {
    if (!controlState().ACT_READY) return true;
    const bool withFocus = inputCameWithFocus();
    switch (keyCode) {
        case kKeyEnter:
        case kKeyReturn: CEXE_PopCnt(channel, layer, xIndex, mValue); return true;
        case kKeyLeft:
        case kKeyDown: Increment(channel, layer, -1); break;
        case kKeyRight:
        case kKeyUp: Increment(channel, layer, 1); break;
        default: return true;
    }
    if (withFocus) announceAfterInput(channel, layer);
    return true;
}

// Whether stepping this control skips values that have no name in its value list.
bool StSVirPRGCont::skipsUnnamedValues() const {
    if (DomainType == kLayer) {
        if (Domain == 0) return layerListHasGaps(xIndex);
        if (Domain == 5) return blockListHasGaps(xIndex - 100 * MixP - 400);
        return false;
    }
    // The program-common modulation source selectors share the gaps of the layer control sources.
    return DomainType == kProgramCommon && Domain == 1 &&
           (xIndex == program_common_parameters::kAux1Mod || xIndex == program_common_parameters::kAux2Mod);
}

void StSVirPRGCont::Increment(int channel, int layer, int step) {
    followStoreRange(channel, layer);
    const std::optional<std::int64_t> next = ControlModel::stepped(mValue, step, Min, Max);
    if (!next) return;
    const int v = static_cast<int>(*next);
    const int before = mValue;
    mValue = v;
    const DomainRow& row = rowOf(DomainType);
    if (!row.reportsSteps) return;  // info-page entries keep the value without a report
    if (row.layerStepGuard && (CntType == -1 || (Domain == 0 && xIndex == layer_parameters::kAlgId))) return;
    if (skipsUnnamedValues() && FindLabel(v).empty()) {
        if (!FindNext(channel, layer, v, step)) mValue = before;
        return;
    }
    CEXE_ValueChanged(channel, layer, xIndex, v);
}

std::string StSVirPRGCont::FindLabel(int value) const {
    const ValueFormatters& f = formatters();
    const int channel = editState().CUR_CHANNEL;
    switch (Domain) {
        case 0: return f.Let_Layer_Label(channel, editState().CUR_LAYER, xIndex, value);
        case 5: return f.Let_AlgMod_Label(MixP, xIndex - 100 * MixP - 400, value);
        case -1: return std::to_string(value);
        default:
            if (DomainType == kProgramCommon) return f.Let_PrgCommon_Label(channel, xIndex, value);
            return {};
    }
}

bool StSVirPRGCont::FindNext(int channel, int layer, int start, int step) {
    if (step == 0) return false;
    followStoreRange(channel, layer);
    long long candidate = start;
    for (int tries = 0; tries < kMaxLabelSearch; ++tries) {
        candidate += step;
        if (!ControlModel::accepts(candidate, Min, Max)) return false;
        const int v = static_cast<int>(candidate);
        if (!FindLabel(v).empty()) {
            mValue = v;
            CEXE_ValueChanged(channel, layer, xIndex, v);
            return true;
        }
    }
    return false;
}

int StSVirPRGCont::GetValueH(int p) const { return CA::sliderValueH(p, Min, Range); }
int StSVirPRGCont::GetValueV(int p) const { return CA::sliderValueV(p, Max, Range); }

// At the very centre of the knob the pointer has no direction: the value stays where it is.
int StSVirPRGCont::GetValueK(int x, int y) const {
    const int c = width / 2;
    const auto angle = CA::knobAngle(x, y, c);
    if (!angle) return mValue - Min;
    return CA::knobAngleOffset(*angle, static_cast<float>(static_cast<double>(Max) - Min));
}
