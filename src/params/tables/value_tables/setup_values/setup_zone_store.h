#pragma once
// The zone values of the setup in edit bound to the parameter store: a zone parameter that the setup
// description places in the zone block (setup_parameter_description.h, its BytePlace) is read from
// and written to zone z's block in editState().ZR5SET, under the key {kSetup, z, 0, n}; its range is
// its row's. Setting one announces Change{Subject::SetupInEditZoneValue, kAny, z, n, value}.
//
// The riff's start and stop are bound as their tick positions and as bar, beat and tick read from
// and written into those. The zone rows without a place of their own are not bound and stay cells
// of the setup values (setup_value_array.h): the low halves the positions are sent as, the riff's
// tempo, tempo fraction and beats per minute (made from one tempo field by the riff rules), the last
// switch row (no block in the zone), and the drum pads, which have no rows.

#include <optional>

#include "model/parameters/parameter_store.h"

namespace setup_zone_store {

parameter_store::Key keyOf(int zone, int parameter);

// Whether n is a zone parameter that the description places in the zone block.
bool placed(int parameter);

// The zone values as the store reads and writes them, which the run binds to kSetup once, at its
// start.
parameter_store::DomainValues& values();

// The value zone z's block holds for n; nothing when n has no place or the block does not reach it.
std::optional<int> held(int zone, int parameter);

// Writes a value into zone z's block without a check or an announcement (a decoded or restored
// value); false where `held` would answer nothing.
bool put(int zone, int parameter, int value);

}  // namespace setup_zone_store
