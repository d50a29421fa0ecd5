// Storing and stepping the value of a layer parameter control: SetValue confirms without an event,
// PutValue and ValueQ report (ValueQ limits the value to the range), Increment steps by a count and
// Increase by one unit in the wheel's direction. Stepping a control-source parameter jumps over the
// source numbers that name nothing, in the direction of the step; the wheel walks skip values
// without a text, at most once round the range, so a range without any text ends the walk with
// nothing done.

#include <string>

#include "model/objects/edit_state.h"
#include "params/control/control_model.h"
#include "params/labels/layer_value_labels.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "widgets/paramcontrols/shared/control_input_rules.h"
#include "widgets/paramcontrols/shared/control_source_steps.h"
#include "widgets/paramcontrols/shared/layer_control_model.h"

namespace ParamControls {

namespace {

using GEN_StrLayer_Module::kLastCatalogueNumber;
constexpr int kWrapParameterNumber = 2;  // a walk up past the last number starts again here

int wheelDirection() { return editState().Pref_Control[0]; }

}  // namespace

void LayerControlModel::SetValue(int v) {
    mValue = v;
    if (v < Min || v == nValue) return;
    nValue = v;
    if (look_.silentKind && CntType == kLed) {
        ValueLabel = v > 0 ? "ON" : "OFF";  // the LED shows its picture; the text is for the host
        return;
    }
    if (look_.silentKind && CntType == kSilent) return;
    reDraw(false);
}

void LayerControlModel::setValue(int v) {
    mValue = v;
    SetValue(v);
}

// Every write reports, also of the value the control already has. A value outside Min..Max is
// limited to Max, then to Min, not refused: the host applies what the event carries to the layers
// and sends it to the instrument, so it never gets a value outside the range.
void LayerControlModel::setValueQ(int v) {
    v = static_cast<int>(ControlModel::heldTo(v, Min, Max));
    mValue = v;
    SetValue(v);
    raiseValueChanged(mValue);
}

void LayerControlModel::PutValue(int v) {
    if (!ControlModel::accepts(v, Min, Max)) return;
    if (look_.family == Family::Generic) {  // the host stores the value with SetValue
        raiseValueChanged(v);
        reDraw(false);
        return;
    }
    mValue = v;
    raiseValueChanged(v);
}

void LayerControlModel::report(int v) {
    mValue = v;
    raiseValueChanged(v);
}

void LayerControlModel::Increment(int n) {
    const std::optional<std::int64_t> next = ControlModel::stepped(mValue, n, Min, Max);
    if (!next) return;
    int v = static_cast<int>(*next);
    const bool layer = look_.family == Family::Layer;
    if (layer && Domain == kDomainLayerValues && isControlSource(ParamType)) {
        v = skipUnnamedSources(v, signOf(n));
        if (!ControlModel::accepts(v, Min, Max) || v == mValue) return;  // the jump would leave the range
    }
    mValue = v;
    if (layer && Domain == kDomainLayerValues && ParamType == kSilentParamType) return;
    if (look_.silentKind && (CntType == -1 || CntType == kSilent)) return;
    raiseValueChanged(mValue);
}

void LayerControlModel::stepByPreference(int sign) {
    if (ParamType == -1 || sign == 0) return;
    Increment(sign * wheelDirection());
}

void LayerControlModel::Increase(int n) {
    const int sign = signOf(n);
    if (Domain == kDomainParameterNumbers) {
        walkParameterNumbers(sign);
    } else {
        stepByPreference(sign);
    }
}

bool LayerControlModel::MouseWheel(int deltaY) {
    const int sign = signOf(deltaY);
    const int step = sign * wheelDirection();
    if (look_.family == Family::Generic) {
        // Every generic control takes the wheel, placed singly or in an array: no index means "off".
        if (step != 0) Increment(step);
    } else if (Domain == kDomainParameterNumbers) {
        walkParameterNumbers(step);
    } else if (Domain == kDomainLayerValues) {
        walkLayerValues(step);
    } else {
        stepByPreference(sign);
    }
    return false;
}

// Over the catalogue's numbers: the first named number from mValue + step on; up past the last
// number the walk starts again at 2, down past 0 it stops. One look-up per number at most.
void LayerControlModel::walkParameterNumbers(int step) {
    int v = mValue + step;
    if (v < 0 || v > kLastCatalogueNumber) return;
    for (int looked = 0; looked <= kLastCatalogueNumber; ++looked) {
        if (!GEN_StrLayer_Module::LR_Label(v).empty()) {
            PutValue(v);
            return;
        }
        if (step == 0) return;
        v += step;
        if (v < 0) return;
        if (v > kLastCatalogueNumber) v = kWrapParameterNumber;
    }
}

// Over the values of the parameter: the first value with a text for the layer of the control's row;
// up past Max the walk starts again at Min, down past Min it stops. One look-up per value at most.
void LayerControlModel::walkLayerValues(int step) {
    int v = mValue + step;
    if (v < Min || v > Max) return;
    const std::int64_t values = static_cast<std::int64_t>(Max) - Min + 1;
    for (std::int64_t looked = 0; looked < values; ++looked) {
        if (!Layer_Module::Let_Layer_LabelX(Index, ParamType, v).empty()) {
            PutValue(v);
            return;
        }
        if (step == 0) return;
        v += step;
        if (v < Min) return;
        if (v > Max) v = Min;
    }
}

std::optional<PickerPlacement> LayerControlModel::pickerPlacement(int x, int y, int left, int top) const {
    if (CntType == kLed) return std::nullopt;
    const bool hasBox = CntType >= kValueField && CntType <= kDragField;
    const int width = hasBox ? ValueLabWidth + 40 : 0;
    return PickerPlacement{width, x + left + width - ValueLabWidth, y + top};
}

}  // namespace ParamControls
