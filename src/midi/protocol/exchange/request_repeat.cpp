#include "midi/protocol/exchange/request_repeat.h"

#include <string>

#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/problem.h"

namespace ClockWin {

namespace {

constexpr int kAnswerYes = 0;

// The request got no answer and the user does not want it again: the transfer ends and says so in
// its status label; without one, the problem is answered.
platform::Outcome giveUp(IOClass& engine) {
    platform::Outcome outcome;
    const std::string why = engine.UnansweredText();
    if (engine.Controls_ON && engine.StatLab != nullptr) {
        engine.StatLab->SetText(why);
    } else {
        outcome = platform::Outcome::failed(why);
    }
    engine.EndProblem = why;
    engine.STOP_RECEIVE();
    return outcome;
}

// The object last opened is asked for again, with the time-out armed anew.
void repeat(IOClass& engine) {
    protocolState().nOb_Type = engine.mOb_Type;
    protocolState().nOb_ID = engine.mOb_ID;
    engine.RepeatReqest();
    engine.MES = engine.Open_Object(engine.mOb_Type, engine.mOb_ID);
}

// The user's answer. The question stands only while its request waits (an answer or the end of
// the transfer withdraws it), so the request still waits here. The end goes to the notice channel,
// like the object receiver's other problems: the timer is where this wait started.
void answered(int button) {
    const std::unique_ptr<platform::StandingQuestion> question = std::move(protocolState().repeatQuestion);
    IOClass& engine = protocolState().I_O_I;
    if (!engine.Receive_ON || !engine.RepeatReq) return;
    if (button == kAnswerYes) return repeat(engine);
    (void)platform::notify(giveUp(engine));
}

}  // namespace

platform::Timer& TimerRR() {
    if (!protocolState().repeatTimer) {
        protocolState().repeatTimer = platform::makeTimer();
        protocolState().repeatTimer->setPeriod(kTimerRRPeriodMs);
        protocolState().repeatTimer->setAction(TimerRR_Action);
    }
    return *protocolState().repeatTimer;
}

void StopTimerRR() {
    if (protocolState().repeatTimer) protocolState().repeatTimer->setMode(platform::Timer::Mode::Off);
    protocolState().repeatQuestion.reset();
}

void TimerRR_Action() {
    IOClass& engine = protocolState().I_O_I;
    if (!engine.RepeatReq) return;
    if (!engine.Receive_ON) {  // the transfer has ended meanwhile: nothing to repeat
        engine.RepeatReq = false;
        return;
    }
    ++engine.SlowAnswers;
    if (protocolState().repeatQuestion) return;  // one question at a time: the standing one waits
    if (engine.mOb_Type == protocolState().nOb_Type && engine.mOb_ID == protocolState().nOb_ID) {
        const std::string text = "Request object ID# " + std::to_string(engine.mOb_ID) + " again?";
        protocolState().repeatQuestion = platform::dialogs().ask(text, {"Yes", "No"}, answered);
        return;
    }
    repeat(engine);
}

std::string SlowAnswersText(int timeOuts) {
    return "The instrument answered slowly: " + std::to_string(timeOuts) + (timeOuts == 1 ? " answer" : " answers") +
           " took longer than " + std::to_string(kTimerRRPeriodMs / 1000) + " second.";
}

}  // namespace ClockWin
