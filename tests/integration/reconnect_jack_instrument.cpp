// The simulated instrument of the JACK reconnection test (see reconnect_jack_editor.cpp), run
// four times: it holds one stored program, serves until the editor sends MIDI Stop, then checks
// that the editor asked who is there. Exits 0 then; 1 otherwise or when no Stop came in time.

#include <cstdio>

#include "jack_instrument_program.h"
#include "reconnect_jack_session.h"

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    program.instrument().store.putProgram(reconnect_jack::kReceivedProgram, reconnect_jack::receivedProgram());
    const bool stopped = program.serveUntilStop(std::chrono::seconds(100));
    const bool passed = stopped && program.askedWhoItIs();
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
