#pragma once
// The master common and MIDI values bound to the parameter store: a parameter of the master
// description (master_parameter_description.h) is read from and written to its place in the MIDI-mode
// block of the master in edit (editState().ZR5MASTER->DAT_M), under the key {kMaster, 0, 0, n}; its
// range is its row's. While no block reaches the place (no master in edit yet, or a short block)
// the place is the parameter's cell of the master values (master_value_table.h), kept until the
// block comes: every value in range is taken. Setting one announces
// Change{Subject::MasterValue, kAny, kAny, n, value}.
//
// The master effects values (the EQ, compressor, bar and per-channel rows) are a domain of their
// own, in the master's effects block (effect_block_values.h).

#include <optional>

#include "model/parameters/parameter_store.h"

namespace master_store {

parameter_store::Key keyOf(int parameter);

// The master values as the store reads and writes them, which the run binds to kMaster once, at its
// start.
parameter_store::DomainValues& values();

// The value n's place holds (the block's bytes, or the cell until the block comes); nothing when n
// is no master common or MIDI parameter.
std::optional<int> held(int parameter);

// Writes a value into that place without a check or an announcement (a decoded or restored value);
// false where `held` would answer nothing or the block's encoding cannot hold the value.
bool put(int parameter, int value);

}  // namespace master_store
