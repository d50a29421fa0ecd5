// The pointer on a row of effect parameter controls. A press picks control CUR by its strip and, by
// kind, says whether the row follows the drag and the release: a value field asks for its menu, an
// LED waits for the release on itself, a knob starts a drag or an effect-caption click, a vertical
// slider starts a drag or steps on a contextual click, a drag field starts a drag. Drags report only
// values that differ from the one last shown; the host shows them with SetValue.

#include "model/objects/edit_state.h"
#include "params/control/control_arithmetic.h"
#include "params/control/control_face_look.h"
#include "widgets/paramcontrols/shared/control_input_rules.h"
#include "widgets/paramcontrols/shared/par_control_row_model.h"

namespace CA = ControlArithmetic;

namespace ParamControls {

namespace {

using ControlFaceLook::kLedLeft;

using ControlFaceLook::KnobMode;
using ControlFaceLook::kCircularDrag;
using ControlFaceLook::kVerticalDrag;

}  // namespace

bool ParControlRowModel::MouseDown(int x, int y, bool contextual) {
    CUR = FindIndex(x);
    if (CUR == -1) return false;
    switch (CntType) {
        case kValueField: return pressValueField(x, y);
        case kLed: return onLed(x, y);
        case kDragField: return pressDragField(x, y);
        case kKnob:
        case kEffectCaption: return pressKnob(x, y);
        case kSliderV: return pressSliderV(y, contextual);
        default: return false;
    }
}

bool ParControlRowModel::pressValueField(int x, int y) {
    if (Align == 0 && y < 14) return false;
    if (Align == 1 && x < stripLeft(CUR) + CWidth - LabP.w) return false;
    raiseShowMenu();
    SetMenus();
    return false;
}

bool ParControlRowModel::onLed(int x, int y) const {
    const Size led = ledSize();
    const int left = stripLeft(CUR) + kLedLeft;
    return within(x, left, left + led.w) && within(y, KnTop, KnTop + led.h);
}

bool ParControlRowModel::pressDragField(int x, int y) {
    const bool inside = (Align == 0 && y > KnTop) || (Align == 1 && x > stripLeft(CUR) + KnLeft);
    if (!inside) return false;
    BackValue[static_cast<std::size_t>(CUR)] = mValue[static_cast<std::size_t>(CUR)];
    KnobIndex = x;
    return true;
}

bool ParControlRowModel::pressKnob(int x, int y) {
    if (ifAux == kClickableAux && within(y, kFxBandTop, kFxBandFoot)) {
        ClickFX = true;
        return true;
    }
    switch (knobMode()) {
        case kCircularDrag: return true;
        case kVerticalDrag:
            Cur_X = x;
            Cur_Y = y;
            BackValue[static_cast<std::size_t>(CUR)] = mValue[static_cast<std::size_t>(CUR)];
            sValue = y;
            return true;
        default: return false;
    }
}

bool ParControlRowModel::pressSliderV(int y, bool contextual) {
    if (y < KnTop || y > KnTop + SliderZone) return false;
    if (contextual) {
        // At or below the handle steps down, above it up.
        const double handle = KnTop + CA::truncToInt(thumbTopV(CUR) - DownB) + 20.5;
        Increment(CUR, y >= handle ? -1 : 1);
        return false;
    }
    repaintNow();
    DownB = 1;
    return true;
}

void ParControlRowModel::MouseDrag(int x, int y) {
    if (!isControl(CUR)) return;
    const auto at = static_cast<std::size_t>(CUR);
    switch (CntType) {
        case kKnob:
            if (!ClickFX) dragKnob(x, y);
            break;
        case kSliderV: {
            const int v = CA::clampToRange(GetValueV(y - KnTop), Min, Max);
            if (v != nValue[at]) report(v);
            break;
        }
        case kDragField: {
            // One step per pixel of horizontal movement from the press.
            const double moved = static_cast<double>(BackValue[at]) + x - KnobIndex;
            const int v = CA::clampToRange(CA::truncToInt(moved), Min, Max);
            if (v != nValue[at]) report(v);
            break;
        }
        default: break;
    }
}

void ParControlRowModel::dragKnob(int x, int y) {
    const auto at = static_cast<std::size_t>(CUR);
    const bool percent = dBt[at] == 1;
    const int low = percent ? 0 : Min;
    const int high = percent ? 100 : Max;
    const int shown = nValue[at];
    if (knobMode() == kCircularDrag) {
        const double turned = static_cast<double>(GetValueK(CUR, x - stripLeft(CUR), y - ifAux)) + Min;
        const int v = CA::clampToRange(CA::truncToInt(turned), low, high);
        const double mid = (static_cast<double>(high) + low) / 2.0;
        // A jump from one end to the other across the dead zone at the bottom is not a turn.
        if (v == shown || (shown == high && v < mid) || (shown == low && v > mid)) return;
        report(v);
    } else if (knobMode() == kVerticalDrag) {
        const int v = CA::clampToRange(CA::verticalKnobValue(BackValue[at], x - Cur_X, y - Cur_Y, Max), low, high);
        if (v == shown || v == mValue[at]) return;
        report(v);
    }
}

void ParControlRowModel::report(int v) {
    mValue[static_cast<std::size_t>(CUR)] = v;
    raiseValueChanged(CUR, v);
}

void ParControlRowModel::MouseUp(int x, int y) {
    DownB = 0;
    if (isControl(CUR)) {
        switch (CntType) {
            case kKnob:
            case kEffectCaption:
                if (ifAux == kClickableAux && within(y, kFxBandTop, kFxBandFoot) && ClickFX) raiseClickFX(CUR);
                break;
            case kLed:
                if (onLed(x, y)) {
                    Increment(CUR, mValue[static_cast<std::size_t>(CUR)] < 1 ? 1 : -1);
                } else {
                    repaintNow();
                }
                break;
            case kSliderV: repaintNow(); break;
            default: break;
        }
    }
    ClickFX = false;
}

void ParControlRowModel::MouseMove(int x, int /*y*/) {
    const int i = FindIndex(x);
    if (i == -1) return;
    IndexShown = i;
    raisePopCnt(i);
}

}  // namespace ParamControls
