#pragma once
// What the two programs of the JACK reconnection test share: the stored program the editor
// receives once the JACK server has been started again (in bank 8, ids 1025 to 1152).

#include "support/instrument_samples.h"
#include "support/simulated_instrument.h"

namespace reconnect_jack {

inline constexpr int kBank = 8;
inline constexpr int kReceivedProgram = 1100;
inline sim::ProgramMemory receivedProgram() { return sim::ProgramMemory(sim::sampleProgram(kReceivedProgram % 100, 2)); }

}  // namespace reconnect_jack
