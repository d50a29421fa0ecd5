#include "model/objects/programs_in_edit/dsp_modulation_tables.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "model/algorithm/algorithm_model.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/programs_in_edit/programs_in_edit_state.h"
#include "model/parameters/layer_parameter_description.h"

// Holds the key to the DSP tables' rows (model/core/value_write_keys.h).
class value_writers::DspTableWrites {
public:
    static value_write_keys::DspRows key() { return {}; }
};

namespace ModToVP_module {

namespace {

// The DSP block and slot a destination reads; block -1 for a layer destination.
constexpr layer_parameters::DspPlace boxPlaceOf(int destination) {
    return layer_parameters::dspPlaceOf(destination, kBoxSlots);
}

// The byte of the layer block a layer destination reads: its layer parameter's byte.
constexpr int layerByteOf(int destination) { return layer_parameters::at(destination).block.byte; }

// One byte past the highest byte Set_MODS reads: slot 13 of block D or a layer destination.
constexpr std::size_t readEnd() {
    int last = kFunctionByte[kBoxes - 1] + 1 + kHighSlot;
    for (const ModDestination& d : kModDestinations) {
        if (!boxPlaceOf(d.number).exists() && layerByteOf(d.number) > last) last = layerByteOf(d.number);
    }
    return static_cast<std::size_t>(last) + 1;
}
constexpr std::size_t kRegionEnd = readEnd();

// Every destination is either a source slot of a DSP block or a layer parameter with a byte.
constexpr bool everyDestinationHasAPlace() {
    for (const ModDestination& d : kModDestinations) {
        const layer_parameters::DspPlace box = boxPlaceOf(d.number);
        if (box.exists() ? (box.slot != 4 && box.slot != 6 && box.slot != 9) : layerByteOf(d.number) < 0) return false;
    }
    return true;
}
static_assert(everyDestinationHasAPlace());

// The layer `layer` of the channel's program in edit, when its block came for that program; none
// on a channel without one and for a slot that still holds what an earlier program left.
const LayerIntClass* layerInEdit(int channel, int layer) {
    const auto& program = programsInEditState().ZR5EDIT[static_cast<std::size_t>(channel)];
    if (!program || !program->LayerBlockCame(layer)) return nullptr;
    return program->LAY_X[static_cast<std::size_t>(layer)].get();
}

// The source a layer that holds a block holds for destination `index` of the table: a DSP block
// source in its slot of the row, a layer destination among the layer's values, where every edit
// of it is written.
int heldSource(int channel, int layer, const LayerIntClass& held, std::size_t index) {
    const int number = kModDestinations[index].number;
    const layer_parameters::DspPlace box = boxPlaceOf(number);
    if (box.exists()) return Row(channel, layer).Box[static_cast<std::size_t>(box.block)][static_cast<std::size_t>(box.slot)];
    return held.DAT_L[static_cast<std::size_t>(number)];
}

int cell(int channel, int layer, int box, int slot) {
    if (slot < 0 || slot >= kBoxSlots) throw std::out_of_range("DSP block slot " + std::to_string(slot));
    return Row(channel, layer).Box[static_cast<std::size_t>(box)][static_cast<std::size_t>(slot)];
}

}  // namespace

const LayerDspRow& Row(int channel, int layer) { return Row(value_writers::DspTableWrites::key(), channel, layer); }

LayerDspRow& Row(DspRowKey, int channel, int layer) {
    if (channel < 0 || channel >= kChannels) throw std::out_of_range("MIDI channel " + std::to_string(channel));
    if (layer < 0 || layer >= kLayerRows) throw std::out_of_range("layer " + std::to_string(layer));
    return programsInEditState().DspTables[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)];
}

int Mod_A_Box(int channel, int layer, int slot) { return cell(channel, layer, 0, slot); }
int Mod_B_Box(int channel, int layer, int slot) { return cell(channel, layer, 1, slot); }
int Mod_C_Box(int channel, int layer, int slot) { return cell(channel, layer, 2, slot); }
int Mod_D_Box(int channel, int layer, int slot) { return cell(channel, layer, 3, slot); }

int Mod_A_Box(int layer, int slot) { return Mod_A_Box(programsInEditState().CUR_CHANNEL, layer, slot); }
int Mod_B_Box(int layer, int slot) { return Mod_B_Box(programsInEditState().CUR_CHANNEL, layer, slot); }
int Mod_C_Box(int layer, int slot) { return Mod_C_Box(programsInEditState().CUR_CHANNEL, layer, slot); }
int Mod_D_Box(int layer, int slot) { return Mod_D_Box(programsInEditState().CUR_CHANNEL, layer, slot); }

void Set_MODS(LayerDspRow& row, const platform::ByteBuffer& block) {
    if (block.empty()) return;
    if (block.size() < kRegionEnd) {
        throw std::length_error("layer block of " + std::to_string(block.size()) +
                                " bytes has no complete DSP region");
    }
    for (std::size_t box = 0; box < kBoxes; ++box) {
        const auto function = static_cast<std::size_t>(kFunctionByte[box]);
        BoxRow& slots = row.Box[box];
        for (std::size_t slot = 0; slot <= 10; ++slot) slots[slot] = block.s8(function + 1 + slot);
        slots[kHighSlot] = block.s8(function + 1 + kHighSlot);
        row.FunctionByte[box] = block.u8(function);
        slots[kFunctionSlot] = Alg_Fun_Module::AlgFU(row.FunctionByte[box]);
    }
}

void Set_MODS(DspRowKey key, int channel, int layer, const platform::ByteBuffer& block) { Set_MODS(Row(key, channel, layer), block); }

int PackedFunctionByte(const LayerDspRow& row, int box) {
    const auto b = static_cast<std::size_t>(box);
    const int layout = row.Box[b][kFunctionSlot];
    if (layout == Alg_Fun_Module::AlgFU(row.FunctionByte[b])) return row.FunctionByte[b];
    return std::clamp(layout, kFunctionRange.min, kFunctionRange.max);
}

bool HoldsModSources(int channel, int layer) {
    Row(channel, layer);  // checks the ranges
    const LayerIntClass* held = layerInEdit(channel, layer);
    return held != nullptr && !held->MLbL.empty();
}

int Mod_L_Src(int channel, int layer, int destination) {
    if (destination < 0 || destination > kLastDestinationColumn) {
        throw std::out_of_range("modulation destination " + std::to_string(destination));
    }
    const int index = destinationIndex(destination);
    if (!HoldsModSources(channel, layer) || index < 0) return 0;
    return heldSource(channel, layer, *layerInEdit(channel, layer), static_cast<std::size_t>(index));
}

int Mod_L_Src(int layer, int destination) { return Mod_L_Src(programsInEditState().CUR_CHANNEL, layer, destination); }

void isAssigned(int channel, int source, int lastLayer, std::vector<int>& destinations, std::vector<int>& layers) {
    const int last = std::min(lastLayer, kLayerRows - 1);
    for (std::size_t i = 0; i < kModDestinations.size(); ++i) {
        for (int layer = 0; layer <= last; ++layer) {
            if (!HoldsModSources(channel, layer) || heldSource(channel, layer, *layerInEdit(channel, layer), i) != source)
                continue;
            destinations.push_back(kModDestinations[i].number);
            layers.push_back(layer);
        }
    }
}

void isAssigned(int source, int lastLayer, std::vector<int>& destinations, std::vector<int>& layers) {
    isAssigned(programsInEditState().CUR_CHANNEL, source, lastLayer, destinations, layers);
}

}  // namespace ModToVP_module
