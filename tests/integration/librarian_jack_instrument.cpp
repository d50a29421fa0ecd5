// The simulated instrument of the JACK program librarian test (see librarian_jack_session.h). It
// stores the two user programs of bank User A, refuses the first section sent into an edit buffer,
// and serves until the editor sends MIDI Stop, then checks what it stores: at 1030 the renamed
// program byte for byte, at 1025 the original, and no other program; and that an edit buffer holds
// the renamed program's common block and layers, sent again after the refusal. Exits 0 when so; 1
// otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <optional>

#include "jack_instrument_program.h"
#include "librarian_jack_session.h"
#include "support/simulated_instrument.h"

using namespace librarian_jack;
using jack_instrument::check;

namespace {

bool holds(const sim::InstrumentStore& store, int id, const sim::ProgramMemory& expected, const char* what) {
    const std::optional<sim::ProgramMemory> stored = store.program(id);
    const bool same = stored && stored->bytes() == expected.bytes();
    if (!same && !stored) std::printf("instrument: %s: nothing stored\n", what);
    if (!same && stored) printDifference("instrument", what, stored->bytes(), expected.bytes());
    return check(same, what);
}

// Some channel's edit buffer holds the program's common block and layers.
bool holdsInAnEditBuffer(const sim::InstrumentStore& store, const sim::ProgramMemory& expected) {
    for (const sim::ProgramMemory& edit : store.editPrograms) {
        if (edit.common() != expected.common() || edit.layerCount() != expected.layerCount()) continue;
        bool layers = true;
        for (int k = 0; k < expected.layerCount(); ++k) layers = layers && edit.layer(k) == expected.layer(k);
        if (layers) return check(true, "an edit buffer holds the renamed program, sent again after the refusal");
    }
    return check(false, "an edit buffer holds the renamed program, sent again after the refusal");
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    sim::InstrumentStore& store = program.instrument().store;
    store.putProgram(kSourceId, sourceProgram());
    store.putProgram(kTargetId, targetBefore());
    program.instrument().faults.set(sim::MessageKind::SectionData, {.action = sim::FaultAction::Refuse, .code = sim::kErrorBadSection});
    if (!check(program.serveUntilStop(std::chrono::seconds(150)), "the editor said stop")) return 1;

    bool passed = holds(store, kTargetId, targetAfter(),
                        "program 1030 holds the renamed program: the original's bytes with the new name");
    passed = holds(store, kSourceId, sourceProgram(), "program 1025 is as it was") && passed;
    passed = check(store.objects.size() == 2, "no other object was stored") && passed;
    passed = check(program.instrument().faults.take(sim::MessageKind::SectionData) == nullptr,
                   "a section sent into an edit buffer was refused") &&
             passed;
    passed = holdsInAnEditBuffer(store, targetAfter()) && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
