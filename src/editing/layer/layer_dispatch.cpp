#include "editing/layer/layer_dispatch.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editing/core/state/editing_state.h"
#include "editing/layer/dsp_values_in_store.h"
#include "editing/layer/layer_values_in_store.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/parameters/organ_parameter_description.h"
#include "model/parameters/parameter_store.h"
#include "params/parameter_state.h"
#include "params/tables/pages/program_layouts.h"
#include "params/tables/pages/received_program_sections.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"
#include "params/tables/value_tables/program/program_value_arrays.h"
#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"

// Holds the key to the program values' writers (model/core/value_write_keys.h).
class value_writers::LayerDescription {
public:
    static value_write_keys::ProgramValues key() { return {}; }
};

namespace Layer_Module {

namespace {

using layer_parameters::kPitchCoarse;
using layer_parameters::kTimbreShift;
using layer_parameters::kXPose;
using parameter_facts::Range;

bool organMode(int channel) { return editState().QH7_MODE[static_cast<std::size_t>(channel)]; }

bool insideArrays(int channel, int layer, int parameter) {
    return channel >= 0 && channel < New_ProgramModule::kChannels && layer >= 0 &&
           layer < New_ProgramModule::kLayerCells && parameter >= 0 && parameter < New_ProgramModule::kLayerParameters;
}

int editorValue(int channel, int layer, int parameter) {
    return parameterState().PRG_LAY[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)]
                                   [static_cast<std::size_t>(parameter)];
}

// Whether an edit is held raised by kOrganXPoseOffset: organ mode's XPose of layer 0.
bool raisedInOrgan(int channel, int layer, int parameter) {
    return parameter == kXPose && layer == 0 && organMode(channel);
}

// The value the layer's values hold for an edit: raised where raisedInOrgan says, else as edited.
int heldOnEdit(int channel, int layer, int parameter, int value) {
    return raisedInOrgan(channel, layer, parameter) ? value + kOrganXPoseOffset : value;
}

// An aux send's values: up to the bound its type sets on the layer (dB or percent), the bound its
// control shows.
Range sendRange(int channel, int layer, int parameter, Range row) {
    if (!insideArrays(channel, layer, parameter)) return row;
    const auto& bounds = parameter == layer_parameters::kAux1Send ? parameterState().PRG_LAY_MAX_278
                                                                  : parameterState().PRG_LAY_MAX_279;
    return {row.min, bounds[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)]};
}

Range shifted(Range byte, int by) { return {byte.min - by, byte.max - by}; }
Range widened(Range a, Range b) { return {std::min(a.min, b.min), std::max(a.max, b.max)}; }

// The values of XPose or Pitch Coarse that fit their byte: the byte holds them with the Timbre Shift
// added; in organ mode it holds layer 0's XPose raised by kOrganXPoseOffset and Pitch Coarse as it
// stands.
Range heldInByte(int channel, int layer, int parameter, Range byte) {
    if (!insideArrays(channel, layer, parameter)) return byte;
    if (raisedInOrgan(channel, layer, parameter)) return shifted(byte, kOrganXPoseOffset);
    if (organMode(channel) && parameter == kPitchCoarse) return byte;
    return shifted(byte, editorValue(channel, layer, kTimbreShift));
}

}  // namespace

bool MixerShowsEdit(const Change& change) {
    if (change.subject != Subject::Layer || change.channel != editState().CUR_CHANNEL) return false;
    return change.channel >= 0 && change.channel < Program_Banks_Module::kEditChannels &&
           !editState().QH7_MODE[static_cast<std::size_t>(change.channel)];
}

bool TableShowsEdit(const Change& change) { return MixerShowsEdit(change) && changeHub().isSubscribed(Subject::LayerMakerOpen); }

std::optional<int> MixerColumnParameter(int column) {
    if (column < 0 || column >= kMixerColumns) return std::nullopt;
    const int parameter = editState().PARAMLAY[static_cast<std::size_t>(column)];
    if (parameter < 0 || parameter >= LayerIntClass::kParameterCount) return std::nullopt;
    return parameter;
}

void SetMixerColumnParameter(int column, int parameter) {
    if (column >= 0 && column < kMixerColumns) editState().PARAMLAY[static_cast<std::size_t>(column)] = parameter;
}

