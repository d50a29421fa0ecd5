#include "midi/protocol/exchange/acknowledgement_reading.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/object_messages.h"

namespace SpoolReplies {

namespace {

constexpr std::size_t kFamilyByte = 4;
using ObjectMessages::kOpByte;
using DumpFrame::kFirstHeaderByte;
using DumpFrame::kLastHeaderByte;
using ObjectMessages::kKindByte;
using ObjectMessages::kOffsetByte;
constexpr std::size_t kSizeEnd = 17;  // offset (3 bytes) and size (3 bytes) end here
using ObjectMessages::kReasonByte;
using ObjectMessages::kOpData;
using ObjectMessages::kOpDataAck;
using ObjectMessages::kOpRefusal;

int byteAt(const platform::ByteBuffer& message, std::size_t index) {
    return index < message.size() ? message.u8(index) : -1;
}

bool sameBytes(const platform::ByteBuffer& a, const platform::ByteBuffer& b, std::size_t first, std::size_t end) {
    if (a.size() < end || b.size() < end) return false;
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(first), a.begin() + static_cast<std::ptrdiff_t>(end),
                      b.begin() + static_cast<std::ptrdiff_t>(first));
}

bool objectFamily(const platform::ByteBuffer& message) {
    const int family = byteAt(message, kFamilyByte);
    return family == DumpFrame::kObjectMessage || family == DumpFrame::kObjectMessageAlt;
}

}  // namespace

bool IsObjectMessage(const platform::ByteBuffer& message) { return objectFamily(message); }

bool AnswersFrame(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    if (objectFamily(sent) || objectFamily(reply)) return false;
    return sameBytes(sent, reply, kFirstHeaderByte, kLastHeaderByte + 1);
}

bool AnswersObject(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    if (!objectFamily(sent) || !objectFamily(reply) || byteAt(reply, kOpByte) != kOpDataAck) return false;
    if (!sameBytes(sent, reply, kKindByte, kKindByte + 4)) return false;
    return byteAt(sent, kOpByte) != kOpData || sameBytes(sent, reply, kOffsetByte, kSizeEnd);
}

bool NamesPiece(const platform::ByteBuffer& piece, const platform::ByteBuffer& reply) {
    if (!objectFamily(piece) || byteAt(piece, kOpByte) != kOpData || byteAt(reply, kOpByte) != kOpDataAck) return false;
    return sameBytes(piece, reply, kKindByte, kSizeEnd);
}

bool Answers(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    return AnswersFrame(sent, reply) || AnswersObject(sent, reply);
}

std::optional<int> OtherObjectAcknowledged(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    if (!objectFamily(sent) || !objectFamily(reply) || byteAt(reply, kOpByte) != kOpDataAck) return std::nullopt;
    if (reply.size() < kKindByte + 4 || sameBytes(sent, reply, kKindByte, kKindByte + 4)) return std::nullopt;
    return ObjectId(reply);
}

int ObjectId(const platform::ByteBuffer& sent) {
    return sent.size() < ObjectMessages::kIdByte + 2 ? -1 : static_cast<int>(ObjectMessages::readGroups(sent, ObjectMessages::kIdByte, 2));
}

bool IsRefusal(const platform::ByteBuffer& message) { return objectFamily(message) && byteAt(message, kOpByte) == kOpRefusal; }

std::string RefusalText(const platform::ByteBuffer& refusal) {
    return "Refused by the instrument: " + ObjectMessages::NackWords(std::max(0, byteAt(refusal, kReasonByte)));
}

}  // namespace SpoolReplies

using platform::ByteBuffer;

namespace {

// How much of a data piece names its place: kind, id, offset and size.
constexpr std::size_t kPlaceEnd = ObjectMessages::kOffsetByte + 6;

bool isDataPiece(const ByteBuffer& message) {
    return SpoolReplies::IsObjectMessage(message) && message.size() > ObjectMessages::kOpByte &&
           message.u8(ObjectMessages::kOpByte) == ObjectMessages::kOpData;
}

bool sameObject(const ByteBuffer& a, const ByteBuffer& b) {
    const std::size_t end = ObjectMessages::kKindByte + 4;
    return a.size() >= end && b.size() >= end &&
           std::equal(a.begin() + ObjectMessages::kKindByte, a.begin() + static_cast<std::ptrdiff_t>(end),
                      b.begin() + ObjectMessages::kKindByte);
}

}  // namespace

