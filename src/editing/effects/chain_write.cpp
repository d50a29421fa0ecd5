/*
 * Forwards the store of the chain in edit to the object writer and hands its outcome back to the
 * caller unchanged.
 */
#include "editing/effects/chain_write.h"

#include "codec/object_kinds.h"
#include "midi/transfer/objects/object_writes.h"
#include "model/objects/edit_state.h"

namespace ChainWrite {

int StoreType() { return ObjectKinds::kTypeEffectChain; }

platform::Outcome StoreChainInEdit(const std::string& name, int id) {
    return Write_Module::Write_FXChain_Obj(name, id, editState().Cur_Chain);
}

}  // namespace ChainWrite
