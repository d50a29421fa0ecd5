// The simulated instrument of the JACK damaged-answer test (see damaged_answer_jack_session.h). It
// holds three programs, puts a status byte inside every data piece of the first and never answers
// the open of the third; it serves until the editor sends MIDI Stop, then checks that the first
// program's data was asked for again and that the program after it was never asked for. Exits 0
// when so.

#include <cstdio>

#include "damaged_answer_jack_session.h"
#include "jack_instrument_program.h"
#include "support/instrument_samples.h"

using namespace damaged_answer_jack;

namespace {

// F0 07 18 device 5A op 00 kind(2) id(2) ...: an object message of the editor naming `id`.
bool names(const sim::Bytes& m, int op, int id) {
    return m.size() > 11 && m.u8(4) == 0x5A && m.u8(5) == op && sim::getGroups(m, 9, 2) == id;
}

int count(const std::vector<sim::Bytes>& received, int op, int id) {
    int n = 0;
    for (const sim::Bytes& m : received) n += names(m, op, id) ? 1 : 0;
    return n;
}

sim::Fault onlyFor(sim::FaultAction action, int id) {
    sim::Fault fault{action};
    fault.times = -1;
    fault.onlyKind = sim::kKindProgram;
    fault.onlyId = id;
    return fault;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    sim::SimulatedInstrument& instrument = program.instrument();
    for (const int id : {kDamagedId, kAfterDamagedId, kSilentId})
        instrument.store.putProgram(id, sim::ProgramMemory(sim::sampleProgram(kSeed + id % 100, 2)));
    instrument.faults.set(sim::MessageKind::ObjectRead, onlyFor(sim::FaultAction::StatusInside, kDamagedId));
    instrument.faults.set(sim::MessageKind::ObjectOpen, onlyFor(sim::FaultAction::Drop, kSilentId));
    const bool stopped = program.serveUntilStop(std::chrono::seconds(100));

    const std::vector<sim::Bytes>& received = program.received();
    bool passed = jack_instrument::check(stopped, "the editor said stop");
    passed = jack_instrument::check(count(received, sim::kOpRead, kDamagedId) >= 2,
                                    "the damaged program's data was asked for again") &&
             passed;
    passed = jack_instrument::check(count(received, sim::kOpOpen, kAfterDamagedId) == 0,
                                    "the program after it was not asked for") &&
             passed;
    passed = jack_instrument::check(count(received, sim::kOpOpen, kSilentId) >= 2, "the silent program was asked for again") &&
             passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
