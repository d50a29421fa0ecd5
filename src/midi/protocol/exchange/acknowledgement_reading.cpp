#include "midi/protocol/exchange/acknowledgement_reading.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/object_messages.h"
#include "platform/events/timer.h"

namespace {

using platform::ByteBuffer;
using ObjectMessages::kKindByte;
using ObjectMessages::kOffsetByte;
using ObjectMessages::kOpByte;
using ObjectMessages::kOpData;
using ObjectMessages::kOpDataAck;
using ObjectMessages::kOpRefusal;
using ObjectMessages::kReasonByte;

constexpr std::size_t kFamilyByte = 4;
constexpr std::size_t kObjectEnd = kKindByte + 4;  // kind (2 bytes) and id (2 bytes) end here
constexpr std::size_t kPlaceEnd = kOffsetByte + 6;  // offset (3 bytes) and size (3 bytes) end here

int byteAt(const ByteBuffer& message, std::size_t index) { return index < message.size() ? message.u8(index) : -1; }

bool sameBytes(const ByteBuffer& a, const ByteBuffer& b, std::size_t first, std::size_t end) {
    if (a.size() < end || b.size() < end) return false;
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(first), a.begin() + static_cast<std::ptrdiff_t>(end),
                      b.begin() + static_cast<std::ptrdiff_t>(first));
}

bool sameObject(const ByteBuffer& a, const ByteBuffer& b) { return sameBytes(a, b, kKindByte, kObjectEnd); }

bool objectFamily(const ByteBuffer& message) {
    const int family = byteAt(message, kFamilyByte);
    return family == DumpFrame::kObjectMessage || family == DumpFrame::kObjectMessageAlt;
}

bool isDataPiece(const ByteBuffer& message) { return objectFamily(message) && byteAt(message, kOpByte) == kOpData; }

}  // namespace

namespace SpoolReplies {

bool IsObjectMessage(const platform::ByteBuffer& message) { return objectFamily(message); }

bool AnswersFrame(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    if (objectFamily(sent) || objectFamily(reply)) return false;
    return sameBytes(sent, reply, DumpFrame::kFirstHeaderByte, DumpFrame::kLastHeaderByte + 1);
}

bool AnswersObject(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    if (!objectFamily(sent) || !objectFamily(reply) || byteAt(reply, kOpByte) != kOpDataAck) return false;
    if (!sameObject(sent, reply)) return false;
    return !isDataPiece(sent) || sameBytes(sent, reply, kOffsetByte, kPlaceEnd);
}

bool Answers(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    return AnswersFrame(sent, reply) || AnswersObject(sent, reply);
}

std::optional<int> OtherObjectAcknowledged(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    if (!objectFamily(sent) || !objectFamily(reply) || byteAt(reply, kOpByte) != kOpDataAck) return std::nullopt;
    if (reply.size() < kObjectEnd || sameObject(sent, reply)) return std::nullopt;
    return ObjectId(reply);
}

int ObjectId(const platform::ByteBuffer& sent) {
    return sent.size() < ObjectMessages::kIdByte + 2 ? -1 : static_cast<int>(ObjectMessages::readGroups(sent, ObjectMessages::kIdByte, 2));
}

bool IsRefusal(const platform::ByteBuffer& message) { return objectFamily(message) && byteAt(message, kOpByte) == kOpRefusal; }

std::string RefusalText(const platform::ByteBuffer& refusal) {
    return "Refused by the instrument: " + ObjectMessages::NackWordsOfSend(std::max(0, byteAt(refusal, kReasonByte)));
}

}  // namespace SpoolReplies

void AcknowledgementReading::start() {
    inFlight_.reset();
    refused_ = false;
    other_.reset();
    taken_.clear();
    heldBack_.reset();
    heldOwner_.reset();
    copiesShown_ = false;
    copiesStopped_ = false;
    longestAnswerMs_ = 0;
    unsure_ = false;
    unconfirmed_.reset();
}

