#pragma once
// What the send spool makes of an answer that the inbound router took for a copy.
//
// Once the route is known to deliver every message more than once, the router drops an arrival
// that has the bytes of a message still owed a copy (midi/ports/route_copies.h). The
// acknowledgements of an object's prepare and of its save say the same, so over a route that
// doubles only some messages the save's own acknowledgement may be dropped as the copy of the
// prepare's, which the route never doubled. The spool is handed every such arrival and judges it:
//
// - An arrival that does not answer the message in flight is a copy: it is counted against the
//   earliest answer taken with its bytes that still misses copies.
// - One that answers the message in flight, and came after it left, is either the late copy of an
//   earlier answer with the same bytes or the answer itself. Each route delivers in the order the
//   instrument sent, so once every copy of an answer taken after that earlier one has come, the
//   earlier one's missing copies will never come: the arrival is the answer. The same holds once
//   this transfer has shown that the route passes acknowledgements once (below).
// - Otherwise the arrival is held back: the instrument's own answer (an acknowledgement the router
//   lets through, or a refusal) may still follow. If none has come when the answer time-out
//   passes, the arrival was the answer and the earlier one came once. When, by then, no answer of
//   the transfer has shown a copy, the route passes acknowledgements once, and further arrivals of
//   this kind are taken at once; a copy of any of its answers shows otherwise for the rest of the
//   transfer.

#include <optional>
#include <vector>

#include "platform/data/byte_buffer.h"

class SpoolCopies {
public:
    // A transfer starts: nothing is known of the route's copies of its answers.
    void start();
    // A message left: no answer is held back for it.
    void sent() { heldBack_.reset(); }
    // The spool took `answer` as the answer of the message in flight.
    void taken(const platform::ByteBuffer& answer);
    // The router took `message` for a copy; `answersInFlight`: it has the bytes of the answer of the
    // message in flight and came after that message left; `times`: how many times the route
    // delivers each message. True when it is that answer, to be taken now.
    bool takenForCopy(const platform::ByteBuffer& message, bool answersInFlight, int times);
    // `message` may answer the message in flight or be a copy of an earlier answer, and its bytes
    // cannot tell which: it is held back as takenForCopy holds one back.
    void holdBack(const platform::ByteBuffer& message) { heldBack_ = message; }
    // The answer time-out of the message in flight passed. The arrival held back for it, if any:
    // that was the answer.
    std::optional<platform::ByteBuffer> timedOut();

private:
    struct Answer {
        platform::ByteBuffer bytes;
        int copies = 0;  // the copies of it that came
    };
    // The answers of a transfer kept to judge by: the current object's, and some before.
    static constexpr std::size_t kKept = 64;

    void copyCame(const platform::ByteBuffer& message, int times);
    bool earlierCameOnce(const platform::ByteBuffer& message, int times) const;

    std::vector<Answer> taken_;
    std::optional<platform::ByteBuffer> heldBack_;
    bool copiesShown_ = false;  // an answer of this transfer showed a copy
    bool passedOnce_ = false;   // the route passes this transfer's acknowledgements once
};
