// The simulated instrument of the JACK all-data loader test (see all_data_loader_jack_session.h).
// It serves, empty, until the editor sends MIDI Stop, then checks against the records of the file
// the editor loaded: it stores the program, both chains and the algorithm byte for byte (a named
// object's name field and body; an algorithm's whole bytes), nothing else, and the object messages
// it received wrote them one after the other in the queued order, each object prepared, sent and
// saved before the next one was prepared; every save's acknowledgement is held back for a second,
// and nothing further may come in the meantime. Exits 0 when so; 1 otherwise or when no Stop came in time.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "all_data_loader_jack_session.h"
#include "jack_instrument_program.h"
#include "support/instrument_codec.h"
#include "support/simulated_instrument.h"

using namespace all_data_loader_jack;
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
        if (got != *want) std::printf("instrument: %s: %zu bytes, %zu in the file\n", what.c_str(), got.size(), want->size());
        passed = check(got == *want, (what + " holds the file's bytes").c_str()) && passed;
    }
    return check(store.objects.size() == expectedOrder().size(), "no other object was stored") && passed;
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
    bool passed = check(order == expected, "the program, chain 1100, chain 1101 and algorithm 1200 came in this order");
    return check(whole && !open, "each was prepared, sent and saved before the next began") && passed;
}

// Every object message was answered and none refused: the editor went on only on an acknowledgement.
bool noneRefused(const sim::SimulatedInstrument& instrument) {
    for (const sim::Bytes& m : instrument.answers)
        if (isObjectMessage(m) && m.u8(5) == sim::kOpRefusal) return check(false, "no object message was refused");
    return true;
}

bool isSave(const ObjectStep& step) { return step.op == sim::kOpSave || step.op == sim::kOpSaveAs; }

// Serves with the acknowledgement of every save held back for a second: while one is held, the
// editor must send no further object message. Answers whether Stop came in time; `waited` tells
// whether the editor waited at every held acknowledgement, `held` how many it was made to wait for.
bool serveHoldingSaveAcknowledgements(jack_instrument::Program& program, bool& waited, int& held) {
    sim::SimulatedInstrument& instrument = program.instrument();
    instrument.faults.set(sim::MessageKind::ObjectSave, {.action = sim::FaultAction::Delay, .times = -1});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(150);
    std::size_t released = 0;  // saves whose acknowledgement went out
    while (std::chrono::steady_clock::now() < deadline) {
        const bool stopped = program.serveUntilStop(std::chrono::seconds(1));
        const std::vector<ObjectStep> steps = objectSteps(instrument.received);
        std::size_t saves = 0;
        for (const ObjectStep& step : steps) saves += isSave(step) ? 1 : 0;
        if (saves > released) {
            ++held;
            // Held since the save came: it must still be the last object message received.
            waited = waited && saves == released + 1 && isSave(steps.back());
            instrument.releaseDelayed();
            released = saves;
        }
        if (stopped) return true;
    }
    return false;
}

}  // namespace

int main() {
    jack_instrument::Program program;
    if (!program.start()) return 1;
    bool waited = true;
    int held = 0;
    if (!check(serveHoldingSaveAcknowledgements(program, waited, held), "the editor said stop")) return 1;
    const std::optional<std::string> file = readFile(kFilePath);
    if (!check(file.has_value(), "the editor's all-data file can be read")) return 1;

    sim::SimulatedInstrument& instrument = program.instrument();
    bool passed = holdsEveryObject(instrument.store, *file);
    passed = writtenOneAfterTheOther(objectSteps(instrument.received)) && passed;
    passed = noneRefused(instrument) && passed;
    passed = check(held == 4 && waited, "while each save's acknowledgement was held back, the editor sent nothing more") &&
             passed;
    std::printf("instrument: %s\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
}