void AcknowledgementReading::sent(const ByteBuffer& message) {
    inFlight_ = message;
    sentAt_ = platform::lastMidiMoment();
    sentMs_ = platform::nowMs();
    heldArrivedAt_.reset();
    unsure_ = false;
    refused_ = false;
    other_.reset();
    heldBack_.reset();
    heldOwner_.reset();
}

void AcknowledgementReading::answered(const ByteBuffer& answer) {
    // An arrival held back came when it was held, not when it was taken.
    const std::int64_t arrivedAt = std::exchange(heldArrivedAt_, std::nullopt).value_or(platform::nowMs());
    heldBack_.reset();
    heldOwner_.reset();
    if (inFlight_ && objectFamily(*inFlight_) && !isDataPiece(*inFlight_)) markSharedWithSave(*inFlight_);
    if (taken_.size() >= kKept) taken_.erase(taken_.begin());
    taken_.push_back({answer, 0, 0, platform::nowMs()});
    longestAnswerMs_ = std::max(longestAnswerMs_, arrivedAt - sentMs_);
    // A later answer confirms the one before; this one may itself wait to be confirmed.
    unconfirmed_.reset();
    if (inFlight_ && std::exchange(unsure_, false)) unconfirmed_ = Unconfirmed{*inFlight_, sentAt_, sentMs_};
    inFlight_.reset();
}

std::int64_t AcknowledgementReading::confirmedAt() const {
    const std::int64_t sentMs = unconfirmed_ ? unconfirmed_->sentMs : sentMs_;
    return sentMs + 2 * std::max<std::int64_t>(1, longestAnswerMs_);
}

bool AcknowledgementReading::answersInFlight() const { return inFlight_ && platform::arrivedAfter(sentAt_); }

bool AcknowledgementReading::mayAnswer(const ByteBuffer& message) const {
    return answersInFlight() && !refused_ && SpoolReplies::Answers(*inFlight_, message);
}

SendReply AcknowledgementReading::frameReply(const ByteBuffer& reply, bool error) {
    if (!answersInFlight() || !SpoolReplies::AnswersFrame(*inFlight_, reply)) return SendReply::Nothing;
    if (!error) return SendReply::Answer;
    refused_ = true;
    return SendReply::Refusal;
}

SendReply AcknowledgementReading::objectReply(const ByteBuffer& message, RouteShown route) {
    if (const auto shown = unconfirmedShownBy(message)) return *shown;
    if (!answersInFlight() || refused_) {
        (void)copyCame(message, true);
        return SendReply::Nothing;
    }
    const ByteBuffer& sent = *inFlight_;
    if (SpoolReplies::AnswersObject(sent, message)) return candidate(message, route, false);
    if (const auto owner = copyCame(message, true)) return heldShownBy(*owner, route);
    if (const auto other = SpoolReplies::OtherObjectAcknowledged(sent, message)) {
        other_ = *other;
        return SendReply::AnotherObject;
    }
    if (!SpoolReplies::IsRefusal(message) || !SpoolReplies::IsObjectMessage(sent)) return SendReply::Nothing;
    refused_ = true;
    return SendReply::Refusal;
}

// While the answer taken last is unconfirmed: a refusal that no message in flight awaits is its
// message's; after a refusal of the message in flight, that message's answer shows that the
// refusal was the unconfirmed one's.
std::optional<SendReply> AcknowledgementReading::unconfirmedShownBy(const ByteBuffer& message) {
    if (!unconfirmed_) return std::nullopt;
    if (SpoolReplies::IsRefusal(message) && !answersInFlight()) return refuseUnconfirmed();
    if (refused_ && answersInFlight() && SpoolReplies::AnswersObject(*inFlight_, message)) return refuseUnconfirmed();
    return std::nullopt;
}

// The answer taken for the unconfirmed message was a copy of the earlier answer with its bytes;
// that message is in flight again, refused.
SendReply AcknowledgementReading::refuseUnconfirmed() {
    const Unconfirmed refusedOne = *std::exchange(unconfirmed_, std::nullopt);
    if (!taken_.empty()) {
        const ByteBuffer copy = taken_.back().bytes;
        taken_.pop_back();
        (void)copyCame(copy, true);
    }
    inFlight_ = refusedOne.message;
    sentAt_ = refusedOne.sentAt;
    sentMs_ = refusedOne.sentMs;
    heldBack_.reset();
    heldOwner_.reset();
    refused_ = true;
    return SendReply::RefusesUnconfirmed;
}

