#pragma once
// The DSP block tables of the layers: for every layer of a program in edit, the values of its four
// DSP blocks A to D (slots 0 to 10 and 13 signed, slot 14 the function layout id) as the layer
// block carries them. They are the working copy of those values for the editors: the layer object
// fills a row when it decodes a layer block and writes the row back when it rebuilds the block.
//
// The modulation-source map of a layer (Mod_L_Src, isAssigned: the control source assigned to each
// of its 39 modulation destinations, model/algorithm/modulation_destinations.h) has no cells of its
// own: it reads each source where the layer holds it, a DSP block source in its block's slot of the
// row, a layer destination among the values of the layer of the channel's program in edit (DAT_L).
// So the map shows an edit at once, whichever window or message made it: a layer page's control,
// the modulation window's menu, a block received, a layer pasted or loaded.
//
// The tables are kept per MIDI channel, so that decoding a layer of one channel's program never
// changes the values of another channel's program. `Mod_A_Box(channel, layer, slot)` and its
// companions read one cell; the two-argument forms read the current channel's tables. A cell is
// written only through its writable row (`Row` with its key, model/core/value_write_keys.h): by the
// layer object as it decodes a block (Set_MODS), by the DSP description the parameter store writes a
// block value through, and by a restored or test state. Anyone reads a row.
//
// Beside the slots, a row remembers the function byte each block had in the layer block, so that a
// block whose function was not changed is written back with the byte it came with (slot 14 holds
// only the layout id that the function byte maps to, which may be a different number).

#include <array>
#include <vector>

#include "codec/object_kinds.h"
#include "model/algorithm/modulation_destinations.h"
#include "model/core/value_write_keys.h"
#include "model/parameters/parameter_facts.h"
#include "platform/data/byte_buffer.h"

namespace ModToVP_module {

using ObjectKinds::kChannels;
constexpr int kLayerRows = ObjectKinds::kLayerSlots;  // layer slots 0..32
constexpr int kBoxSlots = 15;   // slots 0..14
constexpr int kBoxes = ObjectKinds::kDspBlocks;  // DSP blocks A, B, C, D
constexpr int kFunctionSlot = 14;
constexpr int kHighSlot = 13;   // the one slot after the gap of slots 11 and 12

// The values an edit may give a slot: one byte's worth. Slots 0..10 and 13 are read as signed bytes,
// but a control source (slots 4, 6, 9) is a code up to 255 and a few scales run past 127, so either
// reading of the byte is taken. Slot 14, the function byte's layout id, is an unsigned byte.
inline constexpr parameter_facts::Range kSlotRange{-128, 255};
inline constexpr parameter_facts::Range kFunctionRange{0, 255};
// Whether a slot holds one of the block's values (slots 11 and 12 hold none).
constexpr bool isValueSlot(int slot) { return (slot >= 0 && slot <= 10) || slot == kHighSlot || slot == kFunctionSlot; }
constexpr parameter_facts::Range slotRange(int slot) { return slot == kFunctionSlot ? kFunctionRange : kSlotRange; }

// Offset of each DSP block's function byte in a layer block; slot k (0..10) is at that offset + 1 + k
// and slot 13 at that offset + 14.
constexpr std::array<int, kBoxes> kFunctionByte = {163, 185, 229, 251};

using BoxRow = std::array<int, kBoxSlots>;

// The DSP values of one layer: its row of each of the four tables.
struct LayerDspRow {
    std::array<BoxRow, kBoxes> Box{};           // Box[0] is the Mod_A_Box row ... Box[3] Mod_D_Box
    std::array<int, kBoxes> FunctionByte{};     // function byte of each block in the last block read
};

// The tables of one channel, a row per layer; the tables of channels 0..15 are editState().DspTables.
using ChannelTables = std::array<LayerDspRow, kLayerRows>;

// Row `layer` of the tables of `channel`, to read, or with its key to write. Throws
// std::out_of_range for a channel outside 0..15 or a layer outside 0..32.
using DspRowKey = value_write_keys::DspRows;
const LayerDspRow& Row(int channel, int layer);
LayerDspRow& Row(DspRowKey, int channel, int layer);

int Mod_A_Box(int channel, int layer, int slot);
int Mod_B_Box(int channel, int layer, int slot);
int Mod_C_Box(int channel, int layer, int slot);
int Mod_D_Box(int channel, int layer, int slot);
// The same cells of the current channel (editState().CUR_CHANNEL).
int Mod_A_Box(int layer, int slot);
int Mod_B_Box(int layer, int slot);
int Mod_C_Box(int layer, int slot);
int Mod_D_Box(int layer, int slot);

// Fills row `layer` of the tables of `channel` from a layer block: for each DSP block, slots 0 to
// 10 and 13 from their signed bytes and slot 14 = Alg_Fun_Module::AlgFU of the function byte. The
// block's layer destinations are the layer's own values, which the layer object decodes beside it.
// An empty block changes nothing; a block too short to hold every byte the map reads (283 bytes)
// throws std::length_error and changes nothing.
void Set_MODS(DspRowKey, int channel, int layer, const platform::ByteBuffer& block);
// The same for a row that is not part of the channel tables (a layer object of no channel).
void Set_MODS(LayerDspRow& row, const platform::ByteBuffer& block);

// The function byte to store for DSP block `box` of the row: the byte the block came with while
// slot 14 still holds that byte's layout id, otherwise slot 14 itself (clamped to 0..255).
int PackedFunctionByte(const LayerDspRow& row, int box);

// Whether the program in edit on `channel` holds a block of layer `layer` (received, copied, pasted
// or loaded) that came for it, so that the layer's sources are known. A layer that the instrument
// has not yet sent (a program whose common block and layer summary came, its layers not) holds
// none, whatever block an earlier program left in its slot (ZR5ProgClass::LayerBlockCame): its
// sources are unknown, not "OFF". Throws std::out_of_range for a channel or layer outside its range.
bool HoldsModSources(int channel, int layer);

// The control source assigned to modulation destination `destination` (a layer parameter number,
// 0..1000) of layer `layer` of `channel`, where the layer holds it now: 0 ("OFF") for a number that
// is no destination and for a layer that holds no block (HoldsModSources). Throws
// std::out_of_range for a channel, layer or destination outside its range.
int Mod_L_Src(int channel, int layer, int destination);
int Mod_L_Src(int layer, int destination);  // of the current channel

// Appends, for every assignment of control source `source` in layers 0..lastLayer of `channel`
// that hold a block, the destination to `destinations` and the layer to `layers`: grouped by
// destination in table order, layers ascending. The lists are not emptied first. A last layer
// below 0 appends nothing; one above 32 scans every row.
void isAssigned(int channel, int source, int lastLayer, std::vector<int>& destinations, std::vector<int>& layers);
void isAssigned(int source, int lastLayer, std::vector<int>& destinations, std::vector<int>& layers);

}  // namespace ModToVP_module
