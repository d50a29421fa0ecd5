#include "midi/protocol/exchange/request_transaction.h"

#include <string_view>
#include <utility>

#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/acknowledge_continuation.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/pending_delete.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/exchange/notices/request_refusal.h"
#include "midi/protocol/exchange/store_answer.h"
#include "model/objects/edit_state.h"
#include "platform/notices/notices.h"

using namespace DumpFrame;
using namespace RequestTransaction;

namespace RequestTransaction {

std::string SizeMismatchText(int received, int expected) {
    return "Expected size : " + std::to_string(expected) + " Received: " + std::to_string(received);
}

namespace {
constexpr std::string_view kAnsweredFor = "The instrument answered for object ID# ";
}  // namespace

std::string AnsweredForAnotherText(int answeredId, int askedId) {
    return std::string(kAnsweredFor) + std::to_string(answeredId) + ", not for ID# " + std::to_string(askedId);
}

bool SaysUnanswered(const std::string& text) {
    return text == kNoAnswerText || text == kDamagedAnswerText || text == kPortGoneText || text.starts_with(kAnsweredFor);
}

std::string OutOfRangeText(const std::string& what, int value) {
    return "Reply of the instrument out of range: " + what + " " + std::to_string(value);
}

}  // namespace RequestTransaction

namespace {

constexpr int kScanProgressMaximum = ObjectKinds::kListedLastId + 1;

// Whether a reply names the section a request asked for.
bool answersRequest(const platform::ByteBuffer& request, const Header& header) {
    const auto asked = ReadHeader(request);
    return asked && asked->domain == header.domain && asked->id == header.id && asked->mode == header.mode &&
           asked->segment == header.segment && asked->instance == header.instance;
}

}  // namespace

void FIFOClass::StartRec(int recType, int a, int b, StatusLabel* label, ProgressBar* bar, platform::Timer* timer,
                         TransactionResult* result) {
    callerGone_ = false;
    RESULT = result;
    RecType = recType;
    STAT = label;
    PBAR = bar;
    TMR = timer;
    TIMR_ON = true;
    FON = true;
    const int id = a * 128 + b;
    using namespace DumpReq_Module;
    switch (recType) {
    case kWholeProgram:
        ChanX = b;
        Ask(ASK_PROGRAM_COMM(0, b));
        break;
    case kProgramLayer:
        ChanX = a;
        LrNo = b;
        if (STAT) STAT->SetText(kRequestingLayer + std::to_string(b + 1) + "...");
        Ask(ASK_PROGRAM_LAYER(0, a, b));
        break;
    case kSetupZone:
        ChanX = a;
        ZoneNo = b;
        if (STAT) STAT->SetText(kRequestingZone + std::to_string(b + 1) + "...");
        Ask(ASK_SETUP_ZONE(0, b));
        break;
    case kStoredSetupBase: Ask(ASK_SETUP_BASE(id)); break;
    case kWholeSetup: Ask(ASK_SETUP_BASE(0)); break;
    case kStoredChainBase: Ask(ASK_FX_CHAIN(id, 0, 0)); break;
    case kEditChainBase: Ask(ASK_FX_CHAIN(0, editState().CUR_CHANNEL, editState().Cur_Chain)); break;
    case kEditChainBox:
        Ask(ASK_FX_CHAINBOX(0, editState().CUR_CHANNEL, b, editState().Cur_Chain));
        break;
    case kSetupScan:
        startScan(kScanProgressMaximum);
        Ask(ASK_SETUP_BASE(1));
        break;
    case kChainScan:
        startScan(kScanProgressMaximum);
        Ask(ASK_FX_CHAIN(1, 0, 0));
        break;
    case kAlgorithmScan:
        startScan(kScanProgressMaximum);
        Ask(ASK_ALG(1, 0, 0));
        break;
    case kStoredAlgorithm:
        startScan(0);
        Ask(ASK_ALG(1, 0, 0));
        break;
    case kStoredEffectPreset:
        if (PBAR) PBAR->SetMaximum(kScanProgressMaximum);
        Ask(ASK_FX_PRESET(1, 0, 0));
        break;
    default: break;  // nothing is requested
    }
}

