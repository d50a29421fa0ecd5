#pragma once
// Which MIDI ports the program uses: the names of the endpoints at the last listing, the chosen
// positions in those lists, and the names of the chosen endpoints, which are what is kept from one
// run to the next (the positions change whenever the platform's endpoints change).
//
// The name tables are 1-based (cell k+1 names endpoint k of the listing; cell 0 is not used) and
// hold at most kMaxListedPorts names; cells above the count may hold names of an earlier listing.

#include <array>
#include <string>

namespace MIDI_Module {

inline constexpr int kMaxListedPorts = 64;
using PortNameTable = std::array<std::string, kMaxListedPorts + 1>;

extern int MIDIPORT_OUT_COUNT;  // destinations at the last listing
extern int MIDIPORT_IN_COUNT;   // sources at the last listing
extern PortNameTable MIDIPORT_OUT_NAME;
extern PortNameTable MIDIPORT_IN_NAME;

// Positions (from 0) of the chosen endpoints in the current listing; -1 = none.
extern int MIDI_OUT_NUMBER;  // the instrument destination
extern int MIDI_IN_NUMBER;   // the instrument source
extern int MIDI_KBD_NUMBER;  // the controller-keyboard source

// Display names of the chosen endpoints as they were when activated; "" = none.
extern std::string MIDI_OUT_STRING;
extern std::string MIDI_IN_STRING;
extern std::string MIDI_KBD_STRING;

void resetPortSelection();

}  // namespace MIDI_Module
