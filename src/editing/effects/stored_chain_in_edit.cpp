#include "editing/effects/stored_chain_in_edit.h"

#include <cstddef>
#include <string>
#include <utility>

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "midi/protocol/exchange/windows/effect_transfer_dialog.h"
#include "model/core/change_hub.h"
#include "model/core/value_write_keys.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/program_common_description.h"
#include "params/parameter_state.h"
#include "platform/data/array_index.h"

using platform::ByteBuffer;

class value_writers::StoredChainInEdit {
public:
    static value_write_keys::ChainsInEdit key() { return {}; }
};

namespace StoredChainInEdit {

namespace {
constexpr int kAux1Slot = 32;
constexpr int kAux2Slot = 33;
constexpr int kInsertSlot = 34;
constexpr int kLayerInsertChain = 277;  // the layer parameter "Insert Chain"

using platform::at;

std::optional<int> commonParameterOf(int slot) {
    switch (slot) {
        case kAux1Slot: return program_common_parameters::kAux1Fx;
        case kAux2Slot: return program_common_parameters::kAux2Fx;
        case kInsertSlot: return program_common_parameters::kInsertFx;
        default: return std::nullopt;
    }
}

// The stored chain of that id, or nothing when the store has none there.
const ObjFXChainClass* storedChain(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id <= 0 || !store->FXXChain.contains(id)) return nullptr;
    const ObjFXChainClass& chain = store->FXXChain[id];
    return chain.OK() ? &chain : nullptr;
}

// The stored chain's base and boxes as the sections of a chain in edit, taken into `model` for
// `slot` by the section readers a received chain goes through.
platform::Outcome takeSections(const ObjFXChainClass& stored, FXChainClass& model, int slot) {
    ObjFXChainClass chain = stored;  // the box tables are computed on a copy: the store stays as it is
    const ByteBuffer block = chain.GET_BASE();
    if (block.empty() || !chain.Set_Par_Obj()) return platform::Outcome::failed(kDamagedChainText);
    ByteBuffer base = chain.DATA.mid(0, ObjectKinds::kNameLength);
    base.append(MIDI_codec_Module::Data_Pack(block));
    // What the chain views meet showing the base (rows naming boxes the chain lacks) they tell
    // again when they open on the chain; the chain is taken all the same.
    const value_write_keys::ChainsInEdit key = value_writers::StoredChainInEdit::key();
    if (Taken taken = model.SetChain(key, base, slot); !taken) return taken.problems;
    for (int box = 0; box < chain.Box_Count && box < model.NoOfBoxes(); ++box) {
        const platform::Outcome taken = model.SetChainBox(key, MIDI_codec_Module::Data_Pack(chain.GET_BOX(box)), box);
        if (!taken) return taken;
    }
    return {};
}

}  // namespace

std::optional<int> ChainNamedBySlot(int slot) {
    const int channel = editState().CUR_CHANNEL;
    if (channel < 0 || at(channel) >= parameterState().PRG_COM.size()) return std::nullopt;
    if (const std::optional<int> parameter = commonParameterOf(slot)) {
        return parameterState().PRG_COM[at(channel)][at(*parameter)];
    }
    if (slot < 0 || slot > (ObjectKinds::kLayers - 1)) return std::nullopt;
    return parameterState().PRG_LAY[at(channel)][at(slot)][at(kLayerInsertChain)];
}

platform::Outcome LoadSlotChain(int slot) {
    const std::optional<int> id = ChainNamedBySlot(slot);
    if (!id) return {};
    editState().ZR5Chain.clear(value_writers::StoredChainInEdit::key(), slot);
    const ObjFXChainClass* stored = storedChain(*id);
    if (stored == nullptr) return {};
    platform::Outcome taken =
        takeSections(*stored, editState().ZR5Chain.write(value_writers::StoredChainInEdit::key(), slot), slot);
    // A chain half read is no chain.
    if (!taken) editState().ZR5Chain.clear(value_writers::StoredChainInEdit::key(), slot);
    return taken;
}

void ShowChainInEdit() {
    const int slot = editState().Cur_Chain;
    if (!editState().ZR5Chain.contains(slot)) return;
    const FXChainClass& chain = std::as_const(editState().ZR5Chain)[slot];
    if (chain.Chain.empty()) return;
    EffectTransfer::ShowChainName(slot);
    const int boxes = chain.NoOfBoxes();
    EffectChainViews::TellOrganized(boxes);
    for (int box = 0; box < boxes; ++box) {
        const auto b = at(box);
        EffectChainViews::TellCaption(box);
        EffectChainViews::TellBoxShown(box, chain.FXAlg[b], chain.NoOfBoxParam[b], chain.AlgCat[b]);
    }
}

}  // namespace StoredChainInEdit
