#pragma once
// The effect chain models of the editor, one per chain slot 0 to 500 (ObjectModule::Cur_Chain
// names the one in edit: 0..31 the chain of a layer of the program in edit, 32..34 its Aux 1,
// Aux 2 and Insert chains).

#include "model/effect_chain_model.h"
#include "model/object_store.h"

namespace Declaration_Module {

constexpr int kLastChainSlot = 500;

// Access by a slot outside 0..500 throws std::out_of_range.
extern ObjectArray<FXChainClass> ZR5Chain;

// Every model back to a new one.
void resetChainModels();

}  // namespace Declaration_Module
