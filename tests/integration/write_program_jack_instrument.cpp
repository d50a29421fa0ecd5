// The simulated instrument of the JACK Write Program test (see write_program_jack_session.h). Its
// program in edit on channel 1 is a sample program; it serves until the editor sends MIDI Stop,
// then checks that it stored that program under the id with the typed name, and that the store
// command came before the program change. Exits 0 when so.

#include <cstdio>

#include "jack_instrument_program.h"
#include "support/instrument_samples.h"
#include "write_program_jack_session.h"

using namespace write_program_jack;

namespace {

// F0 07 18 dev 02 bank number channel 00 00 11 name F7: the program store command.
bool isProgramStore(const sim::Bytes& m) {
    return m.size() > 12 && m.u8(4) == 2 && m.u8(10) == 0x11 && m.u8(5) * 128 + m.u8(6) == kWrittenId;
}

// F0 07 18 dev 20 channel bank number F7: the program change.
bool isProgramChange(const sim::Bytes& m) {
    return m.size() == 9 && m.u8(4) == 0x20 && m.u8(6) * 128 + m.u8(7) == kWrittenId;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.editPrograms[0] = sim::ProgramMemory(sim::sampleProgram(kSeed, 2));
    const bool stopped = program.serveUntilStop(std::chrono::seconds(100));

    int store = -1, change = -1, index = 0;
    for (const auto& m : program.received()) {
        if (store < 0 && isProgramStore(m)) store = index;
        if (change < 0 && isProgramChange(m)) change = index;
        ++index;
    }
    bool passed = jack_instrument::check(stopped, "the editor said stop");
    passed = jack_instrument::check(store >= 0 && change > store, "the store command came before the program change") &&
             passed;
    const auto stored = program.instrument().store.program(kWrittenId);
    passed = jack_instrument::check(stored.has_value() && stored->name() == kStoredName,
                                    "the program in edit is stored under the id with the typed name") &&
             passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
