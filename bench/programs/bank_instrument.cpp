// The simulated instrument of the bank send benchmark (bank_send_over_jack.cpp), as the JACK tests
// run it: a program of its own on the JACK server, storing what it is sent, until the editor sends
// MIDI Stop. Exits 0 when the Stop came.
//
//   zr5_bench_bank_instrument [TALLY_FILE]   writes there, once the Stop came, the count of what it
//                                            received before the Stop: "instrument_messages=M
//                                            instrument_bytes=B instrument_hash=H"

#include <chrono>
#include <fstream>

#include "jack_instrument_program.h"
#include "support/message_tally.h"

int main(int argc, char** argv) {
    jack_instrument::Program program(jack_instrument::AnswerFrom::OwnThread);
    if (!program.start()) return 1;
    const bool stopped = program.serveUntilStop(std::chrono::seconds(600));
    if (argc == 2) {
        test_support::MessageTally tally;
        for (const sim::Bytes& message : program.received())
            if (message != jack_instrument::kStop) tally.add(message);
        std::ofstream(argv[1]) << tally.figures("instrument") << '\n';
    }
    return stopped ? 0 : 1;
}
