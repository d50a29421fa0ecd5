#pragma once
// The one place a value of the effect rack is written: every store that holds it takes it together,
// whether it comes from an edit (through the parameter store's rack domain) or from a box the
// instrument sent.

#include <optional>

#include "model/core/value_write_keys.h"

class FXChainClass;

namespace New_FXModule {

// The value of parameter `index` of box `box` that `chain` holds in its box's bytes (DAT_X), as the
// box holds it; nothing where the chain has not received the box or its bytes do not reach the word.
std::optional<int> ChainRackValue(const FXChainClass& chain, int box, int index);
// Writes that value into the chain's box bytes alone (the rack values are left as they are); false,
// nothing written, where ChainRackValue answers nothing. With the key of the chains in edit, as
// StoreRackValue.
bool StoreChainRackValue(value_write_keys::ChainsInEdit, FXChainClass& chain, int box, int index, int value);

// Writes parameter `index` (0..70) of box `box` (0..16) = `value`: where `chain` is given and has
// received that box (ChainBox), into the box's bytes (DAT_X), the word its algorithm's offset places
// the parameter at, as the box holds it (a negative value as its 16-bit word), so that the box read
// back gives the value; where that chain is the chain in edit, the rack values (editState().STS_FXR)
// read it there. Elsewhere (no chain, a box not received, a word past the box's bytes, another chain
// than the one in edit) the rack values keep it in their own cell (effect_rack_cells.h). A box or
// index outside the rack: nothing is written.
void StoreRackValue(value_write_keys::ChainsInEdit, FXChainClass* chain, int box, int index, int value);

}  // namespace New_FXModule
