#include "midi/transfer/spool/send_spool.h"

#include <algorithm>

#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_status.h"
#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/transfer/spool/spool_model_update.h"
#include "midi/protocol/exchange/acknowledgement_reading.h"
#include "midi/transfer/spool/transfer_state.h"
#include "model/core/change_hub.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"

SpoolClass::SpoolClass() = default;
SpoolClass::~SpoolClass() = default;

int SpoolClass::Add(const platform::ByteBuffer& message, const std::string& caption, int itemType) {
    items_.push_back({message, caption, itemType});
    return Count() - 1;
}

void SpoolClass::Start(int kind) {
    if (items_.empty() || kind < kStartLarge || kind > kStartMixed) return;
    if (Running()) return;
    if (!MIDI_Module::OnLine()) return refuseOffLine(kind);
    startedKind_ = kind;
    haltedText_.clear();
    pointer_ = 0;
    pause_ = false;
    paused_ = false;
    protocolState().arrivals.send().start();
    protocolState().SendSpoolON = true;
    Write_Module::spoolProgress().Open(kind, Count());
    Write_Module::spoolProgress().SetValue(0);
    sendItem(0);
}

// Off line nothing would answer: nothing leaves and nothing waits. The queue goes at once, and the
// off-line text is the status and the halted text; the transmit dialog (large and mixed starts)
// says it as a stopped transfer, and the notice channel tells it whichever window shows it.
void SpoolClass::refuseOffLine(int kind) {
    Clear();
    const std::string text = MIDI_OSX_Module::offLineText();
    status_ = text;
    haltedText_ = text;
    platform::notices().add(text);
    if (kind != kStartSmall) Write_Module::spoolProgress().Halted();
}

// The next message leaves, unless a pause is in force.
void SpoolClass::Send() {
    if (paused_ || pointer_ >= Count()) return;
    const int index = pointer_;
    sendItem(index);
    Write_Module::spoolProgress().SetValue(index);
}

void SpoolClass::sendItem(int index) {
    inFlight_ = index;
    pointer_ = index + 1;
    if (!answerTimer_) {
        answerTimer_ = platform::makeTimer();
        answerTimer_->setPeriod(RequestTransaction::kAnswerTimeoutMs);
        answerTimer_->setAction([this] { timedOut(); });
    }
    answerTimer_->setMode(platform::Timer::Mode::Single);
    protocolState().arrivals.send().sent(Item(index));
    MIDI_Module::Send_sysex(true, Item(index));
    showStatus(ItemDesc(index));
}

// What a reply means to the message in flight is read by the arrival reading's part for the send
// (acknowledgement_reading.h); the spool acts on it.
void SpoolClass::Acknowledge(const platform::ByteBuffer& reply) {
    if (Running() && inFlight_) act(protocolState().arrivals.send().frameReply(reply, false), reply);
}

namespace {

RouteShown routeShown() {
    const RouteCopies& copies = portState().routeCopies;
    return {copies.times(), copies.copiesSeen(), copies.copyWaitMs(), copies.times() > 1 && !copies.partial()};
}

}  // namespace

void SpoolClass::ObjectReply(const platform::ByteBuffer& message) {
    if (Running() && (inFlight_ || unconfirmed_)) act(protocolState().arrivals.send().objectReply(message, routeShown()), message);
}

void SpoolClass::ZR5ERRORMESS(const platform::ByteBuffer& reply) {
    const auto header = DumpFrame::ReadHeader(reply);
    if (!Running() || !header) return;
    if (inFlight_) (void)protocolState().arrivals.send().frameReply(reply, true);
    showStatus(DumpFrame::ErrorReplyText(*header));
}

void SpoolClass::TakenForCopy(const platform::ByteBuffer& message) {
    if (!Running() || !inFlight_) return;
    const SendReply reply = protocolState().arrivals.send().takenForCopy(message, routeShown());
    // The router took the answer for a copy: what it was taken for came once.
    if (reply == SendReply::Answer) portState().routeCopies.notACopy(message);
    act(reply, message);
}

