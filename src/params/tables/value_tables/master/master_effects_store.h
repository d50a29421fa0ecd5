#pragma once
// The effects values of the master in edit bound to the parameter store: a parameter of the effect
// rows the master shares with the setup (model/setup/setup_effect_description.h) that an edit writes
// into the effects block and reads back as written (every master row but the effect allocations,
// whose value the instrument makes of two bytes) is read from and written to its place in the
// effects block of the master in edit (editState().ZR5MASTER->DAT_F), under the key
// {kMasterEffects, 0, 0, n}, n the master control's number (the position for the EQ, compressor and
// bar; a channel block's first number + channel - 1); its range is its row's. Setting one announces
// Change{Subject::MasterEffectValue, kAny, kAny, position, value}.
//
// The allocations, and every value while no master is in edit or its effects block is too short,
// stay cells of the master values (master_value_table.h).

#include <optional>

#include "model/parameters/parameter_store.h"

namespace master_effects_store {

parameter_store::Key keyOf(int number);

// The number of the bound value at an effects position; nothing for a position no bound value lies at.
std::optional<int> numberAt(int position);

// The effects position of a bound number's value; nothing for a number that is not bound.
std::optional<int> positionOf(int number);

// The master effects values as the store reads and writes them, which the run binds to kMasterEffects once, at its
// start.
parameter_store::DomainValues& values();

// The value the master in edit's effects block holds for n; nothing when n is not bound, no master
// is in edit or its effects block does not reach n's bytes.
std::optional<int> held(int number);

// Writes a value into that place without a check or an announcement (a decoded or restored value),
// in the form an edit writes it; false where `held` would answer nothing.
bool put(int number, int value);

}  // namespace master_effects_store