SendReply AcknowledgementReading::takenForCopy(const ByteBuffer& message, RouteShown route) {
    if (mayAnswer(message)) return candidate(message, route, true);
    const auto owner = copyCame(message, true);
    if (!owner) copiesStopped_ = false;  // a copy came, of another message
    return owner ? heldShownBy(*owner, route) : SendReply::Nothing;
}

// A copy of answer `owner` came while an arrival may be held back. Once every copy of an answer
// taken before the held one's owner came after it, no route had brought that owner's copy yet
// (each keeps the instrument's order): the held arrival was the answer.
SendReply AcknowledgementReading::heldShownBy(std::size_t owner, RouteShown route) const {
    if (!heldBack_ || !heldOwner_ || refused_ || owner >= *heldOwner_) return SendReply::Nothing;
    return copiesSinceHeld(owner) >= timesOf(route) - 1 ? SendReply::HeldAnswers : SendReply::Nothing;
}

// `message` answers the message in flight, unless it is the copy of an earlier answer with its
// bytes (`routerCopy`: the router took it for the copy of a message it still owes one).
SendReply AcknowledgementReading::candidate(const ByteBuffer& message, RouteShown route, bool routerCopy) {
    if (heldBack_ && heldOwner_) return nextArrival(message, route);
    const bool earlier = std::any_of(taken_.begin(), taken_.end(), [&](const Answer& a) { return a.bytes == message; });
    if (!earlier && !routerCopy) return SendReply::Answer;
    if ((!route.copies && !copiesShown_) || (copiesStopped_ && (route.alike || !route.copies))) {
        // No copy has come (or none comes now, on a route that passed every message again or
        // that turned single since): it is none, until a refusal shows otherwise.
        unsure_ = true;
        return SendReply::Answer;
    }
    const int times = timesOf(route);
    if (earlierCameAll(message, times) || earlierCameOnce(message, times) || pastItsCopies(message, route.copyWaitMs) ||
        answersComeOnce(route.copyWaitMs)) {
        return SendReply::Answer;
    }
    copiesAtHold_.clear();
    for (const Answer& answer : taken_) copiesAtHold_.push_back(answer.copies);
    heldOwner_ = copyCame(message, false);
    heldBack_ = message;
    heldArrivedAt_ = platform::nowMs();
    heldRouterCopy_ = routerCopy;
    heldCopyWaitMs_ = route.copyWaitMs;
    return SendReply::HeldBack;
}

// How many times the route delivers each message: as the router knows it, or as this transfer's
// answers showed. The copies counted for a prepare's or a last piece's answer may hold the arrivals
// of the save after it (an instrument may acknowledge a save with their bytes): those show nothing.
int AcknowledgementReading::timesOf(RouteShown route) const {
    int times = std::max(route.times, copiesShown_ || route.copies ? 2 : 1);
    for (const Answer& answer : taken_) {
        if (!answer.sharesSave) times = std::max(times, answer.sureCopies + 1);
    }
    return times;
}

// The message in flight, no data piece, names an object whose prepare and pieces were answered
// before it: the first and the last of those answers may share its answer's bytes.
void AcknowledgementReading::markSharedWithSave(const ByteBuffer& sent) {
    auto last = std::find_if(taken_.rbegin(), taken_.rend(), [&](const Answer& a) { return sameObject(a.bytes, sent); });
    if (last == taken_.rend()) return;
    last->sharesSave = true;
    auto first = last;
    while (std::next(first) != taken_.rend() && sameObject(std::next(first)->bytes, sent)) ++first;
    first->sharesSave = true;
}

