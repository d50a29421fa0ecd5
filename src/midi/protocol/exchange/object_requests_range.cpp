// The three range requests that start a receive transfer: every object of a range, the names of a
// range, or one object.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/route_learning.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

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
