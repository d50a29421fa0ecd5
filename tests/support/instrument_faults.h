#pragma once
// Faults the simulated instrument can be told to make, per kind of message it receives: lose the
// message, hold its answer back until released, refuse it, answer with a message of the wrong
// size, or answer object data with a wrong checksum.

#include <map>

namespace sim {

// What the instrument received, as far as faults are concerned.
enum class MessageKind {
    Identity,        // universal identity request
    SectionRequest,  // dump frame, function 0
    SectionData,     // dump frame carrying a section (functions 1, 3, 5)
    StoreCommand,    // dump frame, function 17
    DeleteCommand,   // dump frame, function 0x12
    Command,         // short command message
    ObjectOpen,
    ObjectRead,
    ObjectPrepare,
    ObjectData,
    ObjectSave,
    ObjectDelete,
};

enum class FaultAction {
    Drop,            // the message is lost on the way: no effect, no answer
    Delay,           // handled at once, but its answers wait for SimulatedInstrument::releaseDelayed()
    Refuse,          // an error status (dump frames) or a refusal with a reason (object messages)
    WrongSize,       // each answer grows (or shrinks, for a negative sizeChange) before its F7
    CorruptChecksum  // object data answers carry a checksum one too high
};

struct Fault {
    FaultAction action = FaultAction::Drop;
    int code = 2;        // the error status or refusal reason of Refuse
    int sizeChange = -1; // bytes added before F7 by WrongSize (removed when negative)
    int skip = 0;        // messages of the kind that pass untouched before the fault applies
    int times = 1;       // messages it applies to then; a negative count: every one
};

class FaultPlan {
public:
    void set(MessageKind kind, Fault fault) { faults_[kind] = fault; }
    void clear() { faults_.clear(); }
    // The fault for the next message of this kind, if one applies to it (counting it).
    const Fault* take(MessageKind kind);

private:
    std::map<MessageKind, Fault> faults_;
};

}  // namespace sim