// A maximum of 0 leaves the progress bar as it is.
void FIFOClass::startScan(int maximum) {
    if (maximum > 0 && PBAR) PBAR->SetMaximum(maximum);
    Obj_Start = 1;
    Obj_End = ObjectKinds::kListedLastId;
    Data_ON.fill(false);
}

void FIFOClass::RequestOne(int recType, int id) {
    callerGone_ = false;
    RecType = recType;
    FON = true;
    if (recType == kSetupScan) Ask(DumpReq_Module::ASK_SETUP_BASE(id));
    if (recType == kStoredAlgorithm) {
        AlgTargetChannel = editState().CUR_CHANNEL;
        AlgTargetLayer = editState().CUR_LAYER;
        Ask(DumpReq_Module::ASK_ALG(id, 0, 0));
    }
}

void FIFOClass::StartRecNil(const std::string& actionName, int recType, int channel, int layer) {
    callerGone_ = false;
    RecType = recType;
    Typex = actionName;
    FON = true;
    if (recType == kProgramLayer) Ask(DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer));
}

void FIFOClass::CloseMe(int, int, int) {
    CompleteTransaction();
    RecType = 0;
    Typex.clear();
    FON = true;
}

void FIFOClass::TerminateREC(int domain) {
    if (domain == kDomainProgram || domain == kDomainAlgorithm || domain == kDomainSetup ||
        domain == kDomainEffectChain) {
        stopAnswerTimer();
        if (TIMR_ON && TMR) TMR->setMode(platform::Timer::Mode::Single);
        tellResult(false, "The instrument answered with an error.");
    }
    if (domain == kDomainEffectChain) ReceiveHooks::receiveDisplay().RepaintChainSelector();
}

// The mismatch is told once: as the end of the transaction when the request was already asked
// again, else as a problem of the reply.
void FIFOClass::SendAgain(int, int, int, int, int, int received, int expected) {
    const std::string text = SizeMismatchText(received, expected);
    if (AwaitingReply() && CheckSize > 0) {
        CheckSize = 0;
        return FailTransaction(text);
    }
    ReportProblem(text);
    if (!AwaitingReply()) return;
    CheckSize = 1;
    MIDI_Module::Send_sysex(true, lastRequest_);
    startAnswerTimer();
}

void FIFOClass::ZR5ERRORMESS(const platform::ByteBuffer& reply) {
    const auto header = ReadHeader(reply);
    if (!header) return;
    // A refused delete ends there; an agreed one also runs its continuation below.
    if (PendingDelete::FrameAnswer(*header) && header->status != kStatusAcknowledge) return;
    // The answer to a store command ends the write dialog's wait.
    if (StoreAnswer::FrameAnswer(*header)) return;
    if (header->status != kStatusAcknowledge) {
        errorCode(reply, *header);
    } else {
        acknowledge(reply, *header);
    }
}

void FIFOClass::errorCode(const platform::ByteBuffer& reply, const Header& header) {
    auto& handlers = ReceiveHooks::acknowledgementHandlers();
    if (handlers.EffectTransferRefused(reply, ErrorReplyText(header))) return;
    if (handlers.SendSpoolON()) {
        handlers.SpoolError(reply);
    } else if (AwaitingReply() && !isScan() && answersLastRequest(header)) {
        // A scan passes over ids the instrument does not hold; any other request is answered.
        FailTransaction(ErrorReplyText(header));
    } else if (!(AwaitingReply() && isScan())) {
        // A window's own request (an editor page's section) was refused: its wait ends.
        RequestRefusal::Tell(ErrorReplyText(header));
    }
}

void FIFOClass::acknowledge(const platform::ByteBuffer& reply, const Header& header) {
    auto& handlers = ReceiveHooks::acknowledgementHandlers();
    if (protocolState().ACK_OPCODE > 0 &&
        Opcode_Module::Answers(header.id, header.domain, header.mode, header.segment, header.instance)) {
        handlers.ACK_ACTION(header.id, header.domain, header.mode, header.segment, header.instance, 0);
        return;
    }
    if (handlers.SendSpoolON()) handlers.SpoolAcknowledged(reply);
    handlers.Receive_ACK(reply);
    handlers.EffectTransferAck(reply);
}

