// The simulated instrument of the JACK Program loader test (see program_loader_jack_session.h). It
// serves, empty, until the editor sends MIDI Stop, then checks against the records of the file the
// editor loaded: it stores program 1500, the file's program with its insert and Aux1 chains and its
// layer's algorithm renumbered to the new ids and every other byte as in the file; the two chains
// and the algorithm at their new ids byte for byte (a named object's name field and body; an
// algorithm's whole bytes); nothing else, so nothing at the file's own ids; and the object messages
// wrote them one after the other in the queued order, each object prepared, sent and saved before
// the next one was prepared. Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "jack_instrument_program.h"
#include "jack_object_writes.h"
#include "program_loader_jack_session.h"
#include "support/simulated_instrument.h"

using namespace program_loader_jack;
using jack_instrument::check;

namespace {

// Program 1500 names the new ids where the file's program named the old ones.
bool programNamesTheNewIds(const std::string& stored, const std::string& inFile) {
    std::printf("instrument: program 1500 names insert %d, Aux1 %d, algorithm %d (the file's: %d, %d, %d)\n",
                wordAt(stored, kInsertAt, kInsertAt + 1), wordAt(stored, kAux1At, kAux1At + 1),
                wordAt(stored, kLayerAlgHighAt, kLayerAlgLowAt), wordAt(inFile, kInsertAt, kInsertAt + 1),
                wordAt(inFile, kAux1At, kAux1At + 1), wordAt(inFile, kLayerAlgHighAt, kLayerAlgLowAt));
    bool passed = check(wordAt(inFile, kInsertAt, kInsertAt + 1) == kInsertChainId &&
                            wordAt(inFile, kAux1At, kAux1At + 1) == kAux1ChainId &&
                            wordAt(inFile, kLayerAlgHighAt, kLayerAlgLowAt) == kAlgorithmId,
                        "the file's program names chains 1100 and 1101 and algorithm 1200");
    passed = check(wordAt(stored, kInsertAt, kInsertAt + 1) == kNewInsertChainId &&
                       wordAt(stored, kAux1At, kAux1At + 1) == kNewAux1ChainId &&
                       wordAt(stored, kLayerAlgHighAt, kLayerAlgLowAt) == kNewAlgorithmId,
                   "program 1500 names insert chain 12, Aux1 chain 13 and layer algorithm 1300") &&
             passed;
    return check(stored == renumberedProgram(inFile), "every other byte of program 1500 is the file's") && passed;
}

// The program renumbered, every other object byte for byte as in the file.
bool matchesItsRecord(const Expected& object, const std::string& what, const std::string& stored,
                      const std::string& inFile) {
    if (object.kind == kKindProgram) return programNamesTheNewIds(stored, inFile);
    return jack_object_writes::holdsTheFileBytes(object, what, stored, inFile);
}

bool holdsEveryObject(const sim::InstrumentStore& store, const std::string& file) {
    for (const auto& [key, object] : store.objects) std::printf("instrument: stores %d/%d\n", key.first, key.second);
    return jack_object_writes::holdsEveryObject(store, file, expectedOrder(), matchesItsRecord,
                                                "nothing else was stored: nothing at 1030, 1100, 1101 or 1200");
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    if (!check(program.serveUntilStop(std::chrono::seconds(150)), "the editor said stop")) return 1;
    const std::optional<std::string> file = readFile(kFilePath);
    if (!check(file.has_value(), "the editor's arrangement file can be read")) return 1;

    sim::SimulatedInstrument& instrument = program.instrument();
    bool passed = holdsEveryObject(instrument.store, *file);
    passed = jack_object_writes::writtenOneAfterTheOther(
                 jack_object_writes::objectSteps(instrument.received), expectedOrder(),
                 "program 1500, chain 12, chain 13 and algorithm 1300 came in this order") &&
             passed;
    passed = jack_object_writes::noneRefused(instrument) && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
