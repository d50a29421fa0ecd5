// Answers cut off on their way: a message of the instrument input that began with F0 and met a
// status byte before its F7. The inbound router drops it, as MIDI says; the receive transfer only
// learns from it that the request waiting now was answered, but not in a form it can take.

#include <array>
#include <cstddef>
#include <utility>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"

namespace OM = ObjectMessages;

namespace CutAnswer {

constexpr std::size_t kMakerByte = 1;
constexpr std::size_t kModelByte = 2;
constexpr std::size_t kFamilyByte = 4;

bool isAnswerOp(int op) { return op == OM::kOpData || op == OM::kOpInfo || op == OM::kOpRefusal; }

}  // namespace CutAnswer

std::string IOClass::UnansweredText() const {
    if (answerDamaged_) return RequestTransaction::kDamagedAnswerText;
    if (otherAnswered_ < 0) return RequestTransaction::kNoAnswerText;
    return RequestTransaction::AnsweredForAnotherText(otherAnswered_, openedId_);
}

// Each byte that came must be the one an answer to the request waiting now has there; a refusal
// names no object, so its kind and id are not looked for.
bool IOClass::namesAwaited(const platform::ByteBuffer& cut) const {
    const auto came = [&cut](std::size_t at) { return cut.size() > at; };
    if (came(CutAnswer::kMakerByte) && cut.u8(CutAnswer::kMakerByte) != Model_Module::kMakerId) return false;
    if (came(CutAnswer::kModelByte) && cut.u8(CutAnswer::kModelByte) != codecState().Model_ID) return false;
    if (came(CutAnswer::kFamilyByte)) {
        const int family = cut.u8(CutAnswer::kFamilyByte);
        if (family != DumpFrame::kObjectMessage && family != DumpFrame::kObjectMessageAlt) return false;
    }
    if (!came(OM::kOpByte)) return true;
    const int op = cut.u8(OM::kOpByte);
    if (!CutAnswer::isAnswerOp(op)) return false;
    if (op == OM::kOpRefusal) return true;
    const std::array<std::pair<std::size_t, int>, 4> named{{
        {OM::kKindByte, openedKind_ & 0x7F},
        {OM::kKindByte + 1, (openedKind_ >> 7) & 0x7F},
        {OM::kIdByte, openedId_ & 0x7F},
        {OM::kIdByte + 1, (openedId_ >> 7) & 0x7F},
    }};
    for (const auto& [at, value] : named)
        if (came(at) && cut.u8(at) != value) return false;
    return true;
}

void IOClass::AnswerCutOff(const platform::ByteBuffer& cut) {
    if (!Receive_ON || !RepeatReq || waitingForCopies_) return;  // no request waits for an answer
    if (namesAwaited(cut)) answerDamaged_ = true;
}
