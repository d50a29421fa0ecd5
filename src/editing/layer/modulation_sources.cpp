#include "editing/layer/modulation_sources.h"

#include <string>

#include "editing/layer/layer_value_handlers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/dsp_modulation_tables.h"
#include "params/dsp/dsp_source_names.h"

namespace ModToVP_module {

namespace {

// The destinations named "DSP ...": the sources of the level, the pitch and the four DSP blocks.
bool isDspDestination(int destination) {
    const int index = destinationIndex(destination);
    return index >= 0 && std::string(kModDestinations[static_cast<std::size_t>(index)].name).starts_with("DSP");
}

}  // namespace

std::string GetMIDIContr(int source) { return ALg_DSPModule::PEDModControl(source); }

std::string GetDspBlockDesc() { return {}; }

std::string Get_ModAssignedValue(int channel, int destination, int layer) {
    // A layer the instrument has not sent yet has no source to name: "OFF" would be a value the
    // editor does not hold.
    if (!HoldsModSources(channel, layer)) return {};
    const std::string source = GetMIDIContr(Mod_L_Src(channel, layer, destination));
    return isDspDestination(destination) ? GetDspBlockDesc() + source : source;
}

std::string Get_ModAssignedValue(int destination, int layer) {
    return Get_ModAssignedValue(editState().CUR_CHANNEL, destination, layer);
}

void ChangeModValue(value_write_keys::ModulationChoice, int destination, int channel, int layer, int dx, int dy) {
    New_ProgramModule::LAYR_ShowMenu(channel, layer, destination, dx, dy);
}

}  // namespace ModToVP_module
