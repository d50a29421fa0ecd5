#pragma once
// What an arrival means to the message the send spool has in flight (arrival_reading.h reads what it
// means to everything else). The spool sends one message at a time and waits for its answer: a dump
// frame is answered by a reply that repeats its header (an error reply refuses it), an object message
// by a data acknowledgement that names what it named (SpoolReplies, below), or refused.
//
// - What arrived before the message left answers something earlier, never it.
// - An acknowledgement that names a data piece of the object sent before the message in flight is
//   that piece's (a late copy), never the answer of a later message of the object. When the
//   message in flight is answered with those same bytes (a save acknowledged as a piece is), the
//   arrival is held back (below).
// - Once the route is known to deliver every message more than once, the router takes an arrival
//   that has the bytes of a message still owed a copy for that copy (midi/ports/route_copies.h).
//   The acknowledgements of an object's prepare and of its save say the same, so over a route that
//   doubles only some messages the save's own acknowledgement may be taken for the copy of the
//   prepare's, which the route never doubled. Every such arrival is judged here:
//   - one that does not answer the message in flight is a copy: it is counted against the earliest
//     answer taken with its bytes that still misses copies;
//   - one that answers the message in flight is either the late copy of an earlier answer with the
//     same bytes or the answer itself. Each route delivers in the order the instrument sent, so once
//     every copy of an answer taken after that earlier one has come, the earlier one's missing
//     copies will never come: the arrival is the answer. The same holds once this transfer has shown
//     that the route passes acknowledgements once (below);
//   - otherwise it is held back: the instrument's own answer (an acknowledgement the router lets
//     through, or a refusal) may still follow. If none has come when the answer time-out passes, the
//     arrival was the answer and the earlier one came once. When, by then, no answer of the
//     transfer has shown a copy, the route passes acknowledgements once, and further arrivals of
//     this kind are taken at once; a copy of any of its answers shows otherwise for the rest of the
//     transfer.
// - Once refused, the message in flight is answered: an acknowledgement after the refusal is a copy
//   or a late answer of an earlier message, never its own.

#include <optional>
#include <string>
#include <vector>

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
// True when `reply` names what the data message `piece` named (kind, id, offset and size): the
// acknowledgement of that piece, which a later message of the same object never gets.
bool NamesPiece(const platform::ByteBuffer& piece, const platform::ByteBuffer& reply);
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
    HeldBack,       // may be its answer or an earlier one's copy: the answer time-out decides
    Refusal,        // the instrument refused the message in flight
    AnotherObject,  // an acknowledgement of another object than the one in flight (otherAcknowledged)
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
    SendReply objectReply(const platform::ByteBuffer& message);
    // An arrival the router took for a copy; `times`: how many times the route delivers each message.
    SendReply takenForCopy(const platform::ByteBuffer& message, int times);
    // The answer time-out of the message in flight passed. The arrival held back for it, if any:
    // that was the answer.
    std::optional<platform::ByteBuffer> timedOut();

    // The message in flight was refused (a refusal, or an error reply of its frame).
    bool refused() const { return refused_; }
    // The id another object's acknowledgement named while the message in flight waited.
    std::optional<int> otherAcknowledged() const { return other_; }

private:
    struct Answer {
        platform::ByteBuffer bytes;
        int copies = 0;  // the copies of it that came
    };
    // The answers of a transfer kept to judge by: the current object's, and some before.
    static constexpr std::size_t kKept = 64;

    bool answersInFlight() const;
    bool acknowledgesAnEarlierPiece(const platform::ByteBuffer& reply) const;
    void copyCame(const platform::ByteBuffer& message, int times);
    bool earlierCameOnce(const platform::ByteBuffer& message, int times) const;
    SendReply holdBack(const platform::ByteBuffer& message);

    std::optional<platform::ByteBuffer> inFlight_;
    // The last moment of the MIDI traffic before the message in flight left: what arrived by then
    // does not answer it (platform/midi/midi_moments.h).
    platform::MidiMoment sentAt_ = 0;
    bool refused_ = false;
    std::optional<int> other_;
    // The data pieces of the object in flight sent before the message in flight, as far as they name
    // their place (up to their size).
    std::vector<platform::ByteBuffer> pieces_;
    std::vector<Answer> taken_;
    std::optional<platform::ByteBuffer> heldBack_;
    bool copiesShown_ = false;  // an answer of this transfer showed a copy
    bool passedOnce_ = false;   // the route passes this transfer's acknowledgements once
};
