#pragma once
// The object requests still owed an answer, oldest first. Every open and read the object-message
// engine sends is owed one answer, a request sent again one more; each stays owed until its answer
// comes or RequestTransaction::kAnswerTimeoutMs have passed. An answer that names its object (an
// info, data) settles the oldest owed request of that object (data: of that place); one that names nothing (a refusal)
// settles the oldest owed request of all. So an answer is matched to the request it answers: a
// request sent twice may be answered twice, and the second answer settles the repeat instead of
// being taken for the request sent after it. The instrument answers in order, so an answer naming
// its object also shows that the requests owed from before it were lost: they are owed no longer.
// An answer never settles a request sent after it arrived (platform/midi/midi_moments.h): it cannot
// be that request's answer, whatever else is owed.
//
// The list outlives the engine (a receive replaces the engine at its start), so the late answers of
// one transfer are still known as such while the next one runs.

#include <cstdint>
#include <list>
#include <memory>
#include <optional>

#include "platform/events/timer.h"
#include "platform/midi/midi_moments.h"

struct OwedRequest {
    int op = 0;    // the object message sent (ObjectMessages::kOpOpen, kOpRead)
    int kind = 0;
    int id = 0;
    std::uint64_t serial = 0;  // the request it belongs to: a repeat keeps the serial of the first
    platform::MidiMoment sentAt = 0;  // the last moment of the MIDI traffic before it went out
    long offset = -1;                 // the place a read asks for (-1: an open or a delete)
};

class OwedAnswers {
public:
    // A new request's serial, never given before in this run.
    std::uint64_t nextSerial() { return ++lastSerial_; }
    // A request goes out (or out again) now: one more answer is owed to it.
    void sent(const OwedRequest& request);
    // A refusal came: the oldest owed request sent before it arrived, which it answers, if any.
    std::optional<OwedRequest> settleOldest();
    // An answer naming `kind` and `id` (and, for a read, the place `offset`) came to a request `op`:
    // the oldest such request owed and sent before it arrived, and the requests owed from before
    // that one are forgotten.
    std::optional<OwedRequest> settle(int op, int kind, int id, long offset = -1);
    // How many answers are owed.
    std::size_t size() const { return owed_->size(); }

private:
    struct Owed {
        OwedRequest request;
        std::unique_ptr<platform::Timer> expiry;
    };
    using List = std::list<Owed>;
    std::optional<OwedRequest> take(List::iterator at);

    // On the heap, so that the expiry actions find the list wherever the run state is moved.
    std::unique_ptr<List> owed_ = std::make_unique<List>();
    std::uint64_t lastSerial_ = 0;
};
