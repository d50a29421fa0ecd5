/*
 * Owns the holder of this state part and gives out references to it; chainInEdit tests Cur_Chain
 * first, because indexing ZR5Chain out of range would throw.
 */
#include "model/objects/chains_in_edit/chains_in_edit_state.h"

#include "model/objects/chains_in_edit/effect_chain_model.h"

namespace {

constinit platform::HeldPart<ChainsInEditState> chainsInEditStateHeld("The effect chains in edit's state");

}  // namespace

ChainsInEditState& chainsInEditState() { return chainsInEditStateHeld.get(); }

platform::HeldPart<ChainsInEditState>& heldChainsInEditState() { return chainsInEditStateHeld; }

const FXChainClass* ChainsInEditState::chainInEdit() const {
    return ZR5Chain.contains(Cur_Chain) ? &ZR5Chain(Cur_Chain) : nullptr;
}