void AcknowledgementReading::start() {
    inFlight_.reset();
    refused_ = false;
    other_.reset();
    pieces_.clear();
    taken_.clear();
    heldBack_.reset();
    copiesShown_ = false;
    passedOnce_ = false;
}

void AcknowledgementReading::sent(const ByteBuffer& message) {
    if (SpoolReplies::IsObjectMessage(message) && !pieces_.empty() && !sameObject(pieces_.back(), message)) pieces_.clear();
    inFlight_ = message;
    sentAt_ = platform::lastMidiMoment();
    refused_ = false;
    other_.reset();
    heldBack_.reset();
}

void AcknowledgementReading::answered(const ByteBuffer& answer) {
    heldBack_.reset();
    if (taken_.size() >= kKept) taken_.erase(taken_.begin());
    taken_.push_back({answer, 0});
    if (inFlight_ && isDataPiece(*inFlight_)) pieces_.push_back(inFlight_->mid(0, std::min(kPlaceEnd, inFlight_->size())));
    inFlight_.reset();
}

bool AcknowledgementReading::answersInFlight() const { return inFlight_ && platform::arrivedAfter(sentAt_); }

SendReply AcknowledgementReading::frameReply(const ByteBuffer& reply, bool error) {
    if (!answersInFlight() || !SpoolReplies::AnswersFrame(*inFlight_, reply)) return SendReply::Nothing;
    if (!error) return SendReply::Answer;
    refused_ = true;
    return SendReply::Refusal;
}

SendReply AcknowledgementReading::objectReply(const ByteBuffer& message) {
    if (!answersInFlight() || refused_) return SendReply::Nothing;
    const ByteBuffer& sent = *inFlight_;
    if (SpoolReplies::AnswersObject(sent, message)) {
        return acknowledgesAnEarlierPiece(message) ? holdBack(message) : SendReply::Answer;
    }
    if (const auto other = SpoolReplies::OtherObjectAcknowledged(sent, message)) {
        other_ = *other;
        return SendReply::AnotherObject;
    }
    if (!SpoolReplies::IsRefusal(message) || !SpoolReplies::IsObjectMessage(sent)) return SendReply::Nothing;
    refused_ = true;
    return SendReply::Refusal;
}

SendReply AcknowledgementReading::takenForCopy(const ByteBuffer& message, int times) {
    const bool answers = answersInFlight() && !refused_ && SpoolReplies::Answers(*inFlight_, message);
    if (!answers) {
        copyCame(message, times);
        return SendReply::Nothing;
    }
    if (acknowledgesAnEarlierPiece(message)) return holdBack(message);
    if (passedOnce_ || earlierCameOnce(message, times)) return SendReply::Answer;
    return holdBack(message);
}

SendReply AcknowledgementReading::holdBack(const ByteBuffer& message) {
    heldBack_ = message;
    return SendReply::HeldBack;
}

// `reply` names a data piece of the object in flight sent before the message in flight (other than
// that message itself, when it is a piece with the same place).
bool AcknowledgementReading::acknowledgesAnEarlierPiece(const ByteBuffer& reply) const {
    if (SpoolReplies::NamesPiece(*inFlight_, reply)) return false;
    return std::any_of(pieces_.begin(), pieces_.end(), [&](const ByteBuffer& piece) { return SpoolReplies::NamesPiece(piece, reply); });
}

// A copy belongs to the earliest answer with its bytes that still misses copies: each route
// delivers in order.
void AcknowledgementReading::copyCame(const ByteBuffer& message, int times) {
    const auto owner = std::find_if(taken_.begin(), taken_.end(), [&](const Answer& answer) {
        return answer.copies < times - 1 && answer.bytes == message;
    });
    if (owner == taken_.end()) return;
    ++owner->copies;
    copiesShown_ = true;
    passedOnce_ = false;
}

// Every route has delivered an answer taken after the last one with these bytes: that one's missing
// copies would have come before.
bool AcknowledgementReading::earlierCameOnce(const ByteBuffer& message, int times) const {
    const auto last = std::find_if(taken_.rbegin(), taken_.rend(), [&](const Answer& answer) { return answer.bytes == message; });
    if (last == taken_.rend()) return false;
    return std::any_of(last.base(), taken_.end(), [times](const Answer& answer) { return answer.copies >= times - 1; });
}

std::optional<ByteBuffer> AcknowledgementReading::timedOut() {
    if (heldBack_ && !copiesShown_) passedOnce_ = true;
    return std::exchange(heldBack_, std::nullopt);
}
