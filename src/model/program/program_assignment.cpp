// Assigning effect chains and algorithms in the program in edit: the id goes into the named field
// and into the block bytes the instrument receives, so that the two stay equal. Nothing is sent.

#include <cstddef>

#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/parameters/parameter_keys.h"
#include "model/parameters/parameter_store.h"

namespace {

using platform::ByteBuffer;

constexpr int kLargestId = 65535;  // two block bytes
constexpr std::size_t kLayerInsertHigh = LayerIntClass::kInsertByte;

// Writes the id high byte first at `high` and `low`; an id outside two bytes, or a block too short
// for the two bytes, changes nothing and answers false.
bool writeId(ByteBuffer& block, std::size_t high, std::size_t low, int id) {
    if (id < 0 || id > kLargestId || block.size() <= std::max(high, low)) return false;
    block.setU8(high, static_cast<std::uint8_t>(id / 256));
    block.setU8(low, static_cast<std::uint8_t>(id % 256));
    return true;
}

bool existingLayer(int layer) { return layer >= 0 && layer < ZR5ProgClass::kLayerSlots; }

// Writes the id into the layer's block derived from its values and takes the block back, so that
// the layer's values hold the id: a later block, derived from them, keeps it.
bool assignLayerId(value_write_keys::LayerValues key, LayerIntClass& object, int layer, std::size_t high, std::size_t low, int id) {
    ByteBuffer block = object.Block(layer);
    if (!writeId(block, high, low, id)) return false;
    object.SETLayer(key, layer, block);
    return true;
}

}  // namespace

// A program in edit shows the id in the editor's common values too: the store takes it into every
// holder of the common parameter (the editor's values and CMN_E) and announces the key; nothing is
// sent. Another program holds it in its own field, value and bytes alone.
void ZR5ProgClass::assignCommonId(int element, int& field, int id) {
    const auto byte = static_cast<std::size_t>(element);
    if (!writeId(commonBlock_, byte, byte + 1, id)) return;
    field = id;
    commonElements_[static_cast<std::size_t>(element)] = id;
    if (channel_ && editState().ZR5EDIT[static_cast<std::size_t>(*channel_)].get() == this)
        (void)parameter_store::parameterStore().take(parameter_keys::commonKey(*channel_, element), id);
}

void ZR5ProgClass::Change_Insert(ProgramBlocksKey, int id) { assignCommonId(84, idInsert_, id); }

void ZR5ProgClass::Change_AUX1(ProgramBlocksKey, int id) { assignCommonId(96, idAux1_, id); }

void ZR5ProgClass::Change_AUX2(ProgramBlocksKey, int id) { assignCommonId(108, idAux2_, id); }

void ZR5ProgClass::Change_LayAlg(ProgramBlocksKey, int layer, int id) {
    if (!existingLayer(layer)) return;
    const auto n = static_cast<std::size_t>(layer);
    if (assignLayerId(value_write_keys::LayerValues{}, *LAY_X[n], layer, LayerIntClass::kAlgHighByte, LayerIntClass::kAlgLowByte, id)) idAlg_[n] = id;
}

void ZR5ProgClass::Change_LayInsert(ProgramBlocksKey, int layer, int id) {
    if (!existingLayer(layer)) return;
    const auto n = static_cast<std::size_t>(layer);
    if (assignLayerId(value_write_keys::LayerValues{}, *LAY_X[n], layer, kLayerInsertHigh, kLayerInsertHigh + 1, id)) idLayInsert_[n] = id;
}

void ZR5ProgClass::SetAlgData(ProgramBlocksKey, int layer, const ByteBuffer& data) {
    if (existingLayer(layer)) Alg_Data.write({})[static_cast<std::size_t>(layer)] = data;
}

void ZR5ProgClass::Get_Mod_Source() {}
