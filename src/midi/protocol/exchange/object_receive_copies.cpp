// How a receive transfer meets a route that delivers messages from the instrument more than once
// (midi/ports/route_copies.h): a refusal's copies are taken before the next request, what was
// decided on a refusal before the route was learnt is asked again after the copies still on their
// way have come, and an object told empty or given up whose named answer then comes is asked again.

#include <algorithm>
#include <optional>
#include <vector>

#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "platform/events/timer.h"

using platform::ByteBuffer;
namespace OM = ObjectMessages;

// A refusal names nothing: on a route that delivers every message more than once, one that came
// after the next request could be taken for its answer. Where the route passes every message
// alike, every copy owed comes: a refusal with its bytes is one of them while they are owed (the
// arrival reading counts them), and the next request goes at once. Elsewhere the next request goes
// only once every refusal owed to this one has come (each of its askings answered, each answer that
// many times), or after the copy wait (as long as the route's copies take): then, if not one copy
// came of a request asked once, the route is known to deliver refusals once (it doubles only some
// messages) and nothing waits for them again.
void IOClass::openAfterRefusal() {
    const RouteCopies& copies = portState().routeCopies;
    int times = copies.refusalCopies() + 1;
    // A refusal taken while an earlier one's copies were counted came as every message did then,
    // whatever the route has shown since: its copies are owed so.
    if (countingCopies_) times = std::max(times, copies.times());
    stopCountingCopies();
    if (times <= 1) return askAfterRefusal();
    protocolState().arrivals.oweRefusalCopies(sendsOfRequest_ * times - 1);
    if (copies.passesEveryMessageAlike() && !rereadAfterCopies_) return countCopiesWhileAsking();
    armCopiesTimer([] { protocolState().I_O_I.RefusalCopiesMissed(); });
}

// The refusal's copies are counted while the transfer asks on, as long as the route's copies take.
void IOClass::countCopiesWhileAsking() {
    std::unique_ptr<platform::Timer>& timer = protocolState().countedCopiesTimer;
    if (!timer) timer = platform::makeTimer();
    timer->setPeriod(portState().routeCopies.copyWaitMs());
    timer->setAction([] { protocolState().I_O_I.CountedCopiesMissed(); });
    timer->setMode(platform::Timer::Mode::Single);
    countingCopies_ = true;
    askAfterRefusal();
}

void IOClass::stopCountingCopies() {
    countingCopies_ = false;
    if (protocolState().countedCopiesTimer) protocolState().countedCopiesTimer->setMode(platform::Timer::Mode::Off);
}

// The copy wait passed. The open asked since a copy was taken that still has no answer is asked
// again (the copy taken may have been its own refusal, and the copy it was taken for never came:
// Open_Object learns so). Where not every copy counted came, the route does not pass refusals as
// it passes the rest: from now on their copies are awaited before the next request (which learns
// how often they come).
void IOClass::CountedCopiesMissed() {
    ArrivalReading& arrivals = protocolState().arrivals;
    if (!std::exchange(countingCopies_, false) || !Receive_ON) return;
    const bool missed = arrivals.refusalCopiesOwed() > 0;
    arrivals.forgetRefusalCopies();
    if (openUnanswered_ && copyTakenSinceOpen_ && !waitingForCopies_) return openNext(openedId_);  // asked again
    if (!missed) return;
    refusalCopyMissed_ = true;
    portState().routeCopies.refusalCopiesMissedCount();
}

void IOClass::refusalCopiesCame() {
    if (countingCopies_) return;  // the counted copies' timer runs on to its end
    if (protocolState().copiesTimer) protocolState().copiesTimer->setMode(platform::Timer::Mode::Off);
    askAfterRefusal();
}

void IOClass::RefusalCopiesMissed() {
    ArrivalReading& arrivals = protocolState().arrivals;
    if (arrivals.refusalCopiesOwed() == 0 || !Receive_ON) return;
    refusalCopyMissed_ = true;
    // A refusal of a request asked once came as often as its copies that came, and once more.
    if (sendsOfRequest_ == 1) portState().routeCopies.refusalsCome(arrivals.refusalCopiesCame() + 1);
    arrivals.forgetRefusalCopies();
    askAfterRefusal();
}

// After a refusal: the refused read asked again, else the next object opened.
void IOClass::askAfterRefusal() {
    if (std::exchange(rereadAfterCopies_, false)) return readNextStretch();
    openNext(Ob_ID);
}

void IOClass::RouteLearnt() {
    // Only an answer that names nothing can be taken for another request's, and only as the copy
    // of one that came before it: a transfer that took no refusal after another decided nothing a
    // copy could have made, and the copies of named answers are known by their names.
    if (!Receive_ON || !refusalsTaken_) return;
    revisitDecisions();
}

bool IOClass::surelyRefused(int id) const {
    return std::find(surelyRefusedIds_.begin(), surelyRefusedIds_.end(), id) != surelyRefusedIds_.end();
}

// The id a named answer names, when a refusal of this transfer told it empty or gave it up.
std::optional<int> IOClass::contradicted(const ByteBuffer& message) const {
    if (!Receive_ON || message.size() <= OM::kIdByte + 1) return std::nullopt;
    const auto kind = static_cast<int>(OM::readGroups(message, OM::kKindByte, 2));
    const auto id = static_cast<int>(OM::readGroups(message, OM::kIdByte, 2));
    if (kind != rangeKind_ || std::find(refusedIds_.begin(), refusedIds_.end(), id) == refusedIds_.end()) return std::nullopt;
    return id;
}

// The refusal taken for `id` was a copy of an earlier one, and this named answer is its own: the
// route's copies take no longer than it took since the first refusal decided, which bounds the wait
// for the copies still on their way. Only `id` is asked again. The instrument answers in order, so
// a copy taken for a request shifts the answers that follow it by one, up to the next named one,
// which then contradicts its refusal in turn: every id a copy decided wrongly is found so.
void IOClass::Contradicted(int id) {
    portState().routeCopies.copyCameWithin(platform::nowMs() - firstRefusedAt_);
    portState().routeCopies.refusalsComeMoreThanOnce();
    forgetDecision(id);
    askAgainLater(id);
}

// What the transfer decided on refusals is asked again, once the copies still on their way came;
// what a refusal decided that no copy can have been stands.
void IOClass::revisitDecisions() {
    for (std::vector<int>* decided : {&emptyIds_, &givenUpIds_}) {
        for (const int id : *decided)
            if (!surelyRefused(id)) askAgainLater(id);
    }
    for (std::vector<int>* decided : {&emptyIds_, &givenUpIds_, &refusedIds_}) std::erase_if(*decided, [this](int id) { return !surelyRefused(id); });
    confirmRound_ = 0;
    rereadAfterCopies_ = false;
    // The answers that came beyond the requests are explained: what they decided is asked again.
    askedCount_ = 0;
    answerCount_ = 0;
    RecBlock.clear();
    Expected_Size = 0;
    protocolState().arrivals.forgetRefusalCopies();
    stopCountingCopies();
    waitForCopies();
}
