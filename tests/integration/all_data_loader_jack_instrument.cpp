// The simulated instrument of the JACK all-data loader test (see all_data_loader_jack_session.h).
// It serves, empty, until the editor sends MIDI Stop, then checks against the records of the file
// the editor loaded: it stores both programs, both chains and the algorithm byte for byte (a named
// object's name field and body; an algorithm's whole bytes), nothing else, and the object messages
// it received wrote them one after the other in the queued order (Send Selected's four objects,
// then the other program, which the first Send All finds changed), each object prepared, sent and
// saved before the next one was
// prepared; every save's acknowledgement is held back for a second, and nothing further may come
// in the meantime. Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "all_data_loader_jack_session.h"
#include "jack_instrument_program.h"
#include "jack_object_writes.h"
#include "support/simulated_instrument.h"

using namespace all_data_loader_jack;
using jack_instrument::check;

namespace {

using jack_object_writes::isSave;
using jack_object_writes::ObjectStep;
using jack_object_writes::objectSteps;

// Serves with the acknowledgement of every save held back for a second: while one is held, the
// editor must send no further object message. Answers whether Stop came in time; `waited` tells
// whether the editor waited at every held acknowledgement, `held` how many it was made to wait for.
bool serveHoldingSaveAcknowledgements(jack_instrument::Program& program, bool& waited, int& held) {
    sim::SimulatedInstrument& instrument = program.instrument();
    instrument.faults.set(sim::MessageKind::ObjectSave, {.action = sim::FaultAction::Delay, .times = -1});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(150);
    std::size_t released = 0;  // saves whose acknowledgement went out
    while (std::chrono::steady_clock::now() < deadline) {
        const bool stopped = program.serveUntilStop(std::chrono::seconds(1));
        const std::vector<ObjectStep> steps = objectSteps(instrument.received);
        std::size_t saves = 0;
        for (const ObjectStep& step : steps) saves += isSave(step) ? 1 : 0;
        if (saves > released) {
            ++held;
            // Held since the save came: it must still be the last object message received.
            waited = waited && saves == released + 1 && isSave(steps.back());
            instrument.releaseDelayed();
            released = saves;
        }
        if (stopped) return true;
    }
    return false;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    bool waited = true;
    int held = 0;
    if (!check(serveHoldingSaveAcknowledgements(program, waited, held), "the editor said stop")) return 1;
    const std::optional<std::string> file = readFile(kFilePath);
    if (!check(file.has_value(), "the editor's all-data file can be read")) return 1;

    sim::SimulatedInstrument& instrument = program.instrument();
    bool passed = jack_object_writes::holdsEveryObject(instrument.store, *file, fileObjects(),
                                                       jack_object_writes::holdsTheFileBytes, "no other object was stored");
    passed = jack_object_writes::writtenOneAfterTheOther(
                 objectSteps(instrument.received), expectedOrder(),
                 "the program, chain 1100, chain 1101 and algorithm 1200 came in this order, then program 1031 "
                 "alone") &&
             passed;
    passed = jack_object_writes::noneRefused(instrument) && passed;
    const int saves = static_cast<int>(expectedOrder().size());
    passed = check(held == saves && waited, "while each save's acknowledgement was held back, the editor sent nothing more") &&
             passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
