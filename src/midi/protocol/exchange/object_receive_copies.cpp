// How a receive transfer meets a route that delivers messages from the instrument more than once
// (midi/ports/route_copies.h): a named answer that came again is a copy; a refusal's copies are
// taken before the next request; what was decided on a refusal before the route was learnt, or
// before a named answer contradicted a refusal, is asked again after the copies still on their way
// have come; the ids told empty that the editor holds are asked again before the end; and the ids
// told empty are emptied in the store only at the end.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "codec/object_kinds.h"
#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "platform/events/timer.h"

using platform::ByteBuffer;
namespace OM = ObjectMessages;

namespace {

const char* const kWaitingForCopiesText = "Waiting for the copies of the instrument's answers, then asking again";

// The copies' timer runs as long as this route's copies have been seen to take, then `action`;
// while answers are still owed to requests sent (a request asked again after a silence may be
// answered late), it runs on until they came or their time-out passed.
void armCopiesTimer(void (*action)()) {
    std::unique_ptr<platform::Timer>& timer = protocolState().copiesTimer;
    timer = platform::makeTimer();
    timer->setPeriod(portState().routeCopies.copyWaitMs());
    timer->setAction([action] {
        std::unique_ptr<platform::Timer>& copies = protocolState().copiesTimer;
        if (protocolState().arrivals.answersOwed() > 0) return copies->setMode(platform::Timer::Mode::Single);
        action();
    });
    timer->setMode(platform::Timer::Mode::Single);
}

}  // namespace

// A refusal names nothing: on a route that delivers every message more than once, one that came
// after the next request could be taken for its answer. So the next request goes only once every
// refusal owed to this one has come (each of its askings answered, each answer that many times), or
// after the copy wait (as long as the route's copies take): then, if not one copy came of a request
// asked once, the route is known to deliver refusals once (it doubles only some messages) and
// nothing waits for them again.
void IOClass::openAfterRefusal() {
    const int times = portState().routeCopies.refusalCopies() + 1;
    if (times <= 1) return askAfterRefusal();
    protocolState().arrivals.oweRefusalCopies(sendsOfRequest_ * times - 1);
    armCopiesTimer([] { protocolState().I_O_I.RefusalCopiesMissed(); });
}

void IOClass::refusalCopiesCame() {
    if (protocolState().copiesTimer) protocolState().copiesTimer->setMode(platform::Timer::Mode::Off);
    askAfterRefusal();
}

void IOClass::RefusalCopiesMissed() {
    ArrivalReading& arrivals = protocolState().arrivals;
    if (arrivals.refusalCopiesOwed() == 0 || !Receive_ON) return;
    refusalCopyMissed_ = true;
    if (sendsOfRequest_ == 1 && arrivals.noRefusalCopyCame()) portState().routeCopies.refusalsComeOnce();
    arrivals.forgetRefusalCopies();
    askAfterRefusal();
}

// After a refusal: the refused read asked again, else the next object opened.
void IOClass::askAfterRefusal() {
    if (std::exchange(rereadAfterCopies_, false)) return readNextStretch();
    openNext(Ob_ID);
}

void IOClass::RouteLearnt() {
    // Only an answer that names nothing can be taken for another request's: a transfer that has
    // taken none decided nothing a copy could have made, and the copies of named answers are known
    // by their names.
    if (!Receive_ON || !refusalsTaken_) return;
    revisitDecisions();
}

bool IOClass::contradicts(const ByteBuffer& message) const {
    if (!Receive_ON || message.size() <= OM::kIdByte + 1) return false;
    const auto kind = static_cast<int>(OM::readGroups(message, OM::kKindByte, 2));
    const auto id = static_cast<int>(OM::readGroups(message, OM::kIdByte, 2));
    return kind == rangeKind_ && std::find(refusedIds_.begin(), refusedIds_.end(), id) != refusedIds_.end();
}

// A refusal decided since the first of refusedIds_ was a copy, which came by now: the route's copies
// take no longer than that, which bounds the wait for the copies still on their way.
void IOClass::Contradicted() {
    portState().routeCopies.copyCameWithin(platform::nowMs() - firstRefusedAt_);
    portState().routeCopies.refusalsComeMoreThanOnce();
    revisitDecisions();
}

// What the transfer decided on refusals is asked again, once the copies still on their way came.
void IOClass::revisitDecisions() {
    for (const std::vector<int>* decided : {&emptyIds_, &givenUpIds_})
        for (const int id : *decided) askAgainLater(id);
    emptyIds_.clear();
    givenUpIds_.clear();
    refusedIds_.clear();
    confirmRound_ = 0;
    rereadAfterCopies_ = false;
    // The answers that came beyond the requests are explained: what they decided is asked again.
    askedCount_ = 0;
    answerCount_ = 0;
    RecBlock.clear();
    Expected_Size = 0;
    protocolState().arrivals.forgetRefusalCopies();
    waitForCopies();
}

