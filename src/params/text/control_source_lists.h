#pragma once
// The instrument's names of the numbers that select a signal or an operation: control sources,
// the inputs and operators of a layer's FUN functions, and the destinations of a zone controller.
// Each function maps any number to a text and keeps no state; the empty text marks a number that
// names nothing.
//
// The MIDI rule: in the control-source, FUN-input and destination lists a number below 128 without
// a fixed text is "MIDI " and its magnitude with at least two digits ("MIDI 03", -5 "MIDI 05").

#include <cstdint>
#include <string>

namespace ZR5_Labels_Module {

// Control sources; PEPModControl is the dispatchers' entry and gives the same texts.
std::string PEPModControl(std::int64_t value);
std::string PEPModControl_norm(std::int64_t value);

// FUN inputs a and b: the control sources in their own spellings, and 133..251 the constants
// -0.99 .. 0.99.
std::string PEPModFunControl(std::int64_t value);

// FUN operators (no MIDI rule).
std::string PEPFunFun(std::int64_t value);

// Destinations of a zone controller or key trigger; SEP_ModDest is the dispatchers' entry and gives
// the same texts.
std::string SEP_ModDest(std::int64_t value);
std::string SEP_ModDest_norm(std::int64_t value);

}  // namespace ZR5_Labels_Module
