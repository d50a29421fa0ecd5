#pragma once
// The effects values of the setup in edit bound to the parameter store: a parameter of the effect
// description that an edit writes into the effects block and reads back as written (every written
// row but the effect allocations, whose value the instrument makes of two bytes) is read from and
// written to its place in editState().ZR5SET's effects block, under the key {kSetupEffects, 0, 0, n}
// (n the control's number, a channel block's first number + channel - 1); its range is the setup's
// range of its row. Setting one announces
// Change{Subject::SetupInEditEffectValue, kAny, kAny, position, value}.
//
// While a cut-off effects block sits in the setup, the values stay in the last whole one
// (kept_whole_block.h). The rows not bound (the allocations, the channel outputs, which are read
// from the block and never written, and the unshown aux blocks) stay cells of the setup values.

#include <optional>

#include "model/parameters/parameter_store.h"

namespace setup_effects_store {

parameter_store::Key keyOf(int number);

// Whether n is an effects parameter whose value lives in the effects block.
bool placed(int number);

// The number of the value at an effect position; nothing for a position no bound value lies at.
std::optional<int> numberAt(int position);

// The effect position of a bound n's value; nothing for a number that is not bound.
std::optional<int> positionOf(int number);

// The effects values as the store reads and writes them, which the run binds to kSetupEffects once, at its
// start.
parameter_store::DomainValues& values();

// The value the effects block holds for n; nothing when n is not bound or no whole effects block
// has come yet.
std::optional<int> held(int number);

// Writes a value into the effects block without a check or an announcement (a decoded or restored
// value), in the form an edit writes it; false where `held` would answer nothing.
bool put(int number, int value);

}  // namespace setup_effects_store
