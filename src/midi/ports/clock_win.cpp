/*
 * Repeats an object request that has gone unanswered, driven by a timer whose action is
 * TimerRR_Action. The first repeat for an object goes out without a question; nOb_Type and nOb_ID
 * remember it, so a later tick that finds the same object still waiting asks the user. Any answer
 * but Yes ends the transfer through giveUp.
 */
#include "midi/ports/clock_win.h"

#include <memory>
#include <string>

#include "midi/protocol/object_messages.h"
#include "midi/protocol/request_transaction.h"
#include "midi/transport.h"
#include "platform/dialogs.h"

namespace ClockWin {

namespace {

// Yes must stay the first button passed to question().
constexpr int kAnswerYes = 0;

// The request got no answer and the user does not want it again: the transfer ends and says so.
void giveUp(IOClass& engine) {
    if (engine.Controls_ON && engine.StatLab != nullptr) {
        engine.StatLab->SetText(RequestTransaction::kNoAnswerText);
    } else {
        platform::dialogs().message(RequestTransaction::kNoAnswerText);
    }
    engine.STOP_RECEIVE();
}

}  // namespace

platform::Timer& TimerRR() {
    // Made on first use; no mode is set here, so starting the timer is left to the caller.
    if (!transport().repeatTimer) {
        transport().repeatTimer = platform::makeTimer();
        transport().repeatTimer->setPeriod(kTimerRRPeriodMs);
        transport().repeatTimer->setAction(TimerRR_Action);
    }
    return *transport().repeatTimer;
}

void StopTimerRR() {
    // Reads the pointer directly, since TimerRR() would make a timer just to switch it off.
    if (transport().repeatTimer) transport().repeatTimer->setMode(platform::Timer::Mode::Off);
}

void TimerRR_Action() {
    IOClass& engine = transport().I_O_I;
    if (!engine.RepeatReq) return;
    if (!engine.Receive_ON) {  // the transfer has ended meanwhile: nothing to repeat
        engine.RepeatReq = false;
        return;
    }
    if (engine.mOb_Type == transport().nOb_Type && engine.mOb_ID == transport().nOb_ID) {
        const std::string text = "Request object ID# " + std::to_string(engine.mOb_ID) + " again?";
        if (platform::dialogs().question(text, {"Yes", "No"}) != kAnswerYes) return giveUp(engine);
    }
    transport().nOb_Type = engine.mOb_Type;
    transport().nOb_ID = engine.mOb_ID;
    engine.RepeatReqest();
    engine.MES = engine.Open_Object(engine.mOb_Type, engine.mOb_ID);
}

}  // namespace ClockWin