void SpoolClass::act(SendReply reply, const platform::ByteBuffer& message) {
    if (reply == SendReply::Answer) return answerTaken(message);
    if (reply == SendReply::Refusal) showStatus(SpoolReplies::RefusalText(message));
    if (reply == SendReply::HeldBack) watchHeld();
    if (reply == SendReply::HeldAnswers) takeHeldAnswer();
    if (reply == SendReply::RefusesUnconfirmed) refusedUnconfirmed(message);
}

void SpoolClass::takeHeldAnswer() {
    AcknowledgementReading& reading = protocolState().arrivals.send();
    const bool takenForCopy = reading.heldBackTakenForCopy();
    if (const auto heldBack = reading.heldAnswer()) takeHeld(*heldBack, takenForCopy);
}

// An arrival was held back: where the send's answers have come once so far, it is the answer once
// their copies would have come, before the answer time-out.
void SpoolClass::watchHeld() {
    const auto decidedAt = protocolState().arrivals.send().heldDecidedAt();
    if (!decidedAt) return;
    if (!heldTimer_) {
        heldTimer_ = platform::makeTimer();
        heldTimer_->setAction([this] { heldDecided(); });
    }
    heldTimer_->setPeriod(static_cast<int>(std::max<std::int64_t>(1, *decidedAt - platform::nowMs())));
    heldTimer_->setMode(platform::Timer::Mode::Single);
}

void SpoolClass::heldDecided() {
    if (!Running() || !inFlight_) return;
    AcknowledgementReading& reading = protocolState().arrivals.send();
    const bool takenForCopy = reading.heldBackTakenForCopy();
    if (const auto heldBack = reading.copiesDue()) takeHeld(*heldBack, takenForCopy);
}

void SpoolClass::takeHeld(const platform::ByteBuffer& heldBack, bool takenForCopy) {
    // The router took it for a copy: what it was taken for came once.
    if (takenForCopy) portState().routeCopies.notACopy(heldBack);
    answerTaken(heldBack);
}

// `answer` acknowledges the message in flight.
void SpoolClass::answerTaken(const platform::ByteBuffer& answer) {
    protocolState().arrivals.send().answered(answer);
    messageAnswered(*inFlight_);
}

// Message `index` has been acknowledged: its work runs (once its answer stands), then the spool
// goes on, pauses or completes.
void SpoolClass::messageAnswered(int index) {
    inFlight_.reset();
    if (answerTimer_) answerTimer_->setMode(platform::Timer::Mode::Off);
    if (heldTimer_) heldTimer_->setMode(platform::Timer::Mode::Off);
    confirmEarlier();
    if (!Running()) return;  // the acknowledgement work ended the transfer
    if (protocolState().arrivals.send().unconfirmed()) {
        unconfirmed_ = index;
    } else {
        answerWork(index);
        if (!Running()) return;
    }
    if (index + 1 >= Count()) {
        if (unconfirmed_) return awaitConfirmation();
        Write_Module::spoolProgress().SetValue(Count());
        return Finish();
    }
    paused_ = pause_;
    Send();
}

void SpoolClass::answerWork(int index) {
    SpoolModelUpdate::Update(Item(index));
    Acknowledged(index);
}

void SpoolClass::timedOut() {
    if (!Running() || !inFlight_) return;
    AcknowledgementReading& reading = protocolState().arrivals.send();
    if (reading.refused()) return Halt(status_);
    const bool takenForCopy = reading.heldBackTakenForCopy();
    if (const auto heldBack = reading.timedOut()) return takeHeld(*heldBack, takenForCopy);
    if (const auto other = reading.otherAcknowledged()) {
        return Halt(RequestTransaction::AnsweredForAnotherText(*other, SpoolReplies::ObjectId(Item(*inFlight_))));
    }
    Halt(RequestTransaction::kNoAnswerText);
}

