#pragma once
// Value texts of program, layer and effect parameters: option lists, switches and plain numbers
// with a unit or a word, as the instrument shows them. Each function maps any value to a text and
// keeps no state; a value that an option list does not name gives the empty text.

#include <cstdint>
#include <string>

namespace ZR5_Labels_Module {

// Option lists.
std::string PEP1AltMethod(std::int64_t value);   // 0 "Switched", 1 "Continuous"
std::string PEP1PlayBack(std::int64_t value);    // 0 "Normal" .. 3 "Noise"
std::string PEP2VelZone(std::int64_t value);     // 0 "ppp" .. 7 "fff"
std::string PEP2PBMode(std::int64_t value);      // 0 "All", 1 "OFF", 2 "Key"
std::string PEP2S(std::int64_t value);           // 0 "Reverse", 1 "Normal"
std::string PEPOutPanMode(std::int64_t value);   // 0 "Fixed" .. 3 "Reverse"
std::string PEPFXMODE(std::int64_t value);       // layer effect mode, 0..2
std::string PEPFXOUT(std::int64_t value);        // effect chain output, 0 "Auto", 1 "Main", 2 "Sub"
std::string PEPLoopSeg(std::int64_t value);      // envelope loop segment, 0 "Off" .. 6 "Seg 3 B"
std::string PEPLFOShape(std::int64_t value);     // 45 named shapes among the codes 0..59
std::string PEPLFOPhase(std::int64_t value);     // 0..3: "0 deg" .. "270 deg"

// Switches: 0 gives the first text, any other value the second (PEPLASRMODE: 1 the second,
// any other the third).
std::string PEPEnvMode(std::int64_t value);      // "User" / "Natural"
std::string PEPOFFON(std::int64_t value);        // "OFF" / "ON"
std::string PEPPREPOST(std::int64_t value);      // "POST" / "PRE"
std::string PEPDBPERCENT(std::int64_t value);    // "dB" / "%"
std::string PEPLASRMODE(std::int64_t value);     // "Normal" / "Hold" / "Repeat"

// Numbers with a unit or a word.
std::string PEP1Xpose(std::int64_t value);       // "<v> ST"
std::string PEPPERCENT(std::int64_t value);      // "<v> %"
std::string PEPDB(std::int64_t value);           // "<v> dB"
std::string PEPLoopX(std::int64_t value);        // 0 "Inf", else "<v> x"
std::string PEPUSEFX(std::int64_t value);        // "Layer <v+1>"
std::string PEP2AltInput(std::int64_t value);    // 127 "None", else "Layer <v+1>"
std::string PEPDBFX(std::int64_t value);         // 0 "OFF", else "<v-96> dB"

// Named numbers: the pan tables 0..9 by number and name; any other value in decimal.
std::string PEPPANT(std::int64_t value);

}  // namespace ZR5_Labels_Module
