#pragma once
// The effect values of the chain in edit (the rack, the function and LFO/ASR panels and the
// modulation rows; params/effects/effect_domain_values.h) bound to the parameter store, each domain
// with its one listener, the sender: a value taken goes out as a parameter change through its
// address to the chain of the key's chain code (a rack value through its box parameter's address, a
// panel value through its chain parameter's and only when a chain model is there, a modulation field
// through its row and column's, the Box counted from 1 and none as 0). A code naming no chain sends
// nothing.

#include "model/parameters/parameter_store.h"

namespace New_FXModule {

// Binds the effect domains to the run's store, each with its sender as its one listener; the
// composition root binds them once, at the run's start.
void BindEffectValues();

}  // namespace New_FXModule
