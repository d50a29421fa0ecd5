// The receiving side of the object-message engine: the router of received object messages (infos,
// data, data acknowledges and refusals), by what the arrival reading made of each.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "codec/object_kinds.h"
#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/pending_delete.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/notices/request_refusal.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "platform/events/timer.h"
#include "platform/notices/notices.h"

using platform::ByteBuffer;
namespace OM = ObjectMessages;

namespace {

constexpr std::size_t kRefusalLength = 9;  // F0 07 model device 5A 03 00 reason F7

// A data acknowledge or refusal, for the spool being sent.
void handToSpool(const ByteBuffer& message) {
    if (const auto entry = protocolState().spoolReplies.objectReply) entry(message);
}

}  // namespace

// What the message means was read where it arrived (arrival_reading.h): a copy goes no further but
// a refusal's copy, which the transfer counts.
void IOClass::Receive(const ByteBuffer& message) {
    if (message.size() <= OM::kOpByte) return;
    const Arrival arrival = protocolState().arrivals.take(message);
    if (arrival.meaning == ArrivalMeaning::Copy || arrival.meaning == ArrivalMeaning::OwedCopy) return;
    switch (message.u8(OM::kOpByte)) {
    case OM::kOpData:
        if (Receive_ON && !waitingForCopies_) ++answerCount_;
        if (const auto id = contradicted(message)) return Contradicted(*id);
        if (!arrival.request) noteAnotherObject(message);
        if (waitingForCopies_ || !answersReceive(message) || takenBefore(message)) return;
        RepeatReqestCancel();
        return Receive_Load(message);
    case OM::kOpDataAck:
        // A receive transfer keeps its time-out: an acknowledge answers a sent object, never a
        // request of the transfer.
        if (!Receive_ON) RepeatReqestCancel();
        if (PendingDelete::ObjectAnswer(message)) return;
        return Resp_Dack(message);
    case OM::kOpRefusal: return refused(message, arrival);
    case OM::kOpInfo:
        if (Receive_ON && !waitingForCopies_) ++answerCount_;
        if (const auto id = contradicted(message)) return Contradicted(*id);
        if (!arrival.request) noteAnotherObject(message);
        if (waitingForCopies_ || !answersReceive(message)) return;
        RepeatReqestCancel();
        return Resp_Info(message);
    default: return;  // other ops (among them what the editor itself sends) change nothing
    }
}

// A refusal names no object: it answers the oldest request still owed an answer. Only when that is
// the request the transfer waits for now does it end that object; a refusal of an earlier request
// (one sent again and so answered twice, or one of a transfer that has ended) changes nothing, and
// the time-out of the request waiting now runs on.
void IOClass::refused(const ByteBuffer& message, const Arrival& arrival) {
    const bool spool = protocolState().SendSpoolON;
    if (spool) handToSpool(message);
    ArrivalReading& arrivals = protocolState().arrivals;
    if (arrival.meaning == ArrivalMeaning::RefusalCopy) {
        copyTakenSinceOpen_ = true;
        if (Receive_ON && arrivals.refusalCopiesOwed() == 0) refusalCopiesCame();
        return;
    }
    const int reason = message.size() >= kRefusalLength ? message.u8(OM::kReasonByte) : -1;
    if (Receive_ON) {
        // A refusal that came with no other before it within a copy's reach is no copy.
        if (arrivals.refusalMayBeCopy()) refusalsTaken_ = true;
        if (!waitingForCopies_) ++answerCount_;
    }
    const std::optional<OwedRequest>& answered = arrival.request;
    if (answered && answered->op == OM::kOpDelete) {
        (void)PendingDelete::ObjectAnswer(message);
        return;
    }
    if (!Receive_ON) {
        if (answered) return;  // a late answer of a transfer that has ended
        // Outside a receive transfer a refusal may answer a delete, else a window's own request.
        if (!PendingDelete::ObjectAnswer(message) && !spool) RequestRefusal::Tell(OM::NackWords(reason));
        return;
    }
    if (!answered || answered->serial != requestSerial_ || waitingForCopies_) return;
    RepeatReqestCancel();
    // A refusal of a read of an object whose info came, saying what the last refusal said, is
    // likely that refusal's copy: the route's copies take no longer than it took, while no
    // distance is known.
    if (Expected_Size > 0 && message == arrivals.lastRefusal())
        portState().routeCopies.copyCameWithin(platform::nowMs() - arrivals.lastRefusalAt());
    arrivals.refusalTaken(message, platform::nowMs(), answered->serial);
    // The object's info came, so it exists: a refused read of it is asked once more (the refusal
    // may be another request's copy), and a second refusal gives it up without telling it empty.
    if (Expected_Size > 0 && !std::exchange(rereadAsked_, true)) {
        rereadAfterCopies_ = true;
        return openAfterRefusal();
    }
    Resp_Nack(reason);
}

