#include "midi/transfer/spool_replies.h"

#include <algorithm>

#include "codec/sysex_frame.h"

namespace SpoolReplies {

namespace {

constexpr std::size_t kFamilyByte = 4;
constexpr std::size_t kOpByte = 5;
constexpr std::size_t kFirstHeaderByte = 4;
constexpr std::size_t kLastHeaderByte = 9;
constexpr std::size_t kKindByte = 7;  // kind (2 bytes), then id (2 bytes)
constexpr std::size_t kOffsetByte = 11;
constexpr std::size_t kSizeEnd = 17;  // offset (3 bytes) and size (3 bytes) end here
constexpr std::size_t kReasonByte = 7;
constexpr int kOpData = 0x01;
constexpr int kOpDataAck = 0x02;
constexpr int kOpRefusal = 0x03;

int byteAt(const std::string& message, std::size_t index) {
    return index < message.size() ? static_cast<unsigned char>(message[index]) : -1;
}

bool sameBytes(const std::string& a, const std::string& b, std::size_t first, std::size_t end) {
    if (a.size() < end || b.size() < end) return false;
    return a.compare(first, end - first, b, first, end - first) == 0;
}

bool objectFamily(const std::string& message) {
    const int family = byteAt(message, kFamilyByte);
    return family == DumpFrame::kObjectMessage || family == DumpFrame::kObjectMessageAlt;
}

}  // namespace

bool IsObjectMessage(const std::string& message) { return objectFamily(message); }

bool AnswersFrame(const std::string& sent, const std::string& reply) {
    if (objectFamily(sent) || objectFamily(reply)) return false;
    return sameBytes(sent, reply, kFirstHeaderByte, kLastHeaderByte + 1);
}

bool AnswersObject(const std::string& sent, const std::string& reply) {
    if (!objectFamily(sent) || !objectFamily(reply) || byteAt(reply, kOpByte) != kOpDataAck) return false;
    if (!sameBytes(sent, reply, kKindByte, kKindByte + 4)) return false;
    return byteAt(sent, kOpByte) != kOpData || sameBytes(sent, reply, kOffsetByte, kSizeEnd);
}

bool IsRefusal(const std::string& message) { return objectFamily(message) && byteAt(message, kOpByte) == kOpRefusal; }

std::string RefusalText(const std::string& refusal) {
    return "Refused by the instrument, reason " + std::to_string(std::max(0, byteAt(refusal, kReasonByte)));
}

}  // namespace SpoolReplies
