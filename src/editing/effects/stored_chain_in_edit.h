#pragma once
// Off line the instrument answers no chain request, so the chain in edit comes from the object
// store: the stored chain that the slot's parameter of the program in edit on the current channel
// names (insert 84, aux 1 96, aux 2 108 on the program common page; a layer's Insert Chain 277)
// is read into the chain model of the slot, as its base and box sections would arrive, and the
// open chain editor is told of it as of a received chain. Edits then change that local copy only.

#include <optional>

#include "platform/dialogs/problem.h"

namespace StoredChainInEdit {

// The stored chain id the parameter of chain slot `slot` (0..31 a layer's, 32 aux 1, 33 aux 2,
// 34 insert) holds for the current channel; nothing for a number that names no slot.
std::optional<int> ChainNamedBySlot(int slot);

// Empties the chain model of `slot` and reads into it the stored chain its parameter names. A
// slot naming chain 0, an id outside the store or an id without data leaves the chain empty with
// no problem; a stored chain whose bytes do not hold its chain block and boxes whole leaves it
// empty with the damaged-chain problem. A number that names no slot changes nothing.
platform::Outcome LoadSlotChain(int slot);

// Tells the chain editor, the chain map and the other chain views of the chain in edit as a
// received chain does: its name on the editor's display, its box count, then each box's
// category caption and algorithm. Nothing for a chain in edit without a base.
void ShowChainInEdit();

}  // namespace StoredChainInEdit