// An arrival that may answer the message in flight came while another is held back as a copy of
// `heldOwner_`: one of the two may be the answer and the other a copy, or both copies. (One held
// back as the router took it, with no answer of this send to be the copy of, gives way to the new.)
SendReply AcknowledgementReading::nextArrival(const ByteBuffer& message, RouteShown route) {
    const int times = timesOf(route);
    int withBytes = 0;
    int counted = 0;
    std::optional<std::size_t> owner;
    for (std::size_t i = 0; i < taken_.size(); ++i) {
        if (taken_[i].bytes != message) continue;
        ++withBytes;
        counted += taken_[i].copies;
        if (!owner || taken_[i].copies < taken_[*owner].copies) owner = i;
    }
    const bool sameAsHeld = message == *heldBack_;
    if (counted >= (times - 1) * withBytes) {
        // More have come with these bytes than the route brings of the answers that have them.
        if (sameAsHeld) return heldAnswers(message);
        heldWasCopy();
        return SendReply::Answer;
    }
    if (!sameAsHeld && noCopyOf(message, times, route.copyWaitMs)) {
        heldWasCopy();
        return SendReply::Answer;
    }
    // Each route brings its copies in the instrument's order. Every copy of an answer taken before
    // the held arrival's owner coming after the held arrival shows that no route had brought a copy
    // of that owner yet: the held arrival was the answer. Over a route that passes every answer
    // again, once, an arrival with the bytes of an answer taken after that owner is no copy while an
    // answer taken between the two has not come again (its copy would have come first): it is the
    // answer, and the held one a copy.
    if (!sameAsHeld && *owner < *heldOwner_ && copiesSinceHeld(*owner) + 1 >= times - 1) return heldAnswers(message);
    if (!sameAsHeld && times == 2) {
        if (*owner > *heldOwner_ + 1 && passesEveryAnswer(route, *heldOwner_) &&
            std::any_of(taken_.begin() + static_cast<std::ptrdiff_t>(*heldOwner_ + 1),
                        taken_.begin() + static_cast<std::ptrdiff_t>(*owner), [](const Answer& a) { return a.copies == 0; })) {
            heldWasCopy();
            return SendReply::Answer;
        }
    }
    (void)copyCame(message, true);
    return SendReply::Nothing;
}

// The route passes every message again, as the router knows it, or as every answer of this send
// taken before `end` showed (a few at least).
bool AcknowledgementReading::passesEveryAnswer(RouteShown route, std::size_t end) const {
    if (route.alike) return true;
    constexpr std::size_t kShown = 2;
    const auto first = taken_.begin();
    return end >= kShown && std::all_of(first, first + static_cast<std::ptrdiff_t>(end), [](const Answer& a) { return a.sureCopies > 0; });
}

// Whether the copies counted, the held arrival's aside, show that `message` is no copy: those of a
// later answer came from every route, or those with its bytes are too old.
bool AcknowledgementReading::noCopyOf(const ByteBuffer& message, int times, int copyWaitMs) {
    --taken_[*heldOwner_].copies;
    const bool none = earlierCameOnce(message, times) || pastItsCopies(message, copyWaitMs);
    ++taken_[*heldOwner_].copies;
    return none;
}

// How many copies of answer `index` came since the arrival now held back.
int AcknowledgementReading::copiesSinceHeld(std::size_t index) const {
    const int before = index < copiesAtHold_.size() ? copiesAtHold_[index] : 0;
    return taken_[index].copies - before;
}

// The arrival held back answers the message in flight; `copy`, which came after it, is a copy.
SendReply AcknowledgementReading::heldAnswers(const ByteBuffer& copy) {
    (void)copyCame(copy, true);
    return SendReply::HeldAnswers;
}

// The arrival held back was a copy of what it was counted for.
void AcknowledgementReading::heldWasCopy() {
    if (heldOwner_) ++taken_[*heldOwner_].sureCopies;
    copiesShown_ = true;
    heldArrivedAt_.reset();
    heldBack_.reset();
    heldOwner_.reset();
}

std::optional<ByteBuffer> AcknowledgementReading::heldAnswer() { return takeHeld(); }

