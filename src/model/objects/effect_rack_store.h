#pragma once
// The one place a value of the effect rack is written: every store that holds it takes it together,
// whether it comes from an edit (through the parameter store's rack domain) or from a box the
// instrument sent.

class FXChainClass;

namespace New_FXModule {

// Writes parameter `index` (0..70) of box `box` (0..16) = `value` into the rack values
// (editState().STS_FXR) and, where `chain` is given and has received that box (ChainBox), into the
// box's bytes (DAT_X): the word its algorithm's offset places the parameter at, as the box holds
// it (a negative value as its 16-bit word), so that the box read back gives the value. A word past
// the box's bytes is not written. A box or index outside the rack: nothing is written.
void StoreRackValue(FXChainClass* chain, int box, int index, int value);

}  // namespace New_FXModule
