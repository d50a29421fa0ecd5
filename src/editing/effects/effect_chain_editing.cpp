#include "editing/effects/effect_chain_editing.h"

#include "midi/protocol/nrpn_encoder.h"
#include "model/effect_chain_addresses.h"
#include "model/effect_chain_model.h"
#include "model/edit_state.h"

namespace FXChainEditing {

bool UpdChain(FXChainClass& chain, int position, int value) {
    if (!chain.StoreChainValue(position, value)) return false;
    const auto address = EffectChainAddresses::ChainAddress(position);
    if (!address) return true;
    const auto target = EffectChainAddresses::ChainTarget(editState().Cur_Chain, editState().CUR_LAYER);
    if (!target) return true;
    NRPN_Module::Send_NRPN_Any(editState().CUR_CHANNEL, target->object, target->sub, address->a1, address->a2,
                               address->a3, value);
    return true;
}

}  // namespace FXChainEditing
