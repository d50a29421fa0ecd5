#pragma once
// The number of effect chain models of the editor (editState().ZR5Chain), one per chain slot 0 to 500
// (editState().Cur_Chain names the one in edit: 0..31 the chain of a layer of the program in edit,
// 32..34 its Aux 1, Aux 2 and Insert chains).

#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/store/object_store.h"

namespace Declaration_Module {

constexpr int kLastChainSlot = 500;

}  // namespace Declaration_Module
