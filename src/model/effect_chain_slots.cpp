/*
 * Owns the chain models; sized by last slot, so the reset loop includes 500.
 */
#include "model/effect_chain_slots.h"

namespace Declaration_Module {

ObjectArray<FXChainClass> ZR5Chain{kLastChainSlot};

void resetChainModels() {
    for (int slot = 0; slot <= kLastChainSlot; ++slot) ZR5Chain.clear(slot);
}

}  // namespace Declaration_Module
