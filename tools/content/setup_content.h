#pragma once
// The factory setups (Multis): a few of bank 0, the initial setup 128 whose first zone the setup
// editor copies into new zones and whose effect block it resets to, and one in the edition's extra
// range.
//
// A zone holds its program, MIDI channel and key range; it is active, plays every velocity through
// the linear curve, bends two semitones, sends no entry or exit volume or pan, and has eight drum
// pads of the first pad type and no key triggers. The effect block names the two aux chains and
// leaves every channel's aux levels to its program.

#include <utility>
#include <vector>

#include "model/setup/stored_setup.h"

namespace content {

std::vector<std::pair<int, ObjSetupClass>> factorySetups();

}  // namespace content
