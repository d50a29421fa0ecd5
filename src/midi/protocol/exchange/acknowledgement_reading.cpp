#include "midi/protocol/exchange/acknowledgement_reading.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/object_messages.h"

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
    return byteAt(sent, kOpByte) != kOpData || sameBytes(sent, reply, kOffsetByte, kPlaceEnd);
}

bool NamesPiece(const platform::ByteBuffer& piece, const platform::ByteBuffer& reply) {
    if (!isDataPiece(piece) || byteAt(reply, kOpByte) != kOpDataAck) return false;
    return sameBytes(piece, reply, kKindByte, kPlaceEnd);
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
    return "Refused by the instrument: " + ObjectMessages::NackWords(std::max(0, byteAt(refusal, kReasonByte)));
}

}  // namespace SpoolReplies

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
