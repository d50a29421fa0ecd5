#pragma once
// The base values of the setup in edit bound to the parameter store, under the key
// {kSetupBase, 0, 0, n} (n the setup number, 1000 + base parameter p): every base parameter with a
// field in the base block. Setting one announces Change{Subject::SetupInEditBaseValue, kAny, kAny,
// p, value}.
//
// A base parameter whose row the setup description reads from the base block
// (setup_parameters::readFromBase) is read from and written to its byte of editState().ZR5SET's base
// block, in its row's range. Until a whole base block has come, and for the base values the block
// gives no value of (Arp Sync, the write-only bytes), the value is kept in row 0 of the setup values
// (setup_value_array.h), held to its control's range and to what a byte holds; a write-only byte the
// base block reaches is written too. While a cut-off base block sits in the setup, the values stay in
// the last whole one (kept_whole_block.h). The clock source (1026) and the tempo edits (1444 the
// tempo, 1445 its fraction: setup_parameters::kTempoEdits) have no byte: the clock source is kept in
// its cell, a tempo edit in the cell of its control (1025, 1027), which it is kept under by either
// key: the edit's, held to the tempo edit's range, and the control's (the key the tempo controls
// show and take their range from), held to the control's row's range and sent as the tempo edit.

#include <optional>

#include "model/parameters/parameter_store.h"

namespace setup_base_store {

parameter_store::Key keyOf(int number);

// Whether n is a base parameter whose value the base block holds.
bool placed(int number);

// The base values as the store reads and writes them, which the run binds to kSetupBase once, at its
// start.
parameter_store::DomainValues& values();

// The value the base block holds for n; nothing when n has no value there or no whole base block
// has come yet.
std::optional<int> held(int number);

// Writes a value into the base block without a check or an announcement (a decoded value); false
// where `held` would answer nothing or a byte cannot hold the value.
bool put(int number, int value);

}  // namespace setup_base_store
