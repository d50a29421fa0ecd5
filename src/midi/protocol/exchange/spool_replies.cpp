#include "midi/protocol/exchange/spool_replies.h"

#include <algorithm>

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