platform::Timer& AlgorithmRequestTimer() {
    std::unique_ptr<platform::Timer>& timer = editingState().requestTimer;
    if (!timer) {
        timer = platform::makeTimer();
        timer->setPeriod(kAlgorithmRequestDelayMs);
        timer->setAction(
            [] { DumpReq_Module::ASK_ALG(0, editingState().requestChannel, editingState().requestLayer); });
    }
    return *timer;
}

namespace {

// The range a parameter's description, its catalogue entry and the standard layout's control rows
// allow together.
Range widenedByControls(const layer_parameters::LayerParameter& row, int parameter) {
    Range range = widened(row.range, layer_parameters::catalogueRange(row));
    for (const ProgramTables::DescriptorRow& control : New_ProgramModule::layerParameterRows()) {
        if (control.xIndex == parameter) range = widened(range, {control.min, control.max});
    }
    return range;
}

// The same, worked out once for each parameter of the layer's values: the tables it reads are fixed.
Range fixedEditRange(const layer_parameters::LayerParameter& row, int parameter) {
    static std::vector<std::optional<Range>> known(New_ProgramModule::kLayerParameters);
    if (parameter < 0 || parameter >= static_cast<int>(known.size())) return widenedByControls(row, parameter);
    std::optional<Range>& range = known[static_cast<std::size_t>(parameter)];
    if (!range) range = widenedByControls(row, parameter);
    return *range;
}

}  // namespace

std::optional<Range> OrganLayoutRange(int parameter) {
    for (const ProgramTables::DescriptorRow& control : New_ProgramModule::organLayoutLayerRows()) {
        if (control.xIndex == parameter) return Range{control.min, control.max};
    }
    return std::nullopt;
}

std::optional<Range> EditRange(int channel, int layer, int parameter) {
    const layer_parameters::LayerParameter* row = layer_parameters::find(parameter);
    if (row == nullptr || !row->hasRange()) return std::nullopt;
    if (parameter == kXPose || parameter == kPitchCoarse) return heldInByte(channel, layer, parameter, row->range);
    if (parameter == layer_parameters::kAux1Send || parameter == layer_parameters::kAux2Send)
        return sendRange(channel, layer, parameter, row->range);
    if (insideArrays(channel, layer, parameter) && organMode(channel)) {
        if (const std::optional<Range> shown = OrganLayoutRange(parameter)) return shown;
    }
    return fixedEditRange(*row, parameter);
}

void StoreLayerValue(value_write_keys::ProgramValues, int channel, int layer, int parameter, int value) {
    if (!insideArrays(channel, layer, parameter)) return;
    if (layer_parameters::dspPlaceOf(parameter, ModToVP_module::kBoxSlots).exists()) {
        StoreDspValue(channel, layer, parameter, value);
        Alg_Fun_Module::ShowDspValue(channel, layer, parameter);
        return;
    }
    New_ProgramModule::PRG_LAY_SET(value_writers::LayerDescription::key(), channel, layer, parameter, value, heldOnEdit(channel, layer, parameter, value));
}

void StoreDspValue(int channel, int layer, int element, int value) {
    // The DSP domain holds the value: its description writes the block table and the store
    // announces the DSP key; the layer's sender sends the edit (nothing for no element).
    (void)parameter_store::parameterStore().take(Alg_Fun_Module::DspKey(channel, layer, element), value);
}

void StoreReceivedLayer(int channel, int layer) {
    if (!insideArrays(channel, layer, 0) || layer >= ZR5ProgClass::kLayerSlots) return;
    const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (program == nullptr) return;
    // A copy: the values are stored into the layer's values as they go, and Timbre Shift's bounds
    // pull Pitch Coarse there before the received Pitch Coarse comes.
    const auto received = program->LAY_X[static_cast<std::size_t>(layer)]->DAT_L;
    New_ProgramModule::APL_StdLayer(channel, layer, received);
}

bool ApplyLayerValue(int channel, int layer, int parameter, int value) {
    return parameter_store::parameterStore().set(LayerKey(channel, layer, parameter), value) ==
           parameter_store::Stored::Taken;
}

void LAY_Parameter(int channel, int layer, int parameter, int value) {
    (void)ApplyLayerValue(channel, layer, parameter, value);  // a refused edit changes nothing
}

}  // namespace Layer_Module
