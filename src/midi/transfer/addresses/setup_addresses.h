#pragma once
// Parameter-change messages of the setup (Multi) in the instrument's edit buffer, all on MIDI
// channel 0: base parameters as object 4, zone parameters as object 5 with the zone as sub-object,
// and effect, EQ and compressor parameters as object 6.
//
// The base and effect senders take a ready three-part address. The zone sender takes the address
// of a setup parameter number from its control in the setup control table STPPAR.

#include "midi/protocol/exchange/dump_requests.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace NRPN_Module {

constexpr int kSetupBaseObject = DumpReq_Module::kSetupBaseEdits;
constexpr int kSetupZoneObject = DumpReq_Module::kSetupZoneEdits;
constexpr int kSetupEffectsObject = DumpReq_Module::kSetupEffectsEdits;
constexpr int kSetupChannel = 0;
// The riff tempo of a zone may arrive scaled by 100 (12000 for 120); such values are scaled back.
constexpr int kRiffTempoParameter = setup_parameters::kRiffTempo;

// Sends one setup base parameter (object 4, sub-object 0). The value is held to -8192..8191.
void Send_NRPN_SetB(int first, int second, int third, int value);
// Sends one setup effect parameter (object 6, sub-object 0). The value is held to -8192..8191.
void Send_NRPN_SetFX(int first, int second, int third, int value);
// Sends setup parameter n of one zone (object 5, sub-object = zone) with the address of the control
// STPPAR(n). A riff tempo above 1000 is divided by 100 first. Nothing is sent, and the answer is
// false, for a zone outside 0..15, a parameter number without a described control (an empty slot,
// or a control no table has described yet) or a channel outside 0..15.
[[nodiscard]] bool Send_NRPN_Setup_Zone(int channel, int zone, int parameter, int value);

}  // namespace NRPN_Module
