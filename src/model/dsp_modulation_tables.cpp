/*
 * Copies the DSP region of a layer block into the edit state's table row for one channel and
 * layer, and hands out references to single cells of it. Set_MODS fills a row from a block; the
 * box accessors read and write the same row in place, so an assignment through them changes the
 * edit state directly. PackedFunctionByte turns a box's function slot back into a block byte.
 */
#include "model/dsp_modulation_tables.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "model/algorithm_model.h"
#include "model/edit_state.h"

namespace ModToVP_module {

namespace {

// The highest byte the DSP region uses: slot 13 of block D.
constexpr std::size_t kRegionEnd = static_cast<std::size_t>(kFunctionByte[kBoxes - 1] + 1 + kHighSlot) + 1;

// The box is not checked here: the accessors below pass the constants 0 to 3.
int& cell(int channel, int layer, int box, int slot) {
    if (slot < 0 || slot >= kBoxSlots) throw std::out_of_range("DSP block slot " + std::to_string(slot));
    return Row(channel, layer).Box[static_cast<std::size_t>(box)][static_cast<std::size_t>(slot)];
}

}  // namespace

// Negative numbers are refused before the casts, which would turn them into huge indexes.
LayerDspRow& Row(int channel, int layer) {
    if (channel < 0 || channel >= kChannels) throw std::out_of_range("MIDI channel " + std::to_string(channel));
    if (layer < 0 || layer >= kLayerRows) throw std::out_of_range("layer " + std::to_string(layer));
    return editState().DspTables[static_cast<std::size_t>(channel)][static_cast<std::size_t>(layer)];
}

int& Mod_A_Box(int channel, int layer, int slot) { return cell(channel, layer, 0, slot); }
int& Mod_B_Box(int channel, int layer, int slot) { return cell(channel, layer, 1, slot); }
int& Mod_C_Box(int channel, int layer, int slot) { return cell(channel, layer, 2, slot); }
int& Mod_D_Box(int channel, int layer, int slot) { return cell(channel, layer, 3, slot); }

// The channel is looked up at the call, so a reference kept across a channel change still points
// into the old channel's row.
int& Mod_A_Box(int layer, int slot) { return Mod_A_Box(editState().CUR_CHANNEL, layer, slot); }
int& Mod_B_Box(int layer, int slot) { return Mod_B_Box(editState().CUR_CHANNEL, layer, slot); }
int& Mod_C_Box(int layer, int slot) { return Mod_C_Box(editState().CUR_CHANNEL, layer, slot); }
int& Mod_D_Box(int layer, int slot) { return Mod_D_Box(editState().CUR_CHANNEL, layer, slot); }

void Set_MODS(LayerDspRow& row, const platform::ByteBuffer& block) {
    if (block.empty()) return;
    // Checked before the first write, so a short block throws and leaves the row as it was.
    if (block.size() < kRegionEnd) {
        throw std::length_error("layer block of " + std::to_string(block.size()) +
                                " bytes has no complete DSP region");
    }
    for (std::size_t box = 0; box < kBoxes; ++box) {
        const auto function = static_cast<std::size_t>(kFunctionByte[box]);
        BoxRow& slots = row.Box[box];
        // Slots are signed, so byte 254 is stored as -2.
        for (std::size_t slot = 0; slot <= 10; ++slot) slots[slot] = block.s8(function + 1 + slot);
        slots[kHighSlot] = block.s8(function + 1 + kHighSlot);
        row.FunctionByte[box] = block.u8(function);
        slots[kFunctionSlot] = Alg_Fun_Module::AlgFU(row.FunctionByte[box]);
    }
}

void Set_MODS(int channel, int layer, const platform::ByteBuffer& block) { Set_MODS(Row(channel, layer), block); }

// While the function slot still matches the byte it was read from, that raw byte goes back
// unchanged, even where AlgFU maps several bytes to one layout. A changed slot is written itself,
// limited to a byte: 300 gives 255.
int PackedFunctionByte(const LayerDspRow& row, int box) {
    const auto b = static_cast<std::size_t>(box);
    const int layout = row.Box[b][kFunctionSlot];
    if (layout == Alg_Fun_Module::AlgFU(row.FunctionByte[b])) return row.FunctionByte[b];
    return std::clamp(layout, 0, 255);
}


}  // namespace ModToVP_module
