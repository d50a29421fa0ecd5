/*
 * Decides, from fixed byte positions, whether an incoming SysEx message answers the one last sent.
 * Messages of the object family are matched by operation, kind and id, other frames by their
 * header bytes, and the two families never answer each other. Refusals are recognised separately
 * and turned into text.
 */
#include "midi/transfer/spool_replies.h"

#include <algorithm>

#include "codec/sysex_frame.h"
#include "midi/protocol/object_messages.h"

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

// Past the end the result is -1, which equals no byte value, so a message that is too short fails
// the comparisons instead of being read out of bounds.
int byteAt(const platform::ByteBuffer& message, std::size_t index) {
    return index < message.size() ? message.u8(index) : -1;
}

// Compares the range from first up to but not including end; if either message is shorter than end
// there is no match.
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
    // The + 1 turns the last index into an exclusive end, so bytes 4 to 9 must agree.
    return sameBytes(sent, reply, kFirstHeaderByte, kLastHeaderByte + 1);
}

bool AnswersObject(const platform::ByteBuffer& sent, const platform::ByteBuffer& reply) {
    if (!objectFamily(sent) || !objectFamily(reply) || byteAt(reply, kOpByte) != kOpDataAck) return false;
    if (!sameBytes(sent, reply, kKindByte, kKindByte + 4)) return false;
    // Data acknowledgements must also repeat bytes 11 to 16, so the answer to one piece of an
    // object is not taken for that of another piece. For other operations kind and id suffice.
    return byteAt(sent, kOpByte) != kOpData || sameBytes(sent, reply, kOffsetByte, kSizeEnd);
}

bool IsRefusal(const platform::ByteBuffer& message) { return objectFamily(message) && byteAt(message, kOpByte) == kOpRefusal; }

std::string RefusalText(const platform::ByteBuffer& refusal) {
    // A refusal too short to hold a reason gives -1, which is raised to 0 and named as reason 0.
    return "Refused by the instrument: " + ObjectMessages::NackName(std::max(0, byteAt(refusal, kReasonByte)));
}

}  // namespace SpoolReplies
