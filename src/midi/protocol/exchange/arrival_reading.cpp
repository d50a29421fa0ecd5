#include "midi/protocol/exchange/arrival_reading.h"

#include <algorithm>
#include <string>

#include "codec/sysex_frame.h"
#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/route_learning.h"

using platform::ByteBuffer;
namespace OM = ObjectMessages;

namespace {

int opOf(const ByteBuffer& message) {
    if (message.size() <= OM::kOpByte || message.u8(4) != DumpFrame::kObjectMessage) return -1;
    return message.u8(OM::kOpByte);
}

// An answer that names what it answers (the identity reply, an object's info, a stretch of its
// data): its copy is known by its name, however soon it comes, so that the route is learnt from it.
bool namesItsRequest(const ByteBuffer& message) {
    const int op = opOf(message);
    return DumpFrame::IsIdentityReply(message) || op == OM::kOpInfo || op == OM::kOpData;
}

bool ourIdentityReply(const ByteBuffer& message) {
    return DumpFrame::IsIdentityReply(message) && DumpFrame::IdentityReplyMaker(message) == Model_Module::kMakerId &&
           Identity_Module::Recognise(message).has_value();
}

int kindOf(const ByteBuffer& message) { return static_cast<int>(OM::readGroups(message, OM::kKindByte, 2)); }
int idOf(const ByteBuffer& message) { return static_cast<int>(OM::readGroups(message, OM::kIdByte, 2)); }
bool namesAnObject(const ByteBuffer& message) { return message.size() > OM::kIdByte + 1; }

Arrival answering(std::optional<OwedRequest> request) {
    return {request ? ArrivalMeaning::Answer : ArrivalMeaning::NotOwed, request};
}

}  // namespace

const Arrival& ArrivalReading::read(const ByteBuffer& message) {
    current_ = readNow(message, true);
    currentBytes_ = message;
    // A copy goes no further: nobody takes its meaning, and a later message with its bytes is read anew.
    fresh_ = current_.meaning != ArrivalMeaning::Copy && current_.meaning != ArrivalMeaning::OwedCopy;
    return current_;
}

const Arrival& ArrivalReading::readEcho(const ByteBuffer& message) {
    current_ = readNow(message, false);
    currentBytes_ = message;
    fresh_ = true;
    return current_;
}

Arrival ArrivalReading::take(const ByteBuffer& message) {
    if (!fresh_ || message != currentBytes_) (void)readEcho(message);
    fresh_ = false;
    return current_;
}

Arrival ArrivalReading::readNow(const ByteBuffer& message, bool fromInstrument) {
    // An acknowledgement that may answer the send in flight is judged by the send, which counts
    // each arrival of those bytes, however soon after itself it comes: an instrument may answer a
    // save with the bytes of its prepare's acknowledgement right after that one's copy.
    const bool mayAnswerTheSend = send_.mayAnswer(message);
    const bool again = fromInstrument && rightAfterItself(message) && !mayAnswerTheSend;
    const int op = opOf(message);
    if (op == OM::kOpRefusal) return readRefusal(message, again);
    RouteCopies& copies = portState().routeCopies;
    if (fromInstrument && copies.times() > 1) {
        if (copies.isCopy(message, mayAnswerTheSend)) return {ArrivalMeaning::OwedCopy, {}};
    } else if (again) {
        return {ArrivalMeaning::Copy, {}};
    } else if (fromInstrument && !namesItsRequest(message)) {
        copies.takenOnce(message);
    }
    if (ourIdentityReply(message)) {
        const bool copy = RouteLearning::Answered(RouteLearning::IdentityName(), message);
        return {copy ? ArrivalMeaning::Copy : ArrivalMeaning::Answer, {}};
    }
    if (op == OM::kOpInfo || op == OM::kOpData) return readNamed(message);
    if (op == OM::kOpDataAck) return readAcknowledgement(message);
    return {};
}

// The same bytes right after themselves, nothing received or sent between the two: a copy from a
// doubled route (a MIDI loop, a merger, a port connected twice), unless the message names what it
// answers (its copy is known by its name).
bool ArrivalReading::rightAfterItself(const ByteBuffer& message) {
    const platform::MidiMoment arrived = platform::incomingMoment();
    const bool copy = arrived != 0 && arrived == lastMoment_ + 1 && message == last_;
    last_ = message;
    lastMoment_ = arrived;
    return copy && !namesItsRequest(message);
}

