#pragma once
// What an arrival means to the message the send spool has in flight (arrival_reading.h reads what it
// means to everything else). The spool sends one message at a time and waits for its answer: a dump
// frame is answered by a reply that repeats its header (an error reply refuses it), an object message
// by a data acknowledgement that names what it named (SpoolReplies, below), or refused.
//
// - What arrived before the message left answers something earlier, never it.
// - An acknowledgement that answers the message in flight answers it, unless it has the bytes of
//   an answer taken before in this send (the prepare's and the pieces' of its object all name that
//   object, and an instrument may acknowledge a save with the bytes of its last piece or of its
//   prepare): then it may be that earlier answer's copy. Whether it is, is read from what the route
//   has shown:
//   - on a route that has shown no copy since the connect it cannot be one: it is the answer;
//   - where the earlier answers with its bytes have come as many times as the route delivers each
//     message, or an answer taken after them has come that often (each route delivers in the
//     order the instrument sent, so their missing copies will never come), it is the answer;
//   - where the earlier answers with its bytes were taken longer ago than the route's copies have
//     been seen to take, it is none of their copies: it is the answer;
//   - where no answer of this send has come again, and so many answers taken longer ago than the
//     route's copies take came once (RouteCopies::kQuietMessages), the route passes none of the
//     send's answers again: it is the answer;
//   - otherwise it is counted as the earlier one's copy and held back: the instrument's own answer
//     (one more arrival with those bytes, or a refusal) may still follow. If none has come when the
//     answer time-out passes, the arrival was the answer and the earlier one came once. Where no
//     answer of this send has come again, it is the answer sooner, once the copies of every answer
//     taken so far would have come (heldDecidedAt): were it the copy of an earlier one, the route
//     that brought it would bring theirs after it, in the order the instrument sent them.
//   - while it is held back, what comes next may show which it was: one more arrival with its bytes
//     than the route brings of the answers that have them (the held one was the answer), every
//     copy of an answer taken before its owner coming after it (no route had brought the owner's
//     copy yet: the held one was the answer), or an arrival that the counts show is no copy (that
//     one is the answer, the held one a copy).
// - An answer taken on a route that had shown no copy, with the bytes of an earlier answer, may
//   still have been that one's copy, come just after its message left: it stands once a later
//   message is answered, or once twice the longest any answer of this send took has passed (a last
//   message's). Until then a refusal that no message in flight awaits (it came before the next one
//   left, or nothing is in flight) refuses it; one that came after the next message left refuses
//   it if that message is then answered, and the next message if not (the answer time-out).
// - Over a route known to pass every message again, an arrival held back that the time-out made
//   the answer shows that its owner's copy did not come for an answer time-out: the copies have
//   stopped. Until a copy comes again, an arrival is the answer as on a route that has shown none
//   (and unconfirmed, as there); so it is too once the router has turned the route single.
// - The copies counted for an object's prepare and last piece may be its save's answer and copies
//   (which have their bytes on some instruments): they do not show how many times the route
//   delivers each message.
// - An acknowledgement with the bytes of an answer taken before that does not answer the message in
//   flight is that answer's copy, whichever way it came (the router took it for one, or not).
// - Once refused, the message in flight is answered: an acknowledgement after the refusal is a copy
//   or a late answer of an earlier message, never its own.

#include <optional>
#include <string>
#include <vector>

#include "midi/ports/route_copies.h"
#include "platform/data/byte_buffer.h"
#include "platform/midi/midi_moments.h"

