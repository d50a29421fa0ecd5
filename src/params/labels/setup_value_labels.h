#pragma once
// Value texts of setup (Multi) parameters: arpeggiator, riff and sync settings, ribbon sections,
// drum pads, zone status and switches, effect routing and the zone's input channel, as the
// instrument shows them. Each function maps any value to a text and keeps no state; a value that
// an option list does not name gives the empty text.

#include <cstdint>
#include <string>

namespace ZR5_Labels_Module {

// Arpeggiator.
std::string SEP_ArpLatch(std::int64_t value);     // 0 "Keys" .. 9 "1NoteAutoHi"
std::string SEP_ArpOrder(std::int64_t value);     // 0 "Played" .. 8 "Simultaneous"
std::string SEP_ArpBeat(std::int64_t value);      // 0 "Quarter Notes" .. 6 "32nd Triplets"
std::string SEP_ArpBeatsNew(std::int64_t value);  // every value "1/<v>"
std::string SEP_ArpLimit(std::int64_t value);     // 0 "Stop" .. 6 "Float Bipolar"
std::string SEP_ArpVel(std::int64_t value);       // 0 "First" .. 23 "MissNotes9"
std::string SEP_ArpSync(std::int64_t value);      // 0 "Not In Sync", else "Sync Mode"

// Riff and sync.
std::string SEP_RSyncZone(std::int64_t value);    // 0..35: first available, riffs, sequence, arps
std::string SEP_RSyncType(std::int64_t value);    // 0 "-----" .. 10 "Stop Wait"
std::string SEP_RSrcTrack(std::int64_t value);    // -1 "ALL", else "<v+1>"
std::string SEP_RTempo(std::int64_t value);       // -2 "SEQUENCE", -1 "SETUP", 0 "EXTERNAL", else "BPM"
std::string SEP_BMP(std::int64_t value);          // every value "<v> bpm"

// Ribbon.
std::string SEP_RibSec(std::int64_t value);       // 0 "Absolute", 1 "Relative"
std::string SEP_RibNum(std::int64_t value);       // 0 "One Section", 1 "Three Sections"

// Drum pads.
std::string SEP_DrumPadMode(std::int64_t value);  // 0 "---" .. 4 "Riff"
std::string SEP_PadParam(std::int64_t value);     // named parameters, else "Param <v>"

// Zone and switches.
std::string SEP_Status(std::int64_t value);       // 1, 2, 5, 6 named; 3 and 4 empty
std::string SEP_BankMode(std::int64_t value);     // 0 "---" .. 4 "T4100"
std::string SEP_NoteMap(std::int64_t value);      // 0 "OFF" .. 12 "Constant"
std::string SEP_VelCurve(std::int64_t value);     // 1 "Linear" .. 9 "Rvrs Crossfade"; 0 empty
std::string SEP_SWType(std::int64_t value);       // 0 "Momentary", 1 "Toggled"
std::string SEP_Estate(std::int64_t value);       // -1 "NONE", 0 "OFF", 1 "ON"
std::string SEP_EnEx(std::int64_t value);         // 0 "----", else "<v-1>"

// Routing.
std::string SEP_FXChnRT(std::int64_t value);      // 0 "PRG", 1 "Post", 2 "Pre"
std::string SEP_InpCh(std::int64_t value);        // -1..34: "None", local and MIDI channels, "Any ..."

}  // namespace ZR5_Labels_Module