// A copy belongs to the earliest answer with its bytes that has the fewest copies: each route
// delivers in order. `sure`: it is surely a copy (else it is counted while it is held back). The
// answer it was counted for, if any.
std::optional<std::size_t> AcknowledgementReading::copyCame(const ByteBuffer& message, bool sure) {
    std::optional<std::size_t> owner;
    for (std::size_t i = 0; i < taken_.size(); ++i) {
        if (taken_[i].bytes != message) continue;
        if (!owner || taken_[i].copies < taken_[*owner].copies) owner = i;
    }
    if (!owner) return std::nullopt;
    copiesStopped_ = false;
    ++taken_[*owner].copies;
    if (!sure) return owner;
    ++taken_[*owner].sureCopies;
    copiesShown_ = true;
    return owner;
}

// Every answer taken with these bytes has come as many times as the route delivers each message.
bool AcknowledgementReading::earlierCameAll(const ByteBuffer& message, int times) const {
    bool any = false;
    for (const Answer& answer : taken_) {
        if (answer.bytes != message) continue;
        if (answer.copies < times - 1) return false;
        any = true;
    }
    return any;
}

// Every route has delivered an answer taken after the last one with these bytes: that one's missing
// copies would have come before.
bool AcknowledgementReading::earlierCameOnce(const ByteBuffer& message, int times) const {
    const auto last = std::find_if(taken_.rbegin(), taken_.rend(), [&](const Answer& answer) { return answer.bytes == message; });
    if (last == taken_.rend()) return false;
    return std::any_of(last.base(), taken_.end(), [times](const Answer& answer) { return answer.copies >= times - 1; });
}

// Every answer taken with these bytes was taken longer ago than the route's copies take to come.
bool AcknowledgementReading::pastItsCopies(const ByteBuffer& message, int copyWaitMs) const {
    const std::int64_t now = platform::nowMs();
    return std::none_of(taken_.begin(), taken_.end(),
                        [&](const Answer& answer) { return answer.bytes == message && now - answer.takenAt < copyWaitMs; });
}

// No answer of this send has come again, and so many taken longer ago than the route's copies take
// came once that the route passes none of them again.
bool AcknowledgementReading::answersComeOnce(int copyWaitMs) const {
    if (copiesShown_ || std::any_of(taken_.begin(), taken_.end(), [](const Answer& a) { return a.copies > 0; })) return false;
    const std::int64_t now = platform::nowMs();
    const auto once = std::count_if(taken_.begin(), taken_.end(), [&](const Answer& a) { return now - a.takenAt >= copyWaitMs; });
    return once >= RouteCopies::kQuietMessages;
}

// Only while the arrival held back is the one arrival that may be a copy: two could be the copies of
// two answers, which a route that passes them all would bring.
std::optional<std::int64_t> AcknowledgementReading::heldDecidedAt() const {
    if (!heldBack_ || refused_ || copiesShown_ || taken_.empty()) return std::nullopt;
    const int counted = std::accumulate(taken_.begin(), taken_.end(), 0, [](int sum, const Answer& a) { return sum + a.copies; });
    if (counted > 1) return std::nullopt;
    return taken_.back().takenAt + heldCopyWaitMs_;
}

std::optional<ByteBuffer> AcknowledgementReading::copiesDue() {
    const auto decidedAt = heldDecidedAt();
    if (!decidedAt || platform::nowMs() < *decidedAt) return std::nullopt;
    return takeHeld();
}

std::optional<ByteBuffer> AcknowledgementReading::timedOut() {
    // What the held arrival was counted as the copy of did not come for an answer time-out.
    if (heldBack_ && heldOwner_) copiesStopped_ = true;
    return takeHeld();
}

std::optional<ByteBuffer> AcknowledgementReading::takeHeld() {
    if (!heldBack_) return std::nullopt;
    // The arrival held back was the answer, not the copy it was counted as.
    if (heldOwner_) --taken_[*heldOwner_].copies;
    heldOwner_.reset();
    return std::exchange(heldBack_, std::nullopt);
}
