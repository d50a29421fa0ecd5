#pragma once
// Contents for the simulated instrument's store that tests and the JACK programs share: programs
// and setups whose every byte follows from a seed, so that a reader can tell each block, layer and
// zone apart, with byte values over the whole range 0 to 255.

#include "support/instrument_objects.h"

namespace sim {

// Bytes of a given length made from a seed.
Bytes seededBytes(int seed, std::size_t length);

// A program with the given number of layers, two info entries and three parameter-table entries;
// an organ-mode program carries the organ flag in its common and organ-mode blocks.
ProgramParts sampleProgram(int seed, int layers, bool organ = false);

// A setup with the given number of zones, whose drum pads are of every type and whose zones carry
// a few key triggers.
SetupParts sampleSetup(int seed, int zones);

}  // namespace sim
