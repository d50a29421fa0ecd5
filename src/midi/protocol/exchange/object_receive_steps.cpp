// How a receive transfer starts (every object of a range, the names of a range, or one object) and
// goes from one object to the next: the open of the next id (past the last, the end), the ids asked
// again before the end, and the waits for the copies still on their way over a route that delivers
// messages more than once (midi/ports/route_copies.h), after which the transfer asks again.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_repeat.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/route_learning.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "platform/events/timer.h"

using platform::ByteBuffer;
namespace OM = ObjectMessages;

namespace {

const char* const kWaitingForCopiesText = "Waiting for the copies of the instrument's answers, then asking again";

platform::ByteBuffer openMessage(int kind, int id) {
    platform::ByteBuffer message = ObjectMessages::head(ObjectMessages::kOpOpen, kind, id);
    message.append(static_cast<std::uint8_t>(0xF7));
    return message;
}

}  // namespace

// The copies' timer runs as long as this route's copies have been seen to take, then `action`;
// while answers are still owed to requests sent (a request asked again after a silence may be
// answered late), it runs on until they came or their time-out passed.
void IOClass::armCopiesTimer(void (*action)()) {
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

std::string IOClass::Open_Object(int kind, int id) {
    RepeatReqCancel = false;
    if (!Receive_ON) return "";
    if (id > Range_Hi) {
        endAtLastObject();
        RepeatReqestCancel();
        return "Done";
    }
    mOb_Type = Ob_Type;
    mOb_ID = Ob_ID;
    // The same open while its answer is still awaited is that request sent again.
    const bool again = openUnanswered_ && openedId_ == id && openedKind_ == kind;
    if (!again) otherAnswered_ = -1;
    // Asked again though a refusal's copy counted came since it was asked: that was its own answer,
    // and the copy it was taken for did not come. The route does not pass refusals as it passes
    // the rest.
    if (again && std::exchange(copyTakenSinceOpen_, false)) {
        protocolState().arrivals.answeredAsCopy(requestSerial_);
        portState().routeCopies.refusalCopiesMissedCount();
        refusalCopyMissed_ = true;
    }
    openedId_ = id;
    openedKind_ = kind;
    openUnanswered_ = true;
    copyTakenSinceOpen_ = false;
    owe(ObjectMessages::kOpOpen, kind, id, again);
    RouteLearning::Asked(RouteLearning::InfoName(kind, id));
    MIDI_Module::Send_sysex(true, openMessage(kind, id));
    return "";
}

std::string IOClass::Open_Object_Test(int kind, int id) const {
    const platform::ByteBuffer message = openMessage(kind, id);
    MIDI_Module::Send_sysex(true, message);
    std::string text;
    for (const std::uint8_t byte : message) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", byte);
        text += hex;
        text += "  ";
    }
    return text;
}

void IOClass::openNext(int id) {
    forgetDecision(id);
    rereadAsked_ = false;
    lastRefused_ = -1;
    MES = Open_Object(Ob_Type, id);
    if (Receive_ON) RepeatReqest();
}

int IOClass::nextId(int done) {
    if (!revisiting_ && Action_Type != OM::kActionReadOne && done < Range_Hi) return done + 1;
    if (revisit_.empty()) confirmHeldEmpty();
    if (revisit_.empty()) return Range_Hi + 1;  // past the end: the open ends the transfer
    revisiting_ = true;
    const int id = revisit_.front();
    revisit_.pop_front();
    return id;
}

void IOClass::continueTransfer() {
    if (Action_Type == OM::kActionReadOne && revisit_.empty()) return endAtLastObject();
    if (Action_Type == OM::kActionReadOne || Action_Type == OM::kActionReadRange || Action_Type == OM::kActionListNames) {
        Ob_ID = nextId(Ob_ID);
        openNext(Ob_ID);
    }
}

// The transfer has passed its last object: an instrument that was slow on the way is told of once.
void IOClass::endAtLastObject() {
    if (settleBeforeTheEnd()) return;
    if (SlowAnswers > 0) reportProblem(ClockWin::SlowAnswersText(SlowAnswers));
    STOP_RECEIVE();
}

