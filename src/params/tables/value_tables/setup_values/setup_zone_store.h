#pragma once
// The zone values of the setup in edit bound to the parameter store, under the key {kSetup, z, 0, n}:
// every zone parameter of zone z (a zone row of the setup description, a drum pad's control, a key
// trigger's destination or value). Setting one announces
// Change{Subject::SetupInEditZoneValue, kAny, z, n, value}.
//
// A row that the description places in the zone block (setup_parameter_description.h, its
// BytePlace) is read from and written to zone z's block in editState().ZR5SET, in its range; the
// riff's start and stop as their tick positions and as bar, beat and tick read from and written into
// those. Until that block reaches the place, and for every other zone value, the value is kept in
// the zone's row of the setup values (setup_value_array.h), whose cells the block's decoders fill
// too: the low halves the riff positions are sent as, the riff's tempo, tempo fraction and beats per
// minute, the last switch row (no block in the zone), the drum pads (each slot a pad type uses, held
// to the range its pad's type in the zone gives it, model/setup/drum_pad_description.h) and the key
// triggers (-1..177 and 0..127). Every range and every membership comes from these descriptions;
// none from a control.

#include <optional>

#include "model/parameters/parameter_store.h"

namespace setup_zone_store {

parameter_store::Key keyOf(int zone, int parameter);

// Whether n is a zone parameter that the description places in the zone block.
bool placed(int parameter);

// The range a zone value kept in the setup values is held to, whatever the zone: its row's, or for a
// drum pad slot every range a pad type gives it (drum_pads::WidestRange; the store's range of a zone's
// pad value is its pad type's there); nothing for a single-valued row or a number without either (its
// value is taken as given).
std::optional<parameter_facts::Range> KeptRange(int parameter);

// The zone values as the store reads and writes them, which the run binds to kSetup once, at its
// start.
parameter_store::DomainValues& values();

// The value zone z's block holds for n; nothing when n has no place there or the block does not
// reach it.
std::optional<int> held(int zone, int parameter);

// Writes a value into zone z's block without a check or an announcement (a decoded value); false
// where `held` would answer nothing.
bool put(int zone, int parameter, int value);

}  // namespace setup_zone_store
