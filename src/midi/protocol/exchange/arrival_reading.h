#pragma once
// What a SysEx message from the instrument means, read once where it arrives (the inbound router)
// and asked by all who act on it: the receive transfer, the send spool, the identity request and
// the route's words. It is read from what the message names, what came before it and what is owed:
//
// - A copy of a message taken before, known
//   - by arriving right after itself, nothing received or sent between the two;
//   - by its name: a named answer (the identity reply, an object's info, a stretch of its data)
//     that arrived again after every asking of it was answered (route_learning.h);
//   - by its bytes, once the route is known to deliver every message more than once: a message
//     still owed a copy (midi/ports/route_copies.h). The send spool still judges whether such an
//     arrival answers its message in flight, since two acknowledgements may say the same;
//   - a refusal, which names nothing, by being owed: the receive transfer took a refusal and waits
//     for its copies before its next request, and an arrival with its bytes is one of them.
//   A copy goes no further, but for the spool's judgement and the count of a refusal's copies.
// - An answer to a request still owed one (OwedAnswers, below): an info or data of the object opened or
//   read, the acknowledgement or refusal of a delete, the refusal of the oldest request owed.
// - Neither: a late answer of a transfer that has ended, an answer for another object, an
//   acknowledgement of what the send spool sent, a dump frame. What these mean to the message the
//   spool has in flight is read by its part, send() (acknowledgement_reading.h).
//
// What is owed outlives the receive engine (a receive replaces the engine at its start), so the late
// answers of one transfer are known as such while the next one runs.

#include <cstdint>
#include <list>
#include <memory>
#include <optional>

#include "midi/protocol/exchange/acknowledgement_reading.h"
#include "platform/data/byte_buffer.h"
#include "platform/events/timer.h"
#include "platform/midi/midi_moments.h"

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
    // The same, when the oldest request owed is an asking of request `serial`.
    std::optional<OwedRequest> settleOldestOf(std::uint64_t serial);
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

enum class ArrivalMeaning {
    NotOwed,      // no request owes it and no copy is owed of it
    Answer,       // answers a request (`Arrival::request` says which, where the editor owes object answers)
    Copy,         // a copy of a message taken before: taken no further
    OwedCopy,     // has the bytes of a message owed a copy: for the send spool to judge
    RefusalCopy,  // a copy of the refusal the receive transfer took, which it counts before asking on
};

struct Arrival {
    ArrivalMeaning meaning = ArrivalMeaning::NotOwed;
    std::optional<OwedRequest> request;  // the object request it answers
};

class ArrivalReading {
public:
    // A whole SysEx message from the instrument input: what it means, kept for whoever handles it.
    // Reading it settles the request it answers and the copy it is.
    const Arrival& read(const platform::ByteBuffer& message);
    // A message the program sent itself, handled as if the instrument had sent it: what it answers.
    // It is no copy of what came before it by its bytes.
    const Arrival& readEcho(const platform::ByteBuffer& message);
    // What `message`, being handled now, means: what read() found, once; a message handed over
    // without passing the input (a local echo) is read now, as readEcho reads it.
    Arrival take(const platform::ByteBuffer& message);

    // What an arrival means to the message the send spool has in flight.
    AcknowledgementReading& send() { return send_; }

    // The requests owed an answer (OwedAnswers, below).
    std::uint64_t nextSerial() { return owed_.nextSerial(); }
    void owe(const OwedRequest& request) { owed_.sent(request); }
    std::size_t answersOwed() const { return owed_.size(); }

    // The receive transfer took `refusal` as the answer of its request: the refusal taken last, and when.
    void refusalTaken(const platform::ByteBuffer& refusal, std::int64_t at, std::uint64_t serial);
    const platform::ByteBuffer& lastRefusal() const { return refusal_; }
    std::int64_t lastRefusalAt() const { return refusalAt_; }
    // `count` copies of the refusal taken last are to come (the transfer waits for them, or asks on
    // while they are counted).
    void oweRefusalCopies(int count) { refusalCopiesOwed_ = refusalCopiesAwaited_ = count; }
    int refusalCopiesOwed() const { return refusalCopiesOwed_; }
    // How many of the copies owed came.
    int refusalCopiesCame() const { return refusalCopiesAwaited_ - refusalCopiesOwed_; }
    void forgetRefusalCopies() { refusalCopiesOwed_ = refusalCopiesAwaited_ = 0; }
    // An answer to request `serial` came and was taken for a refusal's copy: the oldest asking of
    // it, when it is the oldest owed, is owed no longer.
    void answeredAsCopy(std::uint64_t serial) { (void)owed_.settleOldestOf(serial); }
    // Whether the refusal read last came within the longest a copy is owed (RouteCopies::kOwedMs)
    // of an earlier refusal: only then can it be that one's copy.
    bool refusalMayBeCopy() const { return refusalMayBeCopy_; }
    // A receive transfer starts: no refusal of it was taken yet.
    void transferStarts();

private:
    Arrival readNow(const platform::ByteBuffer& message, bool fromInstrument);
    Arrival readNamed(const platform::ByteBuffer& message);
    Arrival readRefusal(const platform::ByteBuffer& message, bool again);
    Arrival readAcknowledgement(const platform::ByteBuffer& message);
    bool rightAfterItself(const platform::ByteBuffer& message);

    Arrival current_;
    platform::ByteBuffer currentBytes_;
    bool fresh_ = false;  // current_ is the meaning of currentBytes_, not taken yet
    OwedAnswers owed_;
    AcknowledgementReading send_;
    // The last message arrived and the moment it arrived at (platform/midi/midi_moments.h): the same
    // bytes at the next moment are its copy.
    platform::ByteBuffer last_;
    platform::MidiMoment lastMoment_ = 0;
    platform::ByteBuffer refusal_;
    std::int64_t refusalAt_ = 0;
    std::uint64_t refusalSerial_ = 0;  // the request the refusal taken last answered
    std::optional<std::int64_t> refusalReadAt_;  // when the last refusal from the instrument came
    bool refusalMayBeCopy_ = false;
    int refusalCopiesOwed_ = 0;
    int refusalCopiesAwaited_ = 0;
};
