// The simulated instrument as a program of its own on a JACK server (see protocol_jack_session.h).
// It serves until it goes away at the editor's second identity request, and exits 0 then; 1 when
// it did not go away in time.

#include <cstdio>

#include "jack_instrument_program.h"
#include "protocol_jack_session.h"

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    protocol_jack::fill(program.instrument());
    if (!program.serveUntilStop(std::chrono::seconds(90)) || !program.instrument().gone()) {
        std::printf("instrument: FAILED: it never went away\n");
        return 1;
    }
    std::printf("instrument: passed\n");
    return 0;
}