// An answer no request owes, naming another object than the one being asked for: if the request
// is given up, the end says which object the instrument answered for.
void IOClass::noteAnotherObject(const ByteBuffer& message) {
    if (!Receive_ON || message.size() <= OM::kIdByte + 1) return;
    const auto id = static_cast<int>(OM::readGroups(message, OM::kIdByte, 2));
    if (id != openedId_) otherAnswered_ = id;
}

// A data or info reply counts only while a transfer runs, when it is whole and names the object
// the transfer is waiting for. Anything else (a late reply to an earlier request, another
// object) is dropped and leaves the time-out running. So is an info that no open still waits for
// while an object is read (the instrument answered an open twice), lest the read start over while
// its stretches are on their way; the answer to an open sent again after a silence has the read
// go on (Resp_Info). After a delete, while no transfer runs, only the info reply that names the deleted
// object is taken.
bool IOClass::answersReceive(const ByteBuffer& message) const {
    const bool data = message.u8(OM::kOpByte) == OM::kOpData;
    const bool afterDelete = !Receive_ON && !data && Action_Type == OM::kActionDelete;
    if (!Receive_ON && !afterDelete) return false;
    if (message.size() < (data ? OM::kDataOverhead : OM::kInfoLength)) {
        reportProblem("Object message too short: " + std::to_string(message.size()) + " bytes");
        return false;
    }
    const long kind = OM::readGroups(message, OM::kKindByte, 2);
    const long id = OM::readGroups(message, OM::kIdByte, 2);
    if (afterDelete) return kind == deletedKind_ && id == deletedId_;
    if (kind != Ob_Type) return false;
    if (data) return Expected_Size > 0 && id == Ob_ID;
    const bool reading = Action_Type == OM::kActionReadRange || Action_Type == OM::kActionReadOne;
    return id == openedId_ && (openUnanswered_ || !reading);
}

// A data reply of a stretch already taken (a copy, or the answer to a read asked twice): it is
// taken once. Once the route is known to deliver every message more than once, a reply of a
// stretch not asked for now may be the copy of an earlier reading of the object (one started over)
// and is no reason to give the object up: the read waits for its own answer.
bool IOClass::takenBefore(const ByteBuffer& message) const {
    const long offset = OM::readGroups(message, OM::kOffsetByte, 3);
    const long length = OM::readGroups(message, OM::kLengthByte, 3);
    const auto received = static_cast<long>(RecBlock.size());
    if (received > 0 && offset + length <= received) return true;
    return offset != received && portState().routeCopies.times() > 1;
}

void IOClass::Resp_Dack(const ByteBuffer& message) {
    // The spool takes the acknowledge only when it answers the message in flight.
    if (protocolState().SendSpoolON) handToSpool(message);
}

// A refused request of the receive transfer. The refused object is skipped and the transfer goes
// on with the next id. The id is told empty only when the instrument says it holds no such object
// (no object of that kind under that id, or no such object) and its info has not come; for any
// other reason it stays as it was and the reason is shown to the user.
void IOClass::Resp_Nack(int reason) {
    const int refused = openedId_;
    const bool infoCame = Expected_Size > 0;
    Expected_Size = 0;
    RecBlock.clear();
    const bool empty = !infoCame && (reason == OM::kNackObjectNotFound || reason == OM::kNackBadTypeOrId);
    (empty ? emptyIds_ : givenUpIds_).push_back(refused);
    if (refusedIds_.empty()) firstRefusedAt_ = platform::nowMs();
    refusedIds_.push_back(refused);
    if (!protocolState().arrivals.refusalMayBeCopy()) surelyRefusedIds_.push_back(refused);
    lastRefused_ = refused;
    if (empty && Controls_ON) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%04d", refused);
        showStatus(std::string("Checking... ") + digits);
        if (PBar != nullptr && !revisiting_) PBar->SetValue(refused - Range_Lo);
    }
    EndProblem = "Object ID# " + std::to_string(refused) + " was not read: " + OM::NackWords(reason);
    if (!empty) notRead_.emplace_back(refused, EndProblem);
    Ob_ID = nextId(refused);
    openAfterRefusal();
}