// The transfer has asked for every id. When more answers came than it asked for, or it asked
// again after a silence over a route that passes answers more than once (so that one asking may
// be answered twice), a refusal may have told an id empty in another's place: before the editor's
// copies of the ids told empty are emptied, the answers still on their way are waited for (a named
// one among them has what the refusals decided asked again), then the ones the editor holds are
// asked again, once. Over a route that passes answers more than once the last ids told empty may
// have been told so by a copy whose object's own answer is still on its way: the answers on their
// way are waited for all the same (as long as copies take), and asked again only if one of them
// contradicts a refusal. On a route that delivered each answer once to each request, nothing waits,
// and neither where every id told empty was told so by a refusal that no copy can have been.
bool IOClass::settleBeforeTheEnd() {
    if (std::all_of(emptyIds_.begin(), emptyIds_.end(), [this](int id) { return surelyRefused(id); })) return false;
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

// Nothing is asked or taken for the copy wait, while the copies still on their way come.
void IOClass::waitForCopies() {
    RepeatReqestCancel();
    ClockWin::StopTimerRR();
    waitingForCopies_ = true;
    if (Controls_ON) showStatus(kWaitingForCopiesText);
    armCopiesTimer([] { protocolState().I_O_I.ResumeAfterCopies(); });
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

void IOClass::askAgainLater(int id) {
    if (std::find(revisit_.begin(), revisit_.end(), id) == revisit_.end()) revisit_.push_back(id);
}

void IOClass::forgetDecision(int id) {
    for (std::vector<int>* decided : {&emptyIds_, &givenUpIds_, &refusedIds_, &surelyRefusedIds_}) std::erase(*decided, id);
}

void IOClass::startRange(int action, int kind, int first, int last, long offset, long length) {
    Receive_ON = true;
    Ob_ID = first;
    Ob_Type = kind;
    Ob_Offs = offset;
    RQ_Len = length;
    Range_Lo = first;
    Range_Hi = last;
    Expected_Size = 0;
    RecBlock.clear();
    takenIds_.clear();
    emptyIds_.clear();
    givenUpIds_.clear();
    refusedIds_.clear();
    surelyRefusedIds_.clear();
    notRead_.clear();
    confirmRound_ = 0;
    lastRefused_ = -1;
    askedCount_ = 0;
    answerCount_ = 0;
    settled_ = false;
    settling_ = false;
    refusalCopyMissed_ = false;
    rereadAsked_ = false;
    rereadAfterCopies_ = false;
    revisit_.clear();
    revisiting_ = false;
    waitingForCopies_ = false;
    refusalsTaken_ = false;
    protocolState().arrivals.transferStarts();
    rangeKind_ = kind;
    cut_ = false;
    otherAnswered_ = -1;
    answerDamaged_ = false;
    SlowAnswers = 0;
    EndProblem.clear();
    // A range of one id has a bar of one step, not none: a bar from 0 to 0 shows as full (or busy)
    // while nothing has arrived.
    if (Controls_ON && PBar != nullptr) PBar->SetMaximum(std::max(Range_Hi - Range_Lo, 1));
    Action_Type = action;
    // The first open is timed like every later request, so that a silent instrument ends the
    // transfer instead of leaving it waiting.
    openNext(Ob_ID);
}

void IOClass::REQUEST_ROM_BANK(int kind, int first, int last, long offset, long length) {
    startRange(ObjectMessages::kActionReadRange, kind, first, last, offset, length);
}

void IOClass::REQUEST_ROM_BANK_NAME(int kind, int first, int last, long offset, long length) {
    startRange(ObjectMessages::kActionListNames, kind, first, last, offset, length);
}

void IOClass::REQUEST_ROM_ONE(int kind, int first, int last, long offset, long length) {
    startRange(ObjectMessages::kActionReadOne, kind, first, last, offset, length);
}
