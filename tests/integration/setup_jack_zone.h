#pragma once
// The zone block the JACK setup tests start from: an empty zone on one MIDI channel over a range
// of keys, which each test then gives the values it edits.

#include <cstdint>

#include "support/simulated_instrument.h"

namespace setup_jack {

// A zone on MIDI channel `channel` over keys low..high.
inline sim::Bytes keyZone(int channel, int low, int high) {
    sim::Bytes z = sim::SetupMemory::emptyZone();
    z.setU8(3, static_cast<std::uint8_t>(channel));
    z.setU8(18, static_cast<std::uint8_t>(low));
    z.setU8(19, static_cast<std::uint8_t>(high));
    return z;
}

}  // namespace setup_jack
