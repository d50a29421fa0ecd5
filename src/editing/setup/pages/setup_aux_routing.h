#pragma once
// The setup's effect parameters as the aux effects window and the setup pages edit them, one
// parameter number at a time: the effect allocation, the aux send levels and send points of the 16
// channels, the aux overrides (Override, Chain, Mod Override), the override chains' outputs and the
// channel outputs. Where a parameter's value lies in the effect block and which address its
// parameter-change message (object 6) carries follow from the setup effect description
// (model/setup/setup_effect_description.h); PlaceOf answers them for one number.
//
// An edit is not clamped: a value outside the parameter's range is refused before anything
// changes. A written parameter takes its value in the effect block and from there in the setup
// values (STP_PAR row 0), marks the setup changed, announces Change{Subject::SetupInEditEffectValue} with its
// position, and goes out at once (the EQ, compressor and bar fields through the gathered send). A
// channel output is not written: its message goes out and the effect block is asked for again, whose
// arrival brings the setup values and the window into line. Off line nothing is sent or asked for;
// the editor's copy (values and block, the channel output's byte too) takes the edit.

#include <optional>

#include "model/parameters/parameter_facts.h"
#include "model/setup/setup_effect_description.h"

namespace SetupAuxRouting {

// Where an effect parameter's value goes: the position (item) of its field in the effect block,
// none for a channel output (never written), and the address of its message, none for the EQ,
// compressor and bar fields (the whole block goes out instead).
struct Place {
    const setup_effects::EffectParameter* row;
    int channel;  // 1..16 (1 for a single parameter)
    std::optional<int> item;
    std::optional<parameter_facts::Address> address;
    bool operator==(const Place&) const = default;
};

// The place of parameter number n (any channel of a channel block); nothing for a number that is no
// effect parameter or one the block does not hold (the unshown aux blocks 3500.., 3600..).
std::optional<Place> PlaceOf(int parameter);

// The edit range of parameter n: the setup control's (setup_effects::setupRange); nothing where
// PlaceOf has nothing.
std::optional<parameter_facts::Range> RangeOf(int parameter);

// The edit of effect parameter n to `value`, as described above; whether it was taken. Refused:
// a number without a place, a value outside its range, and a written parameter while no effect
// block has arrived (nothing changes).
[[nodiscard]] bool ApplyEffectParameter(int parameter, int value);

}  // namespace SetupAuxRouting
