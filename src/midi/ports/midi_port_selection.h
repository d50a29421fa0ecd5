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

}  // namespace MIDI_Module
