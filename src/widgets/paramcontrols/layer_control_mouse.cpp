// The pointer on a layer parameter control: the press hit-tests the element of the control type and
// says whether the control follows the drag, the drag turns the pointer into a value (knob by
// vertical movement or by angle, sliders by position, the drag field by pixels), and the release
// toggles the LED, asks for the value picker or reports the end of a drag. Drags clamp to Min..Max
// and report only values that differ from the one the host confirmed last.

#include "model/objects/edit_state.h"
#include "params/control/control_arithmetic.h"
#include "params/control/control_face_look.h"
#include "widgets/paramcontrols/shared/control_input_rules.h"
#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace CA = ControlArithmetic;

namespace ParamControls {

namespace {

using ControlFaceLook::kKnobLabelTop;
constexpr int kKnobLabelFoot = 76;
constexpr int kPickerStrip = 14;    // the strip at a vertical slider's foot that asks for the picker
constexpr int kMovedPress = 10000;  // the drag field's press point once the pointer has moved
constexpr int kLedHitWidth = 19;
constexpr int kLedHitHeight = 12;

using ControlFaceLook::KnobMode;
using ControlFaceLook::kCircularDrag;
using ControlFaceLook::kVerticalDrag;

}  // namespace

bool LayerControlModel::MouseDown(int x, int y, bool contextual) {
    if (contextual) {
        raiseRightClick();
        return false;
    }
    Cur_X = x;
    Cur_Y = y;
    switch (CntType) {
        case kValueField: return pressValueField(x, y);
        case kLed: return pressLed(x, y);
        case kSliderH:
            if (x < KnLeft || y < KnTop) return false;
            repaintNow();
            DownB = 1;
            return true;
        case kKnob:
            // The generic controls take a knob press anywhere across the control.
            if (look_.family == Family::Layer && !within(x, KnLeft, KnLeft + CA::kKnobFrameSize)) return false;
            if (knobMode() == kCircularDrag) return true;
            if (knobMode() != kVerticalDrag) return false;
            sValue = y;
            BackValue = mValue;
            return true;
        case kSliderV:
            if (y < KnTop) return false;
            if (y > KnTop + SliderZone) return true;  // below the track: the picker strip
            repaintNow();
            DownB = 1;
            return true;
        case kDragField: return pressDragField(x, y);
        default: return false;
    }
}

bool LayerControlModel::pressValueField(int x, int y) {
    if (Align == 0 && y < look_.valueFieldTop) return false;
    if (Align == 1 && x < controlWidth() - LabP.w) return false;
    raiseShowMenu();
    SetMenus();
    return false;
}

bool LayerControlModel::pressLed(int x, int y) {
    if (!look_.ledHitFromPicture) return within(x, KnLeft, KnLeft + kLedHitWidth) && within(y, KnTop, KnTop + kLedHitHeight);
    const Size led = ledSize();
    if (!within(x, KnLeft, KnLeft + led.w) || !within(y, KnTop, KnTop + led.h)) return false;
    if (look_.ledPressRepaints) repaintNow();
    return true;
}

bool LayerControlModel::pressDragField(int x, int y) {
    if (look_.family == Family::Layer && !within(x, KnLeft, KnLeft + LabP.w)) return false;
    const bool inside = (Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft);
    if (!inside) return false;
    BackValue = mValue;
    KnobIndex = x;
    return true;
}

void LayerControlModel::MouseDrag(int x, int y) {
    switch (CntType) {
        case kKnob:
            if (Cur_Y < kKnobLabelTop) dragKnob(x, y);
            break;
        case kSliderH: {
            // A track without travel (or an empty range) always gives Min, as its thumb sits there.
            const int v = Range == 0.0F ? Min : CA::clampToRange(GetValueH(x - KnLeft), Min, Max);
            if (v != nValue) report(v);
            break;
        }
        case kSliderV:
            if (Cur_Y <= controlHeight() - kPickerStrip) {
                const int v = Range == 0.0F ? Min : CA::clampToRange(GetValueV(y - KnTop), Min, Max);
                if (v != nValue) report(v);
            }
            break;
        case kDragField:
            if (x != Cur_X || y != Cur_Y) {
                Cur_X = kMovedPress;
                Cur_Y = kMovedPress;
                const int v = CA::clampToRange(CA::truncToInt(static_cast<double>(BackValue) + x - KnobIndex), Min, Max);
                if (v != nValue) report(v);
            }
            break;
        default: break;
    }
}

void LayerControlModel::dragKnob(int x, int y) {
    if (knobMode() == kCircularDrag) {
        const int v = CA::clampToRange(CA::truncToInt(static_cast<double>(GetValueK(x, y)) + Min), Min, Max);
        if (v == nValue) return;
        const double mid = (static_cast<double>(Max) + Min) / 2.0;
        // A jump from one end to the other across the dead zone at the bottom is not a turn.
        if ((nValue == Max && v < mid) || (nValue == Min && v > mid)) return;
        report(v);
    } else if (knobMode() == kVerticalDrag) {
        const int v = CA::clampToRange(CA::verticalKnobValue(BackValue, x - Cur_X, y - Cur_Y, Max), Min, Max);
        if (v != nValue && v != mValue) report(v);
    }
}

void LayerControlModel::MouseUp(int x, int y) {
    DownB = 0;
    const int width = controlWidth();
    switch (CntType) {
        case kKnob:
            if (Cur_Y >= kKnobLabelTop && y >= kKnobLabelTop && y < kKnobLabelFoot && x >= 1 && x < width) {
                raisePopCnt();
            }
            break;
        case kDragField:
            if (x == Cur_X && y == Cur_Y) {
                raisePopCnt();
            } else if (look_.raisesMouseUp) {
                raiseMouseUp(mValue);
            }
            break;
        case kLed: releaseLed(x, y); break;
        case kSliderH: repaintNow(); break;
        case kSliderV:
            if (Cur_Y > controlHeight() - kPickerStrip && y < controlHeight() && x >= 1 && x < width) raisePopCnt();
            repaintNow();
            break;
        default: break;
    }
}

void LayerControlModel::releaseLed(int x, int y) {
    const Size led = ledSize();
    if (within(x, KnLeft, KnLeft + led.w) && within(y, KnTop, KnTop + led.h)) {
        Increment(mValue <= 0 ? 1 : -1);
    } else {
        repaintNow();
    }
}

}  // namespace ParamControls