// An info or data reply: a copy when it arrived again after its request was answered, else the
// answer of the oldest open or read of its object still owed one.
Arrival ArrivalReading::readNamed(const ByteBuffer& message) {
    const bool data = opOf(message) == OM::kOpData;
    const bool whole = message.size() >= (data ? OM::kDataOverhead : OM::kInfoLength);
    const long offset = data && whole ? OM::readGroups(message, OM::kOffsetByte, 3) : -1;
    if (whole) {
        const std::string name = data ? RouteLearning::DataName(kindOf(message), idOf(message), offset,
                                                                OM::readGroups(message, OM::kLengthByte, 3))
                                      : RouteLearning::InfoName(kindOf(message), idOf(message));
        if (RouteLearning::Answered(name, message)) return {ArrivalMeaning::Copy, {}};
    }
    if (!namesAnObject(message)) return {};
    return answering(owed_.settle(data ? OM::kOpRead : OM::kOpOpen, kindOf(message), idOf(message), offset));
}

// A refusal names nothing: one with the bytes of the refusal taken last while its copies are owed is
// one of them (and answers an asking of the request that refusal answered, if one is the oldest
// owed; a request asked since is not answered by it); else it answers the
// oldest request owed. Until the route is known to deliver every message more than once, one right
// after itself that no transfer awaits is a copy.
Arrival ArrivalReading::readRefusal(const ByteBuffer& message, bool again) {
    const std::int64_t now = platform::nowMs();
    refusalMayBeCopy_ = refusalReadAt_ && now - *refusalReadAt_ < RouteCopies::kOwedMs;
    refusalReadAt_ = now;
    if (refusalCopiesOwed_ > 0 && message == refusal_) {
        (void)owed_.settleOldestOf(refusalSerial_);
        portState().routeCopies.copySeen(refusalAt_);
        --refusalCopiesOwed_;
        return {ArrivalMeaning::RefusalCopy, {}};
    }
    if (again && portState().routeCopies.times() <= 1) return {ArrivalMeaning::Copy, {}};
    return answering(owed_.settleOldest());
}

// A data acknowledgement answers a delete of the object it names; any other is the send spool's.
Arrival ArrivalReading::readAcknowledgement(const ByteBuffer& message) {
    if (!namesAnObject(message)) return {};
    return answering(owed_.settle(OM::kOpDelete, kindOf(message), idOf(message)));
}

void ArrivalReading::refusalTaken(const ByteBuffer& refusal, std::int64_t at, std::uint64_t serial) {
    refusal_ = refusal;
    refusalAt_ = at;
    refusalSerial_ = serial;
}

void ArrivalReading::transferStarts() {
    refusal_.clear();
    refusalAt_ = 0;
    forgetRefusalCopies();
}

void OwedAnswers::sent(const OwedRequest& request) {
    List& list = *owed_;
    OwedRequest stamped = request;
    stamped.sentAt = platform::lastMidiMoment();
    list.push_back({stamped, platform::makeTimer()});
    const auto at = std::prev(list.end());
    at->expiry->setPeriod(RequestTransaction::kAnswerTimeoutMs);
    // An answer not come within the time-out is owed no longer. The timer is the entry's own, so
    // its action runs only while the entry is in the list.
    at->expiry->setAction([&list, at] { list.erase(at); });
    at->expiry->setMode(platform::Timer::Mode::Single);
}

namespace {

// The answer being handled could answer the request: it was sent before the answer arrived.
bool answerable(const OwedRequest& request) { return platform::arrivedAfter(request.sentAt); }

}  // namespace

std::optional<OwedRequest> OwedAnswers::settleOldestOf(std::uint64_t serial) {
    if (owed_->empty() || owed_->front().request.serial != serial) return std::nullopt;
    return settleOldest();
}

std::optional<OwedRequest> OwedAnswers::settleOldest() {
    // The list is in the order sent: the first request sent before the answer came is the oldest.
    if (owed_->empty() || !answerable(owed_->front().request)) return std::nullopt;
    return take(owed_->begin());
}

std::optional<OwedRequest> OwedAnswers::settle(int op, int kind, int id, long offset) {
    const auto found = std::find_if(owed_->begin(), owed_->end(), [&](const Owed& owed) {
        const OwedRequest& request = owed.request;
        const bool place = offset < 0 || request.offset < 0 || request.offset == offset;
        return request.op == op && request.kind == kind && request.id == id && place && answerable(request);
    });
    if (found == owed_->end()) return std::nullopt;
    // The instrument answers in the order it was asked: a request sent before the one answered
    // now and still owed will get no answer any more (it was lost on the way).
    owed_->erase(owed_->begin(), found);
    return take(found);
}

std::optional<OwedRequest> OwedAnswers::take(List::iterator at) {
    const OwedRequest request = at->request;
    owed_->erase(at);
    return request;
}
