#pragma once
// What the two programs of the JACK protocol test share: the editor's client name, what the
// simulated instrument holds, and the message that ends the instrument's program.
//
// The instrument program offers the instrument's ports on the JACK server; the editor program
// finds them, saves them as its chosen ports and starts its MIDI as at start-up, then identifies
// the instrument, reads a whole program, meets an error code, sends a program and reads it back,
// and asks for the identity again, at which the instrument goes away (its ports close).

#include "jack_instrument_program.h"
#include "support/instrument_samples.h"
#include "support/simulated_instrument.h"

namespace protocol_jack {

inline constexpr const char* kEditorClient = "zr5-protocol-editor";
using jack_instrument::kStop;  // MIDI Stop: the instrument program ends

inline constexpr int kReadChannel = 4;   // holds a program of three layers
inline constexpr int kSendChannel = 9;   // the editor sends a program here and reads it back
inline constexpr int kAbsentLayer = 7;   // asked for on the read channel: an error code comes back

inline sim::ProgramMemory readProgram() { return sim::ProgramMemory(sim::sampleProgram(51, 3)); }
inline sim::ProgramMemory sentProgram() { return sim::ProgramMemory(sim::sampleProgram(52, 2)); }

inline void fill(sim::SimulatedInstrument& instrument) {
    instrument.store.editPrograms[kReadChannel] = readProgram();
    instrument.faults.set(sim::MessageKind::Identity, sim::Fault{sim::FaultAction::GoAway, 2, -1, 1});
}

}  // namespace protocol_jack
