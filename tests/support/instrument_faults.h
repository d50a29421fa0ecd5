#pragma once
// Faults the simulated instrument can be told to make, per kind of message it receives: lose the
// message, hold its answer back until released or until the editor has given up waiting, refuse
// it, answer with a message of the wrong size, answer object data with a wrong checksum or with a
// status byte inside, answer twice or about another object, send an object nobody asked for, or go
// away.
//
// Staying silent once is a Drop with times 1; staying silent from then on, a Drop with times -1.

#include <map>

#include "midi/protocol/exchange/request_transaction.h"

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
    CorruptChecksum, // object data answers carry a checksum one too high
    Late,            // handled at once, but its answers go out lateMs later, on the timers' clock
    Twice,           // each answer goes out two times
    OtherId,         // each answer names the next id (of an object in edit: the next channel)
    Unasked,         // before its answers, the next id's object (section) goes out as data, unasked
    StatusInside,    // each answer has a byte with bit 7 set put in at its middle (a MIDI input ends
                     // the SysEx there and drops it)
    GoAway           // from this message on it answers nothing at all (see SimulatedInstrument::gone)
};

// How late a Late answer comes by default: just after the editor stops waiting for it.
constexpr int kPastTheTimeOutMs = RequestTransaction::kAnswerTimeoutMs + 1;

struct Fault {
    FaultAction action = FaultAction::Drop;
    int code = 2;        // the error status or refusal reason of Refuse (ObjectMessages::kNackReasons)
    int sizeChange = -1; // bytes added before F7 by WrongSize (removed when negative)
    int skip = 0;        // messages of the kind that pass untouched before the fault applies
    int times = 1;       // messages it applies to then; a negative count: every one
    int lateMs = kPastTheTimeOutMs;  // how long Late holds the answers back
    // An object message's fault applies only to messages naming that object (kind and id; -1 any);
    // the others pass, uncounted.
    int onlyKind = -1;
    int onlyId = -1;
};

// The object an object message names; -1 for any other message.
struct NamedObject {
    int kind = -1;
    int id = -1;
};

class FaultPlan {
public:
    void set(MessageKind kind, Fault fault) { faults_[kind] = fault; }
    void clear() {
        faults_.clear();
        seen_.clear();
    }
    // The fault for the next message of this kind, if one applies to it (counting it); `named` is
    // the object an object message names.
    const Fault* take(MessageKind kind, NamedObject named = {});
    // The messages of the kind taken since the last clear().
    int seen(MessageKind kind) const {
        const auto found = seen_.find(kind);
        return found == seen_.end() ? 0 : found->second;
    }

private:
    std::map<MessageKind, Fault> faults_;
    std::map<MessageKind, int> seen_;
};

}  // namespace sim