// Which reply of the instrument answers which message of the send spool.
//
// A dump frame (F0 07 model device domain bank number mode segment instance function ...) is
// answered by a reply that repeats its bytes 4 to 9. An object message (byte 4 = 5A) is answered
// by a data acknowledge (5A 02) that names the same kind and id in bytes 7 to 10 and, when the sent
// message is a data message, the same offset and size in bytes 11 to 16. A refusal (5A 03) carries
// its reason in byte 7.
namespace SpoolReplies {

bool IsObjectMessage(const platform::ByteBuffer& message);
// True when `reply` repeats the header bytes 4 to 9 of the dump frame `sent`.
bool AnswersFrame(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply);
// True when `reply` is a data acknowledge of the object message `sent`.
bool AnswersObject(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply);
// True when `reply` acknowledges `sent`, a dump frame or an object message.
bool Answers(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply);
// True for a refusal of the object-message family.
bool IsRefusal(const platform::ByteBuffer& message);
// The status line of a refusal: "Refused by the instrument: " and what its reason means.
std::string RefusalText(const platform::ByteBuffer& refusal);
// The id a data acknowledge names when it acknowledges another object than the object message
// `sent`; none for any other reply.
std::optional<int> OtherObjectAcknowledged(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply);
// The id the object message `sent` names.
int ObjectId(const platform::ByteBuffer& sent);

}  // namespace SpoolReplies

enum class SendReply {
    Nothing,        // answers nothing in flight
    Answer,         // the answer of the message in flight
    HeldBack,       // may be its answer or an earlier one's copy: what follows decides, else the time-out
    Refusal,        // the instrument refused the message in flight
    AnotherObject,  // an acknowledgement of another object than the one in flight (otherAcknowledged)
    HeldAnswers,    // what came shows that the arrival held back is the answer (heldAnswer)
    // What came shows that the answer taken last was an earlier answer's copy, and that its message
    // was refused: that message is in flight again, refused (unconfirmed()).
    RefusesUnconfirmed,
};

// What the route to the editor's input has shown since the connect (midi/ports/route_copies.h).
struct RouteShown {
    int times = 1;        // how many times it delivers each message, as far as known
    bool copies = false;  // some message of the instrument came more than once, and the copies have not stopped since
    // How long after its first a copy may come, as far as the route has shown (RouteCopies::copyWaitMs).
    int copyWaitMs = RouteCopies::kOwedMs;
    bool alike = false;  // it is known to pass every message again
};

class AcknowledgementReading {
public:
    // A send starts: nothing is known of the route's copies of its answers.
    void start();
    // `message` left now: its answer is awaited, and nothing is held back for it.
    void sent(const platform::ByteBuffer& message);
    // The answer of the message in flight was taken: nothing is in flight until the next sent().
    void answered(const platform::ByteBuffer& answer);

    // A reply of the dump family (an acknowledgement, or an error reply when `error`).
    SendReply frameReply(const platform::ByteBuffer& reply, bool error);
    // A data acknowledgement or refusal the router let through.
    SendReply objectReply(const platform::ByteBuffer& message, RouteShown route);
    // An arrival the router took for a copy.
    SendReply takenForCopy(const platform::ByteBuffer& message, RouteShown route);
    // Whether `message` would answer the message in flight, were it no copy.
    bool mayAnswer(const platform::ByteBuffer& message) const;
    // The answer time-out of the message in flight passed. The arrival held back for it, if any:
    // that was the answer.
    std::optional<platform::ByteBuffer> timedOut();
    // While no answer of this send has come again: the moment (platform::nowMs) the copies of every
    // answer taken so far would have come, after which the arrival held back is the answer.
    std::optional<std::int64_t> heldDecidedAt() const;
    // That moment has come: the arrival held back, if no copy came meanwhile, was the answer.
    std::optional<platform::ByteBuffer> copiesDue();
    // After SendReply::HeldAnswers: the arrival held back, which answers the message in flight.
    std::optional<platform::ByteBuffer> heldAnswer();
    // Whether the answer taken last may yet prove an earlier answer's copy: the route had shown no
    // copy, and it has an earlier answer's bytes. A later answer taken confirms it.
    bool unconfirmed() const { return unconfirmed_.has_value(); }
    // The answer taken last stands (no refusal came for it in time).
    void confirmed() { unconfirmed_.reset(); }
    // The moment (platform::nowMs) after which no refusal of the unconfirmed answer's message is
    // awaited: twice the longest any answer of this send took, after that message left.
    std::int64_t confirmedAt() const;
    // Whether the arrival held back is one the router took for a copy.
    bool heldBackTakenForCopy() const { return heldBack_ && heldRouterCopy_; }

