// How a receive transfer speaks and ends: the status line and the notices, the ids not read told
// once at the end, the ids told empty emptied in the store, the waiting caller told; and the reset
// of the engine.
//
// Answers cut off on their way: a message of the instrument input that began with F0 and met a
// status byte before its F7. The inbound router drops it, as MIDI says; the receive transfer only
// learns from it that the request waiting now was answered, but not in a form it can take, and
// says so when it gives that request up.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "codec/codec_state.h"
#include "codec/sysex_frame.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"

namespace OM = ObjectMessages;

void IOClass::reportProblem(const std::string& text) { platform::notices().add(text); }

// A read of one object whose window stays open with the reason tells it there: a notice as well
// would say it twice, and after a write, whose window says that the object is stored and only its
// read-back failed, would tell the write as failed.
void IOClass::reportRefusal(const std::string& text) const {
    if (Action_Type == OM::kActionReadOne && Result != nullptr) return;
    reportProblem(text);
}

// Each id refused for another reason than an empty slot and not taken by the end, told once.
void IOClass::tellNotRead() {
    std::vector<int> told;
    for (const auto& [id, text] : std::exchange(notRead_, {})) {
        const bool taken = std::find(takenIds_.begin(), takenIds_.end(), id) != takenIds_.end();
        if (taken || std::find(told.begin(), told.end(), id) != told.end()) continue;
        told.push_back(id);
        reportRefusal(text);
    }
}

void IOClass::showStatus(const std::string& text) {
    statusText_ = text;
    if (StatLab != nullptr) StatLab->SetText(text);
}

// The ids the transfer told empty are emptied in the store at its end, once no copy can have told
// them so: the ones the route's learning had asked again are among them only if they were empty again.
void IOClass::emptyTheEmptyIds() const {
    for (const int id : emptyIds_)
        if (std::find(takenIds_.begin(), takenIds_.end(), id) == takenIds_.end()) Clean_Object(rangeKind_, id);
}

void IOClass::STOP_RECEIVE() {
    RepeatReqestCancel();
    const bool wasReceiving = std::exchange(Receive_ON, false);
    ClockWin::StopTimerRR();
    Expected_Size = 0;
    waitingForCopies_ = false;
    settling_ = false;
    protocolState().arrivals.forgetRefusalCopies();
    stopCountingCopies();
    if (wasReceiving && Controls_ON) emptyTheEmptyIds();
    if (wasReceiving) tellNotRead();
    if (TransactionResult* result = std::exchange(Result, nullptr)) {
        if (!takenIds_.empty() && !cut_) {
            result->TransactionSucceeded();
        } else {
            result->TransactionFailed(EndProblem.empty() ? "The object was not received." : EndProblem);
        }
    }
    if (!Controls_ON) return;
    Controls_ON = false;
    if (TimerTM != nullptr) TimerTM->setMode(platform::Timer::Mode::Single);
}

void IOClass::Cut(const std::string& why) {
    if (!Receive_ON) return;
    cut_ = true;
    EndProblem = why;
    if (Controls_ON) showStatus(why);
    STOP_RECEIVE();
}

void IOClass::PREPARE_CONTROLS(ProgressBar* bar, StatusLabel* label, platform::Timer* timer) {
    Controls_ON = true;
    PBar = bar;
    StatLab = label;
    TimerTM = timer;
}

namespace ObjectModule {

void Reset_IOI() {
    protocolState().I_O_I.RepeatReqestCancel();
    protocolState().I_O_I = IOClass();
}

void resetObjectMessages() {
    Reset_IOI();
    protocolState().repeatQuestion.reset();
    protocolState().repeatTimer.reset();
}

}  // namespace ObjectModule

// Where an answer's maker, model and family stand (a namespace of its own: the unity build meets
// other files' constants of these names).
namespace CutAnswer {

constexpr std::size_t kMakerByte = 1;
constexpr std::size_t kModelByte = 2;
constexpr std::size_t kFamilyByte = 4;

constexpr bool isAnswerOp(int op) { return op == OM::kOpData || op == OM::kOpInfo || op == OM::kOpRefusal; }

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
