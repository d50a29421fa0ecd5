#include "editing/layer/modulation_sources.h"

#include <string>

#include "editing/layer/layer_value_handlers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "model/parameters/layer_parameter_description.h"
#include "params/dsp/dsp_source_names.h"
#include "params/parameter_state.h"

// Holds the key to the modulation-source map (model/core/value_write_keys.h).
class value_writers::ModulationSources {
public:
    static value_write_keys::DspRows key() { return {}; }
};

namespace ModToVP_module {

namespace {

// The destinations named "DSP ...": the sources of the level, the pitch and the four DSP blocks.
bool isDspDestination(int destination) {
    const int index = destinationIndex(destination);
    return index >= 0 && std::string(kModDestinations[static_cast<std::size_t>(index)].name).starts_with("DSP");
}

// The value the program in edit holds for a destination: a DSP block source in its block's table,
// a layer destination among the layer values.
int editedValue(int channel, int layer, int destination) {
    const layer_parameters::DspPlace box = layer_parameters::dspPlaceOf(destination, kBoxSlots);
    if (box.exists()) return Row(channel, layer).Box[static_cast<std::size_t>(box.block)][static_cast<std::size_t>(box.slot)];
    return parameterState().PRG_LAY[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)]
                                   [static_cast<std::size_t>(destination)];
}

}  // namespace

std::string GetMIDIContr(int source) { return ALg_DSPModule::PEDModControl(source); }

std::string GetDspBlockDesc() { return {}; }

std::string Get_ModAssignedValue(int channel, int destination, int layer) {
    const std::string source = GetMIDIContr(Mod_L_Src(channel, layer, destination));
    return isDspDestination(destination) ? GetDspBlockDesc() + source : source;
}

std::string Get_ModAssignedValue(int destination, int layer) {
    return Get_ModAssignedValue(editState().CUR_CHANNEL, destination, layer);
}

void ChangeModValue(value_write_keys::ModulationChoice, int destination, int channel, int layer, int dx, int dy) {
    const bool mapped = destinationIndex(destination) >= 0 && channel >= 0 && channel < kChannels && layer >= 0 &&
                        layer < kLayerRows;
    if (!mapped) {
        New_ProgramModule::LAYR_ShowMenu(channel, layer, destination, dx, dy);
        return;
    }
    const int before = editedValue(channel, layer, destination);
    New_ProgramModule::LAYR_ShowMenu(channel, layer, destination, dx, dy);
    const int after = editedValue(channel, layer, destination);
    if (after != before) SetModSource(value_writers::ModulationSources::key(), channel, layer, destination, after);
}

}  // namespace ModToVP_module