    // The message in flight was refused (a refusal, or an error reply of its frame).
    bool refused() const { return refused_; }
    // The id another object's acknowledgement named while the message in flight waited.
    std::optional<int> otherAcknowledged() const { return other_; }

private:
    struct Answer {
        platform::ByteBuffer bytes;
        int copies = 0;      // the copies of it that came, the arrival held back included
        int sureCopies = 0;  // those known to be copies
        std::int64_t takenAt = 0;
        bool sharesSave = false;  // a save after it may have been answered with its bytes
    };
    // The answers of a transfer kept to judge by: the current object's, and some before.
    static constexpr std::size_t kKept = 64;

    bool answersInFlight() const;
    SendReply candidate(const platform::ByteBuffer& message, RouteShown route, bool routerCopy);
    std::optional<std::size_t> copyCame(const platform::ByteBuffer& message, bool sure);
    int timesOf(RouteShown route) const;
    void markSharedWithSave(const platform::ByteBuffer& sent);
    SendReply nextArrival(const platform::ByteBuffer& message, RouteShown route);
    SendReply heldAnswers(const platform::ByteBuffer& copy);
    void heldWasCopy();
    bool passesEveryAnswer(RouteShown route, std::size_t end) const;
    int copiesSinceHeld(std::size_t index) const;
    SendReply heldShownBy(std::size_t owner, RouteShown route) const;
    bool noCopyOf(const platform::ByteBuffer& message, int times, int copyWaitMs);
    bool earlierCameAll(const platform::ByteBuffer& message, int times) const;
    bool earlierCameOnce(const platform::ByteBuffer& message, int times) const;
    bool pastItsCopies(const platform::ByteBuffer& message, int copyWaitMs) const;
    bool answersComeOnce(int copyWaitMs) const;
    std::optional<platform::ByteBuffer> takeHeld();
    std::optional<SendReply> unconfirmedShownBy(const platform::ByteBuffer& message);
    SendReply refuseUnconfirmed();

    // A message whose answer was taken without the route having shown whether it was a copy.
    struct Unconfirmed {
        platform::ByteBuffer message;
        platform::MidiMoment sentAt = 0;
        std::int64_t sentMs = 0;
    };

    std::optional<platform::ByteBuffer> inFlight_;
    // The last moment of the MIDI traffic before the message in flight left: what arrived by then
    // does not answer it (platform/midi/midi_moments.h).
    platform::MidiMoment sentAt_ = 0;
    std::int64_t sentMs_ = 0;           // platform::nowMs when it left
    std::int64_t longestAnswerMs_ = 0;  // the longest any answer of this send took to come after its message
    bool unsure_ = false;               // the answer about to be taken may be an earlier one's copy
    std::optional<Unconfirmed> unconfirmed_;
    bool refused_ = false;
    std::optional<int> other_;
    std::vector<Answer> taken_;
    std::optional<platform::ByteBuffer> heldBack_;  // counted as a copy of an answer taken before
    std::optional<std::size_t> heldOwner_;          // that answer, in taken_
    std::vector<int> copiesAtHold_;                 // the copies of each answer taken when it was held
    bool heldRouterCopy_ = false;                   // the router took it for a copy
    std::optional<std::int64_t> heldArrivedAt_;     // when it came (platform::nowMs), until answered
    int heldCopyWaitMs_ = 0;                        // how long the route's copies took then
    bool copiesShown_ = false;  // an answer of this transfer showed a copy
    bool copiesStopped_ = false;  // the time-out took an arrival held back, and no copy came since
};
