#pragma once
// What the two programs of the JACK setup pages test share: the editor's client name, the setup in
// edit the simulated instrument holds, the zone parameters the pages edit and what the
// instrument's panel changes.
//
// The editor program starts the real application (main window offscreen) on the instrument's
// ports and opens the setup editor in setup mode, which asks for the setup's base and first zone.
// Its "Controls" page button shows the controls page; a wheel step on the zone's "Bend Range Up
// ST" sends exactly that zone parameter change. Someone then sets the zone's "Bend Range Up CT" on
// the instrument's panel (a test cue); a click on the zone's button asks for the zone again and the
// controls page shows the panel's value, and the edited bend range as the instrument now holds it.
// On the "Riff" page the riff is switched on and its "Tempo" set to BPM (120 and no hundredths go
// out), its hundredths field stepped and then its BPM field: the BPM edit sends the riff tempo once,
// as the tempo x 100 + hundredths that the sender takes back to whole beats per minute; the
// hundredths travel as their own parameter. Off line, the "Switches" page shows and a wheel step on
// it changes the stored value, sending nothing; asked who is there, the instrument answers and the
// editor is on line again. The editor then ends the instrument with MIDI Stop: the instrument
// program checks the parameter changes that came, in order, and what its setup in edit holds, and
// its ports go away. With them gone the editor is off line, and a step on the switches page again
// changes the stored value and sends nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "jack_instrument_program.h"
#include "setup_jack_zone.h"
#include "support/instrument_objects.h"
#include "support/simulated_instrument.h"

namespace setup_pages_jack {

inline constexpr const char* kEditorClient = "zr5-setup-pages";

inline const std::string kSetupName = "Pages Multi";
inline constexpr int kZone = 0;
inline constexpr int kZones = 2;

// The zone's up bend ranges: "Bend Range Up ST" (setup parameter 5, zone byte 6, address 0, 0, 3)
// and "Bend Range Up CT" (6, zone byte 7, address 0, 0, 4).
inline constexpr int kBendUp = 5;
inline constexpr int kBendUpCents = 6;
inline constexpr int kBendUpByte = 6;
inline constexpr int kBendUpCentsByte = 7;
inline constexpr int kOldBendUp = 2;
inline constexpr int kEditedBendUp = kOldBendUp + 1;  // one wheel step up
inline constexpr int kOldBendUpCents = 10;
inline constexpr int kPanelBendUpCents = 37;  // set on the instrument's panel

// The riff of the zone: "Active" (257), "Tempo" (276: 1 is BPM) and the tempo's hundredths (277);
// the BPM field starts at 120 and one step takes it and the hundredths up by one.
inline constexpr int kRiffActive = 257;
inline constexpr int kRiffTempo = 276;
inline constexpr int kRiffTempoFraction = 277;
inline constexpr int kRiffTempoBpm = 292;
inline constexpr int kTempoIsBpm = 1;
inline constexpr int kStartBpm = 120;
inline constexpr int kEditedBpm = kStartBpm + 1;
inline constexpr int kEditedHundredths = 1;

// Zone parameter changes: object 5, the zone as sub-object, address (section, 0, third).
inline constexpr int kZoneObject = 5;
inline constexpr int kZoneSection = 0, kRiffSection = 6, kSwitchSection = 3;
inline constexpr int kBendUpThird = 3, kBendUpCentsThird = 4;
inline constexpr int kRiffActiveThird = 0, kRiffTempoThird = 14, kRiffFractionThird = 15;

inline sim::ParameterChange zoneChange(int section, int third, int value) {
    return {0, kZoneObject, kZone, section, 0, third, value};
}

// Every zone parameter change the editor sends while on line, in order.
inline std::vector<sim::ParameterChange> expectedChanges() {
    return {
        zoneChange(kZoneSection, kBendUpThird, kEditedBendUp),
        zoneChange(kRiffSection, kRiffActiveThird, 1),
        zoneChange(kRiffSection, kRiffTempoThird, kStartBpm),  // "Tempo" set to BPM
        zoneChange(kRiffSection, kRiffFractionThird, 0),
        zoneChange(kRiffSection, kRiffFractionThird, kEditedHundredths),
        zoneChange(kRiffSection, kRiffTempoThird, kEditedBpm),  // the BPM field's edit
    };
}

// The switches page's edit off line: switch SW (zone switch 4), its "ON Value" (row 2).
inline constexpr int kSwitchOnValue = 742;

// A zone on MIDI channel `channel` over keys low..high with the old bend ranges.
inline sim::Bytes zone(int channel, int low, int high) {
    sim::Bytes z = setup_jack::keyZone(channel, low, high);
    z.setU8(kBendUpByte, static_cast<std::uint8_t>(kOldBendUp));
    z.setU8(kBendUpCentsByte, static_cast<std::uint8_t>(kOldBendUpCents));
    return z;
}

inline sim::SetupMemory setup() {
    sim::SetupParts parts;
    parts.name = kSetupName;
    parts.zones = {zone(1, 0, 59), zone(2, 60, 127)};
    return sim::SetupMemory(parts);
}

}  // namespace setup_pages_jack