void SpoolClass::Halt(const std::string& reason) {
    if (!Running()) return;
    // No refusal showed the answer taken last a copy before the transfer ended: it stands.
    standUnconfirmed();
    if (!Running()) return;
    if (startedKind_ == kStartSmall) {
        // The small progress window has no control to close it by: it closes, and the notice keeps
        // why the transfer stopped.
        showStatus(reason);
        platform::notices().add(Write_Module::kSpoolStoppedText + reason);
        tellReached();
        end();
        return Write_Module::spoolProgress().Close();
    }
    // The transmit dialog stays open and says the whole outcome: why the transfer stopped and what
    // reached the instrument. The notices keep the same text.
    showStatus(reason);
    const std::string reached = ReachedText();
    haltedText_ = reached.empty() ? reason : reason + ". " + reached;
    platform::notices().add(haltedText_);
    end();
    Write_Module::spoolProgress().Halted();
}

void SpoolClass::tellReached() const {
    if (const std::string text = ReachedText(); !text.empty()) platform::notices().add(text);
}

void SpoolClass::Stop() {
    if (Running()) pause_ = true;
}

void SpoolClass::Contin() {
    if (!Running()) return;
    const bool waiting = paused_;
    pause_ = false;
    paused_ = false;
    if (waiting) Send();
}

void SpoolClass::Cancel() {
    if (!Running()) return;
    standUnconfirmed();
    if (!Running()) return;
    tellReached();
    Finish();
}

void SpoolClass::Finish() {
    end();
    Write_Module::spoolProgress().Close();
}

void SpoolClass::end() {
    protocolState().SendSpoolON = false;
    Clear();
}

void SpoolClass::Clear() {
    items_.clear();
    onAcknowledged_.clear();
    startedKind_.reset();
    inFlight_.reset();
    unconfirmed_.reset();
    pointer_ = 0;
    pause_ = false;
    paused_ = false;
    if (answerTimer_) answerTimer_->setMode(platform::Timer::Mode::Off);
    if (heldTimer_) heldTimer_->setMode(platform::Timer::Mode::Off);
    if (confirmTimer_) confirmTimer_->setMode(platform::Timer::Mode::Off);
}

void SpoolClass::showStatus(const std::string& text) {
    status_ = text;
    Write_Module::spoolProgress().SetStatus(text);
}

void SpoolClass::OnAcknowledged(int index, std::function<void()> action) {
    onAcknowledged_[index].push_back(std::move(action));
}

void SpoolClass::Acknowledged(int index) {
    const auto found = onAcknowledged_.find(index);
    if (found == onAcknowledged_.end()) return;
    const std::vector<std::function<void()>> actions = std::move(found->second);
    onAcknowledged_.erase(found);
    for (const auto& action : actions) action();
}

namespace Write_Module {

const char* const kSpoolBusyText = "A transfer to the instrument is still running. Please wait until it has finished.";
const char* const kSpoolStoppedText = "The transfer to the instrument stopped: ";

namespace {

// The spool being sent, kept alive while it handles a reply (its work may replace SendSpool).
std::shared_ptr<SpoolClass> sendingSpool() { return protocolState().SendSpoolON ? transferState().SendSpool : nullptr; }

}  // namespace

SpoolClass& CurrentSpool() {
    if (!transferState().SendSpool) transferState().SendSpool = std::make_shared<SpoolClass>();
    return *transferState().SendSpool;
}

platform::Outcome NewSpool() {
    if (protocolState().SendSpoolON && transferState().SendSpool && transferState().SendSpool->Running()) {
        return platform::Outcome::failed(kSpoolBusyText);
    }
    transferState().SendSpool = std::make_shared<SpoolClass>();
    return {};
}

void SpoolAcknowledged(const platform::ByteBuffer& reply) {
    if (const auto spool = sendingSpool()) spool->Acknowledge(reply);
}

void SpoolError(const platform::ByteBuffer& reply) {
    if (const auto spool = sendingSpool()) spool->ZR5ERRORMESS(reply);
}

void SpoolObjectReply(const platform::ByteBuffer& message) {
    if (const auto spool = sendingSpool()) spool->ObjectReply(message);
}

void SpoolTakenForCopy(const platform::ByteBuffer& message) {
    if (const auto spool = sendingSpool()) spool->TakenForCopy(message);
}

SpoolProgress& spoolProgress() {
    static SpoolProgress noProgress;
    if (auto* progress = changeHub().view<SpoolProgress>()) return *progress;
    return noProgress;
}

}  // namespace Write_Module
