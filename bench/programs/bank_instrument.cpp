// The simulated instrument of the bank send benchmark (bank_send_over_jack.cpp), as the JACK tests
// run it: a program of its own on the JACK server, storing what it is sent, until the editor sends
// MIDI Stop. Exits 0 when the Stop came.

#include <chrono>

#include "jack_instrument_program.h"

int main() {
    jack_instrument::Program program(jack_instrument::AnswerFrom::OwnThread);
    if (!program.start()) return 1;
    return program.serveUntilStop(std::chrono::seconds(600)) ? 0 : 1;
}
