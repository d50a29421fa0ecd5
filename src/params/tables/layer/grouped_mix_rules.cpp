#include "params/tables/layer/grouped_mix_rules.h"

#include <algorithm>
#include <string>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/tables/layer/layer_parameter_catalogue.h"
#include "params/tables/layer/layer_visibility_rules.h"

namespace GroupedMix {
namespace {

using layer_parameters::kAux1Send;
using layer_parameters::kAux1Type;
using layer_parameters::kAux2Send;
using layer_parameters::kAux2Type;
using layer_parameters::kLayerFxMode;
using layer_parameters::kTimbreShift;

enum class Rule {
    Nothing,           // the layer is visited and gives no value
    Value,             // the layer's value
    FromTimbreShift,   // range from parameter 7 (XPose and Pitch Coarse), then the value
    EndUnlessOwnFx,    // the value; then the end if the effect mode is 0 or 2
    EndUnlessRouted,   // the value; then the end if the effect mode is 0 or 1
    AuxSend,           // the end unless the effect mode is 1; range from the aux type, then the value
};

bool ownEffectSetting(int parameter) {
    return std::find(New_ProgramModule::kLayerFxRows.begin(), New_ProgramModule::kLayerFxRows.end(), parameter) !=
           New_ProgramModule::kLayerFxRows.end();
}

// The rule of a parameter, from its row: a number without a row or a range, and ASR 2 and LFO 2
// (which the program's globals can take over), give no value.
Rule ruleOf(int parameter) {
    const layer_parameters::LayerParameter* row = layer_parameters::find(parameter);
    if (row == nullptr || !row->hasRange() || layer_parameters::programWideWhenGlobalsOn(parameter)) return Rule::Nothing;
    if (parameter == layer_parameters::kXPose || parameter == layer_parameters::kPitchCoarse) return Rule::FromTimbreShift;
    if (parameter == kAux1Send || parameter == kAux2Send) return Rule::AuxSend;
    if (parameter == layer_parameters::kUseFxFromLayer) return Rule::EndUnlessRouted;
    if (ownEffectSetting(parameter)) return Rule::EndUnlessOwnFx;
    return Rule::Value;
}

// The range XPose or Pitch Coarse gets from the layer's Timbre Shift t: the values whose sum with
// t fits the parameter's byte (the description's range), the range the layer edit accepts.
ValueRange timbreShiftRange(int parameter, std::int64_t t) {
    const layer_parameters::LayerParameter* row = layer_parameters::find(parameter);
    if (row == nullptr) return {};
    return {row->range.min - t, row->range.max - t};
}

// The range an aux send gets from its aux type: 0 dB, 1 percent; none for any other type.
std::optional<ValueRange> auxRange(int type) {
    if (const auto max = layer_parameters::auxSendMax(type)) return ValueRange{0, *max};
    return std::nullopt;
}

platform::Outcome checkArguments(int channel, int last, int parameter) {
    if (channel < 0 || channel >= ObjectKinds::kChannels || !editState().ZR5EDIT[channel])
        return platform::Outcome::failed("There is no program in edit on channel " + std::to_string(channel) + ".");
    if (last >= ObjectKinds::kLayers)
        return platform::Outcome::failed("Layer " + std::to_string(last) + " is beyond the last layer.");
    if (parameter < 0 || parameter >= LayerIntClass::kParameterCount)
        return platform::Outcome::failed("There is no layer parameter " + std::to_string(parameter) + ".");
    const ZR5ProgClass& program = *editState().ZR5EDIT[channel];
    for (int i = 0; i <= last; ++i)
        if (!program.LAY_X[i]) return platform::Outcome::failed("Layer " + std::to_string(i) + " is missing.");
    return {};
}

// Applies the rule to one layer; answers false when the reading ends here.
bool readLayer(Rule rule, int parameter, const LayerIntClass& layer, int i, MixPlan& plan) {
    const auto& v = layer.DAT_L;
    switch (rule) {
        case Rule::Nothing:
            return true;
        case Rule::Value:
            plan.cells[i] = v[parameter];
            return true;
        case Rule::FromTimbreShift:
            plan.layerRange = timbreShiftRange(parameter, v[kTimbreShift]);
            plan.cells[i] = v[parameter];
            return true;
        case Rule::EndUnlessOwnFx:
            plan.cells[i] = v[parameter];
            return v[kLayerFxMode] != 0 && v[kLayerFxMode] != 2;
        case Rule::EndUnlessRouted:
            plan.cells[i] = v[parameter];
            return v[kLayerFxMode] != 0 && v[kLayerFxMode] != 1;
        case Rule::AuxSend:
            if (v[kLayerFxMode] != 1) return false;
            if (auto range = auxRange(v[parameter == kAux1Send ? kAux1Type : kAux2Type])) plan.layerRange = range;
            plan.cells[i] = v[parameter];
            return true;
    }
    return true;
}

}  // namespace

MixReading ReadMix(int channel, int last, int parameter) {
    MixReading reading{checkArguments(channel, last, parameter), {}};
    if (!reading.outcome) return reading;
    MixPlan& plan = reading.plan;
    plan.catalogue = {GEN_StrLayer_Module::LR_Min(parameter), GEN_StrLayer_Module::LR_Max(parameter)};
    const Rule rule = ruleOf(parameter);
    const ZR5ProgClass& program = *editState().ZR5EDIT[channel];
    for (int i = 0; i <= last; ++i)
        if (!readLayer(rule, parameter, *program.LAY_X[i], i, plan)) break;
    return reading;
}

}  // namespace GroupedMix
