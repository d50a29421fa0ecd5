#pragma once
// Applying one edited value of the effect chain in edit: the chain model first, then the instrument.

class FXChainClass;

namespace FXChainEditing {

// Stores one edited value at a chain block position and sends it as a parameter change to the
// chain in edit (by editState().Cur_Chain); a position without an address is stored only.
// False, with nothing stored or sent, for a position outside the block.
[[nodiscard]] bool UpdChain(FXChainClass& chain, int position, int value);

}  // namespace FXChainEditing
