// The layer blocks of the program in edit: taking a layer block in (plain or as a packed section),
// giving it back as a packed section, and the per-layer summary that the editors read.

#include <string>

#include "codec/object_kinds.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_map.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/program_sections.h"

namespace {

using platform::ByteBuffer;

// Bytes of the layer block that the summary reads directly.
constexpr int kCategoryMainByte = LayerIntClass::kCategoryMainByte;
constexpr int kCategorySubByte = LayerIntClass::kCategorySubByte;
constexpr int kInsertChainByte = LayerIntClass::kInsertByte;  // the low byte follows
constexpr int kFxModeByte = LayerIntClass::kFxModeByte;
constexpr int kNameByte = LayerIntClass::kNameOffset;

// Layer parameters whose offsets the summary takes from the layer map.
constexpr int kKeyMapParameter = 0;   // key-map id, high byte; the low byte follows
constexpr int kAlgHighParameter = 299;
constexpr int kAlgLowParameter = 300;

int byteAt(const ByteBuffer& block, int offset) {
    return offset >= 0 && static_cast<std::size_t>(offset) < block.size()
               ? block.u8(static_cast<std::size_t>(offset))
               : 0;
}

int pairAt(const ByteBuffer& block, int high, int low) {
    return 256 * byteAt(block, high) + byteAt(block, low);
}

platform::Outcome validLayer(int layer) {
    if (layer >= 0 && layer < ZR5ProgClass::kLayerSlots) return {};
    return platform::Outcome::failed("Layer " + std::to_string(layer + 1) +
                                     " does not exist in a program. Nothing was changed.");
}

// The name of the key map with that id in the main store; the empty text when there is no store or
// the id lies outside it (two block bytes can name ids the store does not have).
std::string StoredKeyMapName(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->KeyMap.contains(id)) return {};
    return store->KeyMap[id].Name();
}

}  // namespace

ByteBuffer ZR5ProgClass::PackLayer(int layer) {
    if (!validLayer(layer)) return {};  // a layer that does not exist packs to nothing
    const ByteBuffer& block = LAY_X[static_cast<std::size_t>(layer)]->Collect_Layer(layer);
    return block.empty() ? ByteBuffer() : ProgramSections::PackPayload(block);
}

ByteBuffer ZR5ProgClass::LayerBlock(int layer) const {
    if (layer < 0 || layer >= kLayerSlots) return {};
    return LAY_X[static_cast<std::size_t>(layer)]->Block(layer);
}

platform::Outcome ZR5ProgClass::Set_Layer(ProgramBlocksKey, int layer, const ByteBuffer& block) {
    if (platform::Outcome valid = validLayer(layer); !valid) return valid;
    if (!block.empty()) {
        platform::Outcome taken = ProgramSections::LongEnough(block, ProgramSections::kLayerBlockLength, "layer block");
        if (!taken) return taken;
    }
    LAY_X[static_cast<std::size_t>(layer)]->SETLayer(value_write_keys::LayerValues{}, layer, block);
    layerBlockTaken(layer);
    Set_LayerDataEXP(layer);
    return {};
}

platform::Outcome ZR5ProgClass::CopyFrom_Layer(ProgramBlocksKey, int layer, const ByteBuffer& block) { return Set_Layer(ProgramBlocksKey{}, layer, block); }

platform::Outcome ZR5ProgClass::Unpack_Layer(ProgramBlocksKey, int layer, const ByteBuffer& section) {
    if (platform::Outcome valid = validLayer(layer); !valid) return valid;
    const ByteBuffer block = ProgramSections::UnpackPayload(section);
    platform::Outcome taken = ProgramSections::LongEnough(block, ProgramSections::kLayerBlockLength, "layer section");
    if (!taken) return taken;
    LAY_X[static_cast<std::size_t>(layer)]->SETLayer(value_write_keys::LayerValues{}, layer, block);
    layerBlockTaken(layer);
    Set_LayerDataEXP(layer);
    return {};
}

void ZR5ProgClass::Set_LayerDataEXP(int layer) {
    if (layer < 0 || layer >= kLayerSlots) return;
    const auto n = static_cast<std::size_t>(layer);
    LayerIntClass& object = *LAY_X[n];
    const ByteBuffer b = object.Block(layer);
    const auto& lmn = editState().LMN;

    LayerCatM.value_[n] = byteAt(b, kCategoryMainByte);
    LayerCatS.value_[n] = byteAt(b, kCategorySubByte);
    std::string name = LayerIntClass::NameIn(b, static_cast<std::size_t>(kNameByte));
    if (!name.empty() && name.front() == ' ') {
        const int k = lmn[kKeyMapParameter];
        name = StoredKeyMapName(pairAt(b, k, k + 1));
    }
    if (name == " ") name.clear();
    object.Layer_Name.write({}) = name;
    LayFXMode.value_[n] = byteAt(b, kFxModeByte);
    idLayInsert_[n] = pairAt(b, kInsertChainByte, kInsertChainByte + 1);
    idAlg_[n] = pairAt(b, lmn[kAlgHighParameter], lmn[kAlgLowParameter]);
}