// Nothing is asked or taken for the copy wait, while the copies still on their way come.
void IOClass::waitForCopies() {
    RepeatReqestCancel();
    ClockWin::StopTimerRR();
    waitingForCopies_ = true;
    if (Controls_ON) showStatus(kWaitingForCopiesText);
    armCopiesTimer([] { protocolState().I_O_I.ResumeAfterCopies(); });
}

void IOClass::askAgainLater(int id) {
    if (std::find(revisit_.begin(), revisit_.end(), id) == revisit_.end()) revisit_.push_back(id);
}

void IOClass::ResumeAfterCopies() {
    if (!std::exchange(waitingForCopies_, false) || !Receive_ON) return;
    portState().routeCopies.forgetOwed();
    openUnanswered_ = false;  // the open goes out as a request of its own
    if (std::exchange(settling_, false)) {
        Ob_ID = nextId(Range_Hi);
        return openNext(Ob_ID);
    }
    Ob_ID = openedId_ >= 0 ? openedId_ : Ob_ID;
    openNext(Ob_ID);
}

// The transfer has asked for every id. When more answers came than it asked for, or it asked
// again after a silence over a route that passes answers more than once (so that one asking may
// be answered twice), a refusal may have told an id empty in another's place: before the editor's
// copies of the ids told empty are emptied, the answers still on their way are waited for (a named
// one among them has what the refusals decided asked again), then the ones the editor holds are
// asked again, once. Over a route that passes answers more than once the last ids told empty may
// have been told so by a copy whose object's own answer is still on its way: the answers on their
// way are waited for all the same (as long as copies take), and asked again only if one of them
// contradicts a refusal. On a route that delivered each answer once to each request, nothing waits.
bool IOClass::settleBeforeTheEnd() {
    const RouteCopies& copies = portState().routeCopies;
    // Requests sent again after a silence are answered once each, unless the route passes answers
    // more than once: then one asking may be answered twice.
    const bool answeredMore = answerCount_ > askedCount_ || (SlowAnswers > 0 && copies.times() > 1);
    const bool copiesOnTheirWay = copies.times() > 1 || copies.refusalCopies() > 0;
    if (!Controls_ON || settled_ || emptyIds_.empty() || !(answeredMore || copiesOnTheirWay)) return false;
    std::vector<int> held;
    for (const int id : emptyIds_)
        if (answeredMore && Holds(rangeKind_, id)) held.push_back(id);
    if (held.empty() && !copiesOnTheirWay) return false;
    settled_ = true;
    for (const int id : held) askAgainLater(id);
    revisiting_ = true;
    settling_ = true;
    RepeatReqCancel = true;  // the open that found the end arms no time-out
    waitForCopies();
    return true;
}

// The transfer has asked for every id, and the last answer told an id empty that the editor holds:
// it is asked again (twice at most), lest a refusal that was another's copy empty the editor's good
// copy. Only the last can be: the instrument answers in order, so the own answer of an id told
// empty before came while the transfer ran, and a named one had it asked again (Contradicted).
void IOClass::confirmHeldEmpty() {
    const int last = std::exchange(lastRefused_, -1);
    if (!Controls_ON || confirmRound_ >= 2 || last < 0) return;
    // Where every refusal's copies came before the next request, each refusal was surely its own.
    if (portState().routeCopies.refusalCopies() > 0 && !refusalCopyMissed_) return;
    if (std::find(emptyIds_.begin(), emptyIds_.end(), last) == emptyIds_.end() || !Holds(rangeKind_, last)) return;
    revisit_.push_back(last);
    ++confirmRound_;
    // Where refusals' copies are awaited, the open asked again is a request of its own, owed its
    // own copies; else it is the refused open sent again, whose late answers it takes.
    if (portState().routeCopies.refusalCopies() > 0) openUnanswered_ = false;
}

void IOClass::forgetDecision(int id) {
    for (std::vector<int>* decided : {&emptyIds_, &givenUpIds_, &refusedIds_}) std::erase(*decided, id);
}

// The ids the transfer told empty are emptied in the store at its end, once no copy can have told
// them so: the ones the route's learning had asked again are among them only if they were empty again.
void IOClass::emptyTheEmptyIds() const {
    for (const int id : emptyIds_)
        if (std::find(takenIds_.begin(), takenIds_.end(), id) == takenIds_.end()) Clean_Object(rangeKind_, id);
}
