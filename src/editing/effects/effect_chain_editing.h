#pragma once
// Applying one edited value of the effect chain in edit: the chain model first, then the instrument.

#include "model/core/value_write_keys.h"
#include "model/parameters/parameter_facts.h"

class FXChainClass;

namespace FXChainEditing {

// Sends `value` as a parameter change with `address` to the chain of slot `chainCode` (its message
// object and sub-object; a layer's chain that layer's, whatever the current layer) on the current
// channel. A slot that names no chain sends nothing.
void SendChainValue(int chainCode, const parameter_facts::Address& address, int value);

// Stores one edited value at a chain block position and sends it as a parameter change to the
// chain in edit (by editState().Cur_Chain); a position without an address is stored only.
// False, with nothing stored or sent, for a position outside the block. With the key of the chains
// in edit, as the chain's StoreChainValue.
[[nodiscard]] bool UpdChain(value_write_keys::ChainsInEdit key, FXChainClass& chain, int position, int value);

}  // namespace FXChainEditing
