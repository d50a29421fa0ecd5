#pragma once
// The base values of the setup in edit bound to the parameter store: a base parameter whose row the
// setup description reads from the base block (setup_parameters::readFromBase) is read from and
// written to its byte of editState().ZR5SET's base block, under the key {kSetupBase, 0, 0, n} (n the
// setup number, 1000 + base parameter p); its range is its row's. Setting one announces
// Change{Subject::SetupInEditBaseValue, kAny, kAny, p, value}.
//
// While a cut-off base block sits in the setup, the values stay in the last whole one
// (kept_whole_block.h). The base rows without a value in the block are not bound and stay cells of
// the setup values (setup_value_array.h): Arp Sync, the write-only bytes, the tempo and the clock.

#include <optional>

#include "model/parameters/parameter_store.h"

namespace setup_base_store {

parameter_store::Key keyOf(int number);

// Whether n is a base parameter that the base block holds a value of.
bool placed(int number);

// The base values as the store reads and writes them, which the run binds to kSetupBase once, at its
// start.
parameter_store::DomainValues& values();

// The value the base block holds for n; nothing when n has no value there or no whole base block
// has come yet.
std::optional<int> held(int number);

// Writes a value into the base block without a check or an announcement (a decoded or restored
// value); false where `held` would answer nothing or a byte cannot hold the value.
bool put(int number, int value);

}  // namespace setup_base_store
