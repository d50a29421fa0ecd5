// The simulated instrument of the JACK MIDI set-up and reconnection tests (see their editors). It
// serves until the editor sends MIDI Stop, then checks that the editor asked who is there. Exits 0
// then; 1 otherwise or when no Stop came in time.

#include <cstdio>

#include "jack_instrument_program.h"

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    const bool stopped = program.serveUntilStop(std::chrono::seconds(100));
    const bool passed = stopped && program.askedWhoItIs();
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
