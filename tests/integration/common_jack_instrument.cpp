// The simulated instrument of the JACK program-common edit test (see common_jack_session.h). It
// serves until the editor sends MIDI Stop, then checks that exactly one parameter change came, the
// pitch-bend range up, and that its program in edit holds it while the off-line edit never arrived.
// Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>

#include "common_jack_session.h"

using namespace common_jack;
using jack_instrument::check;

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.editPrograms[kChannel] = common_jack::program();
    if (!check(program.serveUntilStop(std::chrono::seconds(60)), "the editor said stop")) return 1;

    const sim::SimulatedInstrument& instrument = program.instrument();
    bool passed = check(instrument.parameterChanges == std::vector<sim::ParameterChange>{kExpectedChange},
                        "exactly the pitch-bend range change came, on the edited channel");
    const sim::Bytes common = instrument.store.editPrograms[kChannel].common();
    passed = check(common.u8(kBendUp) == kBendUpAfter, "the program in edit holds the new range") && passed;
    passed = check(common.u8(kPortamentoRate) == kPortamentoBefore, "the off-line edit did not reach it") && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
