// The simulated instrument of the range receive benchmark (range_receive_over_jack.cpp), as the
// JACK tests run it: a program of its own on the JACK server, answering from its own thread until
// the editor sends MIDI Stop. It refuses the open of an id it does not hold as an empty slot (a bad
// type or id, as the instrument itself does). Exits 0 when the Stop came.
//
//   zr5_bench_range_instrument TALLY_FILE [PROGRAM_FILE FIRST LAST]
//       holds the program in PROGRAM_FILE (the bytes the editor stores: the 20-byte name, then the
//       body) at every other id from FIRST to LAST (FIRST, FIRST + 2, ...); without them it holds
//       none. Once the Stop came it writes to TALLY_FILE the count of everything it received before
//       the Stop, "instrument_messages=M instrument_bytes=B instrument_hash=H", and of its answers
//       to object messages, "answer_messages=M answer_bytes=B answer_hash=H".

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "jack_instrument_program.h"
#include "support/message_tally.h"

namespace {

// F0 07 18 device 5A ...: an object message.
bool isObjectMessage(const sim::Bytes& m) { return m.size() > 5 && m.u8(0) == 0xF0 && m.u8(4) == 0x5A; }

bool holdPrograms(sim::SimulatedInstrument& instrument, const char* file, int first, int last) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const sim::Bytes program = sim::Bytes::fromString(bytes);
    if (program.size() <= sim::kNameLength) return false;
    const sim::StoredObject stored{sim::nameOf(program.mid(0, sim::kNameLength)), sim::slice(program, sim::kNameLength)};
    for (int id = first; id <= last; id += 2) instrument.store.objects[{sim::kKindProgram, id}] = stored;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 5) return 2;
    jack_instrument::Program program(jack_instrument::AnswerFrom::OwnThread);
    if (!program.start()) return 1;
    sim::SimulatedInstrument& instrument = program.instrument();
    instrument.absentReason = sim::kNackBadTypeOrId;
    if (argc == 5 && !holdPrograms(instrument, argv[2], std::atoi(argv[3]), std::atoi(argv[4]))) return 1;
    const bool stopped = program.serveUntilStop(std::chrono::seconds(600));
    test_support::MessageTally received;
    for (const sim::Bytes& message : program.received())
        if (message != jack_instrument::kStop) received.add(message);
    test_support::MessageTally answers;
    for (const sim::Bytes& message : instrument.answers)
        if (isObjectMessage(message)) answers.add(message);
    std::ofstream(argv[1]) << received.figures("instrument") << answers.figures("answer") << '\n';
    return stopped ? 0 : 1;
}
