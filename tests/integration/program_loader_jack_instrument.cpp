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
#include <utility>
#include <vector>

#include "jack_instrument_program.h"
#include "program_loader_jack_session.h"
#include "support/instrument_codec.h"
#include "support/simulated_instrument.h"

using namespace program_loader_jack;
using jack_instrument::check;

namespace {

constexpr std::size_t kNameLength = 20;

bool isObjectMessage(const sim::Bytes& m) {
    return m.size() > 10 && m.u8(0) == 0xF0 && m.u8(1) == 0x07 && m.u8(2) == 0x18 && m.u8(4) == 0x5A;
}

// The stored object as the file's bytes for it: the name field (NUL padded) and the body; an
// algorithm has no name field.
std::string storedAsFileBytes(const sim::StoredObject& object, int kind) {
    std::string bytes;
    if (kind != kKindAlgorithm) {
        bytes = object.name;
        bytes.resize(kNameLength, '\0');
    }
    for (std::size_t i = 0; i < object.body.size(); ++i) bytes.push_back(static_cast<char>(object.body.u8(i)));
    return bytes;
}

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
                   "program 1500 names insert chain 1025, Aux1 chain 1026 and layer algorithm 1300") &&
             passed;
    return check(stored == renumberedProgram(inFile), "every other byte of program 1500 is the file's") && passed;
}

bool holdsEveryObject(const sim::InstrumentStore& store, const std::string& file) {
    bool passed = true;
    for (const Expected& object : expectedOrder()) {
        const std::string what = "object " + std::to_string(object.kind) + "/" + std::to_string(object.id);
        const std::optional<std::string> want = recordBytes(file, object);
        if (!check(want.has_value(), (what + " has its record in the file").c_str())) return false;
        const auto found = store.objects.find({object.kind, object.id});
        if (!check(found != store.objects.end(), (what + " is stored").c_str())) {
            passed = false;
            continue;
        }
        const std::string got = storedAsFileBytes(found->second, object.kind);
        if (got.size() != want->size())
            std::printf("instrument: %s: %zu bytes, %zu in the file\n", what.c_str(), got.size(), want->size());
        if (object.kind == kKindProgram) {
            passed = programNamesTheNewIds(got, *want) && passed;
        } else {
            passed = check(got == *want, (what + " holds the file's bytes").c_str()) && passed;
        }
    }
    for (const auto& [key, object] : store.objects) std::printf("instrument: stores %d/%d\n", key.first, key.second);
    return check(store.objects.size() == expectedOrder().size(),
                 "nothing else was stored: nothing at 1030, 1100, 1101 or 1200") &&
           passed;
}

// The (operation, kind, id) of every object message received, in order.
struct ObjectStep {
    int op;
    std::pair<int, int> object;
};

std::vector<ObjectStep> objectSteps(const std::vector<sim::Bytes>& received) {
    std::vector<ObjectStep> steps;
    for (const sim::Bytes& m : received) {
        if (!isObjectMessage(m)) continue;
        steps.push_back({m.u8(5), {sim::getGroups(m, 7, 2), sim::getGroups(m, 9, 2)}});
    }
    return steps;
}

// Each object in turn: one prepare, its data, one save, and nothing of another object in between.
bool writtenOneAfterTheOther(const std::vector<ObjectStep>& steps) {
    std::vector<std::pair<int, int>> order;
    bool whole = true;
    std::optional<std::pair<int, int>> open;
    for (const ObjectStep& step : steps) {
        if (step.op == sim::kOpPrepare) {
            whole = whole && !open;
            open = step.object;
            order.push_back(step.object);
        } else if (step.op == sim::kOpData) {
            whole = whole && open == step.object;
        } else if (step.op == sim::kOpSave || step.op == sim::kOpSaveAs) {
            whole = whole && open == step.object;
            open.reset();
        }
    }
    std::vector<std::pair<int, int>> expected;
    for (const Expected& object : expectedOrder()) expected.push_back({object.kind, object.id});
    for (const auto& [kind, id] : order) std::printf("instrument: written %d/%d\n", kind, id);
    bool passed = check(order == expected, "program 1500, chain 1025, chain 1026 and algorithm 1300 came in this order");
    return check(whole && !open, "each was prepared, sent and saved before the next began") && passed;
}

// Every object message was answered and none refused.
bool noneRefused(const sim::SimulatedInstrument& instrument) {
    for (const sim::Bytes& m : instrument.answers)
        if (isObjectMessage(m) && m.u8(5) == sim::kOpRefusal) return check(false, "no object message was refused");
    return true;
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
    passed = writtenOneAfterTheOther(objectSteps(instrument.received)) && passed;
    passed = noneRefused(instrument) && passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
