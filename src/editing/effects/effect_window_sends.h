#pragma once
// What the modulation window and the effect preset chooser ask of the instrument and of the
// transfer status window: the chain in edit asked for again, the re-read a box change started ended
// once its chain is shown, and a preset put into a box. The windows reach the instrument only
// through here.

#include "model/views/effect_chain_views.h"

namespace EffectWindowSends {

// The open modulation window, as the chain receive reaches it.
using ModulationWindow = ::ModulationWindow;
using ::Listen;

// Asks for the base of the chain in edit (0..31 a layer's, 32..34 the program's) as a plain request:
// the reply fills the chain model when it comes, and nothing waits for it. Off line, or for another
// chain number, nothing is asked.
void RequestChainInEdit();

// A received chain has been shown in the modulation window: a transfer status window that only
// re-reads the chain (mode 0, as a box change opens it) has what it waited for and closes.
void EndChainReRead();

// Puts effect preset `id` (1..2560) into box `box` (0..15) of chain `chain` (0..34): the box-change
// command with the id as two 7-bit bytes. True when it was sent; off line, or for an id, box or
// chain outside, nothing is sent.
bool SendBoxPreset(int chain, int box, int id);

}  // namespace EffectWindowSends
