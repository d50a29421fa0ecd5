#pragma once
// How the instrument programs of the JACK loader tests check what the editor wrote to them: the
// object messages received, in order; whether each object was written whole before the next; that
// none was refused; and that the store holds each object as its record in the editor's file has it.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jack_arrangement_files.h"
#include "jack_instrument_program.h"
#include "support/instrument_codec.h"
#include "support/instrument_store.h"
#include "support/simulated_instrument.h"

namespace jack_object_writes {

using jack_arrangement::Expected;
using jack_instrument::check;

inline constexpr std::size_t kNameLength = 20;

inline bool isObjectMessage(const sim::Bytes& m) {
    return m.size() > 10 && m.u8(0) == 0xF0 && m.u8(1) == 0x07 && m.u8(2) == 0x18 && m.u8(4) == 0x5A;
}

// The (operation, kind, id) of every object message received, in order.
struct ObjectStep {
    int op;
    std::pair<int, int> object;
};

inline bool isSave(const ObjectStep& step) { return step.op == sim::kOpSave || step.op == sim::kOpSaveAs; }

inline std::vector<ObjectStep> objectSteps(const std::vector<sim::Bytes>& received) {
    std::vector<ObjectStep> steps;
    for (const sim::Bytes& m : received) {
        if (!isObjectMessage(m)) continue;
        steps.push_back({m.u8(5), {sim::getGroups(m, 7, 2), sim::getGroups(m, 9, 2)}});
    }
    return steps;
}

// Each object in turn: one prepare, its data, one save, and nothing of another object in between;
// the objects came in the order of `expected` (`orderCaption` is that check's caption).
inline bool writtenOneAfterTheOther(const std::vector<ObjectStep>& steps, const std::vector<Expected>& expected,
                                    const char* orderCaption) {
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
        } else if (isSave(step)) {
            whole = whole && open == step.object;
            open.reset();
        }
    }
    std::vector<std::pair<int, int>> wanted;
    for (const Expected& object : expected) wanted.push_back({object.kind, object.id});
    for (const auto& [kind, id] : order) std::printf("instrument: written %d/%d\n", kind, id);
    bool passed = check(order == wanted, orderCaption);
    return check(whole && !open, "each was prepared, sent and saved before the next began") && passed;
}

// Every object message was answered and none refused: the editor went on only on an acknowledgement.
inline bool noneRefused(const sim::SimulatedInstrument& instrument) {
    for (const sim::Bytes& m : instrument.answers)
        if (isObjectMessage(m) && m.u8(5) == sim::kOpRefusal) return check(false, "no object message was refused");
    return true;
}

// The stored object as the file's bytes for it: the name field (NUL padded) and the body; an
// algorithm has no name field.
inline std::string storedAsFileBytes(const sim::StoredObject& object, int kind) {
    std::string bytes;
    if (kind != jack_arrangement::kKindAlgorithm) {
        bytes = object.name;
        bytes.resize(kNameLength, '\0');
    }
    for (std::size_t i = 0; i < object.body.size(); ++i) bytes.push_back(static_cast<char>(object.body.u8(i)));
    return bytes;
}

// Checks a stored object (`what` names it), as the file's bytes for it, against its record's bytes.
using StoredCheck = std::function<bool(const Expected& object, const std::string& what, const std::string& stored,
                                       const std::string& inFile)>;

// The stored object holds its record's bytes as they stand.
inline bool holdsTheFileBytes(const Expected&, const std::string& what, const std::string& stored,
                              const std::string& inFile) {
    return check(stored == inFile, (what + " holds the file's bytes").c_str());
}

// Every object of `expected` has its record in the file (false at once when one has not), is
// stored and passes `matches` against its record; and nothing else is stored (`nothingElse` is that
// check's caption).
inline bool holdsEveryObject(const sim::InstrumentStore& store, const std::string& file,
                             const std::vector<Expected>& expected, const StoredCheck& matches,
                             const char* nothingElse) {
    bool passed = true;
    for (const Expected& object : expected) {
        const std::string what = "object " + std::to_string(object.kind) + "/" + std::to_string(object.id);
        const std::optional<std::string> want = jack_arrangement::recordBytes(file, object);
        if (!check(want.has_value(), (what + " has its record in the file").c_str())) return false;
        const auto found = store.objects.find({object.kind, object.id});
        if (!check(found != store.objects.end(), (what + " is stored").c_str())) {
            passed = false;
            continue;
        }
        const std::string got = storedAsFileBytes(found->second, object.kind);
        if (got.size() != want->size())
            std::printf("instrument: %s: %zu bytes, %zu in the file\n", what.c_str(), got.size(), want->size());
        passed = matches(object, what, got, *want) && passed;
    }
    return check(store.objects.size() == expected.size(), nothingElse) && passed;
}

}  // namespace jack_object_writes
