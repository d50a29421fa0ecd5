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
// - An answer to a request still owed one (owed_answers.h): an info or data of the object opened or
//   read, the acknowledgement or refusal of a delete, the refusal of the oldest request owed.
// - Neither: a late answer of a transfer that has ended, an answer for another object, an
//   acknowledgement of what the send spool sent, a dump frame. What these mean to the message the
//   spool has in flight is read by its part, send() (acknowledgement_reading.h).
//
// What is owed outlives the receive engine (a receive replaces the engine at its start), so the late
// answers of one transfer are known as such while the next one runs.

#include <cstdint>
#include <optional>

#include "midi/protocol/exchange/acknowledgement_reading.h"
#include "midi/protocol/exchange/owed_answers.h"
#include "platform/data/byte_buffer.h"
#include "platform/midi/midi_moments.h"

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

    // The requests owed an answer (owed_answers.h).
    std::uint64_t nextSerial() { return owed_.nextSerial(); }
    void owe(const OwedRequest& request) { owed_.sent(request); }
    std::size_t answersOwed() const { return owed_.size(); }

    // The receive transfer took `refusal` as the answer of its request: the refusal taken last, and when.
    void refusalTaken(const platform::ByteBuffer& refusal, std::int64_t at);
    const platform::ByteBuffer& lastRefusal() const { return refusal_; }
    std::int64_t lastRefusalAt() const { return refusalAt_; }
    // `count` copies of the refusal taken last are to come before the transfer asks on.
    void oweRefusalCopies(int count) { refusalCopiesOwed_ = refusalCopiesAwaited_ = count; }
    int refusalCopiesOwed() const { return refusalCopiesOwed_; }
    // How many of the copies owed came.
    int refusalCopiesCame() const { return refusalCopiesAwaited_ - refusalCopiesOwed_; }
    void forgetRefusalCopies() { refusalCopiesOwed_ = refusalCopiesAwaited_ = 0; }
    // A receive transfer starts: no refusal of it was taken yet.
    void transferStarts();

private:
    Arrival readNow(const platform::ByteBuffer& message, bool fromInstrument);
    Arrival readNamed(const platform::ByteBuffer& message);
    Arrival readRefusal(const platform::ByteBuffer& message, bool rightAfterItself);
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
    int refusalCopiesOwed_ = 0;
    int refusalCopiesAwaited_ = 0;
};
