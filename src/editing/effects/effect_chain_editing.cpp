#include "editing/effects/effect_chain_editing.h"

#include "midi/protocol/exchange/nrpn_encoder.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/parameters/effect_chain_addresses.h"

namespace FXChainEditing {

void SendChainValue(int chainCode, const parameter_facts::Address& address, int value) {
    // A layer's chain is addressed by its own layer, the chain in edit, which need not be the current
    // layer (the layer table and the layer mixer open the chain of any row).
    const auto target = EffectChainAddresses::ChainTarget(chainCode, chainCode);
    if (!target) return;
    NRPN_Module::Send_NRPN_Any(editState().CUR_CHANNEL, target->object, target->sub, address.s, address.i, address.p,
                               value);
}

bool UpdChain(value_write_keys::ChainsInEdit key, FXChainClass& chain, int position, int value) {
    if (!chain.StoreChainValue(key, position, value)) return false;
    if (const auto address = EffectChainAddresses::ChainAddress(position)) {
        SendChainValue(editState().Cur_Chain, {address->a1, address->a2, address->a3}, value);
    }
    return true;
}

}  // namespace FXChainEditing
