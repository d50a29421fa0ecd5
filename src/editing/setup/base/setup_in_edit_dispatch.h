#pragma once
// The edit paths of the setup in edit (editState().ZR5SET), one per domain: its zones, its base and
// its effects. Each apply checks the number and holds the value to its range, writes it once into
// the setup's block where the setup descriptions place it, marks the setup changed
// (SetupHasChanged), announces the change, then sends it to the instrument's edit buffer as one
// parameter-change message on channel 0 (the senders below).
//
// A number that is not a parameter of its kind is refused: nothing changes and nothing is sent (it
// would otherwise reach address 0, 0, 0, the Aux 1 effect chain). Off line (MIDI_Module::OnLine()
// false) an edit is taken and stored as on line and nothing is sent, the EQ timer's gathered send
// included. Each answers whether the edit was taken.

#include <optional>

#include "model/parameters/parameter_facts.h"

namespace SetupInEditDispatch {

// A riff position in ticks goes out in two parts: div and mod this.
inline constexpr int kRiffPositionSplit = 8192;

// Binds the zone, base and effects values of the setup in edit to the run's store, each domain with
// its sender as its one listener; the composition root binds them once, at the run's start.
void BindSetupValues();

// The range a zone value kept in the setup values is held to (setup_zone_store::KeptRange; the riff
// rules' positions and tempo, the drum pads): its row's, or for a drum pad slot every range a pad
// type gives it; nothing for a single-valued row or a number without either (its value is taken as
// given).
std::optional<parameter_facts::Range> ZoneRange(int parameter);
// Whether the store's range of zone z's parameter n holds `value`: true for a value taken as given,
// false for a zone or number the zone values do not hold.
bool InZoneRange(int zone, int parameter, int value);

// Zone parameter n (a setup control number) of zone z (0..15): refused for a zone outside 0..15 and
// for a number that is no zone parameter (a base or effect number among them). A riff tempo above
// 1000 is scaled back by 100. The value is set in the parameter store (setup_zone_store.h), which
// holds it to its range, writes it into the zone's block where the description places it and the
// block reaches the place, or else keeps it in the setup values, announces it as
// Change{Subject::SetupInEditZoneValue, kAny, zone, n, value}, and sends it by its listener (a value
// of the block under the row's address, any other as Upd_Zone sends it; nothing off line), which
// marks the setup changed.
[[nodiscard]] bool ApplySetupZoneValue(int zone, int parameter, int value);
// The same for an edit from a zone control: a value the description places in the zone block outside
// its row's range is refused (nothing changes, nothing is sent) rather than held.
[[nodiscard]] bool EditZoneValue(int zone, int parameter, int value);
// Base parameter p (3-5, 7-9, 11-13, 15, 16-21, 22, 24) or a tempo edit (444 the tempo, 0..400,
// 445 its fraction, 0..99: no byte holds them), announced as
// Change{Subject::SetupInEditBaseValue, kAny, kAny, p, value}. A base value is set in the parameter
// store (setup_base_store.h): one the base block holds is held to its row's range, written into the
// base block and sent under the row's address; any other (Arp Sync, the write-only bytes, or before a
// whole base block has come) is held to its control's range and to 0..255, written into its base
// byte where the block reaches it, kept in the setup values and sent as UpdBase sends it. The store's
// listener sends (nothing off line) and marks the setup changed. A tempo edit is held to its range,
// kept as the value of its control (the tempo, 1025, or its fraction, 1027) and sent by UpdBase.
// Base 26, the zone count's byte, is refused.
[[nodiscard]] bool ApplySetupBaseValue(int parameter, int value);
// The clock source (1026: 0 internal, 1 external), held to its range, kept in the setup values,
// announced as base parameter 26 and, when external, sent as the tempo 0.
[[nodiscard]] bool ApplyClockSource(int value);
// The same for an edit from a base control: a value the base block holds outside its row's range
// is refused (nothing changes, nothing is sent) rather than held.
[[nodiscard]] bool EditBaseValue(int parameter, int value);
// Effects position p: written into the effects block, announced as
// Change{Subject::SetupInEditEffectValue, kAny, kAny, p, value}, then sent (object 6); an EQ or
// compressor field (189..279 odd, 282..284) restarts the EQ timer instead, whose single shot sends
// the whole effects block to the edit buffer. Refused while no whole effects block has arrived. The
// value is set in the parameter store (effect_block_values.h: an allocation, a field no control
// shows included), held to its row's setup range, and sent by the store's listener.
[[nodiscard]] bool ApplySetupEffectValue(int position, int value);
// The same for an edit from an effects control: a value that lives in the block outside its row's
// range is refused (nothing changes, nothing is sent) rather than held.
[[nodiscard]] bool EditSetupEffectValue(int position, int value);

// The senders. Zone parameter n of zone z as the store took it, object 5 with the zone as
// sub-object under its control's address, and the setup marked changed: the send of the zone
// values' listener for a value the zone block does not hold (and for each part of a riff position);
// nothing is stored or held here. The sender scales a riff tempo (276) above 1000 back by 100; a
// MIDI Program (12) goes out as setup_parameters::midiProgramSent of it (the shown value stays).
// Off line nothing is sent, and a zone of the setup with a described control is still taken.
[[nodiscard]] bool Upd_Zone(int zone, int parameter, int value);
// Base parameter p, object 4; the tempo (444, 0..400) and its fraction (445, 0..99) as parameters
// 24 and 25 of zone 0. Nothing is stored here.
[[nodiscard]] bool UpdBase(int parameter, int value);
// Effects position p: its one edit path, ApplySetupEffectValue (the field is written, then sent).
[[nodiscard]] bool UpdFX(int parameter, int value);
// Channel output n (3700 + channel index): sent under its address (object 6) and the effects block
// asked for again, whose arrival brings the setup values into line; the setup is marked changed.
// False off line (nothing is sent) or for a number that is no channel output's.
[[nodiscard]] bool SendChannelOutput(int parameter, int value);

}  // namespace SetupInEditDispatch
