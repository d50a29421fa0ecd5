// How a receive transfer speaks and ends: the status line and the notices, the ids not read told
// once at the end, the ids told empty emptied in the store, the waiting caller told; and the reset
// of the engine.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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