bool FIFOClass::isScan() const {
    return RecType == kSetupScan || RecType == kChainScan || RecType == kAlgorithmScan;
}

bool FIFOClass::answersLastRequest(const Header& header) const { return answersRequest(lastRequest_, header); }

bool FIFOClass::answersTransaction(const Header& header) const { return AwaitingReply() && answersLastRequest(header); }

// The answer of a request that timed out may still come, and nothing in it tells it from the
// answer of the same request asked again. While that request is awaited again, the first reply
// that answers it is taken for the late one: it is dropped and the request goes out once more.
// The instrument answers in order, so the next such reply answers a request sent after the
// time-out. A reply while the request is not awaited only ends the watch.
bool FIFOClass::lateAnswer(const Header& header) {
    if (!overdue_ || !answersRequest(*overdue_, header)) return false;
    overdue_.reset();
    if (!AwaitingReply() || !answersLastRequest(header)) return false;
    MIDI_Module::Send_sysex(true, lastRequest_);
    startAnswerTimer();
    return true;
}

// The instrument said nothing to the request, or answered only for another object.
void FIFOClass::answerTimedOut() {
    overdue_ = lastRequest_;
    const auto asked = ReadHeader(lastRequest_);
    FailTransaction(otherAnswered_ && asked ? AnsweredForAnotherText(*otherAnswered_, asked->id) : kNoAnswerText);
}

void FIFOClass::Ask(const platform::ByteBuffer& frame) {
    if (frame.empty()) return;
    lastRequest_ = frame;
    otherAnswered_.reset();
    startAnswerTimer();
}

void FIFOClass::CompleteTransaction() {
    stopAnswerTimer();
    if (TIMR_ON && TMR) TMR->setMode(platform::Timer::Mode::Single);
    tellResult(true, {});
}

// The waiting caller hears of the end once; it is forgotten first, so that it may start a new
// transaction (or go away) while it is told.
void FIFOClass::tellResult(bool succeeded, const std::string& why) {
    TransactionResult* result = std::exchange(RESULT, nullptr);
    if (!result) return;
    if (succeeded) {
        result->TransactionSucceeded();
    } else {
        result->TransactionFailed(why);
    }
}

void FIFOClass::FailTransaction(const std::string& text) {
    stopAnswerTimer();
    RecType = 0;
    Typex.clear();
    FON = false;
    TIMR_ON = false;
    CheckSize = 0;
    // The caller that started the transaction has returned long ago (the end comes from a reply or
    // the answer timer), so the end is told where the caller looks: its status label, or, with none,
    // the notice channel, like any other problem of a reply; a caller gone has said its own end.
    if (STAT) {
        STAT->SetText(text);
    } else if (!RESULT && !callerGone_) {
        platform::notices().add(text);
    }
    tellResult(false, text);
}

bool FIFOClass::AwaitingReply() const {
    return answerTimer_ && answerTimer_->mode() != platform::Timer::Mode::Off;
}

void FIFOClass::startAnswerTimer() {
    if (!answerTimer_) {
        answerTimer_ = platform::makeTimer();
        answerTimer_->setPeriod(kAnswerTimeoutMs);
        // The timer belongs to this object, so its action never outlives it. When the object is
        // shared (as the one receive object is), it is also kept alive while the caller's label
        // reacts, which may replace the receive object.
        std::weak_ptr<FIFOClass> weak = weak_from_this();
        const bool shared = !weak.expired();
        answerTimer_->setAction([weak, shared, raw = this] {
            if (!shared) return raw->answerTimedOut();
            if (auto self = weak.lock()) self->answerTimedOut();
        });
    }
    answerTimer_->setMode(platform::Timer::Mode::Single);
}

void FIFOClass::stopAnswerTimer() {
    if (answerTimer_) answerTimer_->setMode(platform::Timer::Mode::Off);
}
