/*
 * Runs the timed side of transfers: delayed sends of the program common section, delayed requests
 * for a selected layer or zone, the double-click window and the repeat of an unanswered request.
 * The timers, their flags and the list of waiting channels live in transport(), and each timer is
 * made on first use. A layer or zone selection asks at once while its flag is clear and sets the
 * flag; with the flag set it only arms the timer, whose action asks and clears the flag again.
 */
#include "midi/transfer/clock_win.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "midi/protocol/dump_requests.h"
#include "midi/protocol/object_messages.h"
#include "midi/protocol/request_transaction.h"
#include "midi/transfer/edit_buffer_sends.h"
#include "midi/transport.h"
#include "model/edit_state.h"
#include "platform/dialogs.h"
#include "platform/problem.h"

namespace ClockWin {

namespace {

// Index of "Yes" in the answer list that TimerRR_Action passes to the question; the two must stay
// in step.
constexpr int kAnswerYes = 0;

// The request got no answer and the user does not want it again: the transfer ends and says so in
// its status label; without one, the problem is answered.
platform::Outcome giveUp(IOClass& engine) {
    // Stays without a failure when the status label takes the text, so the caller has a problem to
    // pass on only if no label showed it.
    platform::Outcome outcome;
    if (engine.Controls_ON && engine.StatLab != nullptr) {
        engine.StatLab->SetText(RequestTransaction::kNoAnswerText);
    } else {
        outcome = platform::Outcome::failed(RequestTransaction::kNoAnswerText);
    }
    engine.EndProblem = RequestTransaction::kNoAnswerText;
    engine.STOP_RECEIVE();
    return outcome;
}

// Period and action are set only when the timer is created; a later call with other values returns
// the existing timer unchanged. Starting it is left to arm.
platform::Timer& made(std::unique_ptr<platform::Timer>& timer, int periodMs, void (*action)()) {
    if (!timer) {
        timer = platform::makeTimer();
        timer->setPeriod(periodMs);
        timer->setAction(action);
    }
    return *timer;
}

void arm(platform::Timer& timer) { timer.setMode(platform::Timer::Mode::Single); }

void askLayerAndAlgorithm() {
    const EditState& state = editState();
    (void)DumpReq_Module::ASK_PROGRAM_LAYER(0, state.CUR_CHANNEL, state.CUR_LAYER);  // no resend kept
    (void)DumpReq_Module::ASK_ALG(0, state.CUR_CHANNEL, state.CUR_LAYER);
}

}  // namespace

platform::Timer& PrgCOMM_snd() { return made(transport().prgCommTimer, kPrgCommPeriodMs, PrgCOMM_snd_Action); }
platform::Timer& A_ALG() { return made(transport().algTimer, kAlgPeriodMs, A_ALG_Action); }
platform::Timer& A_CPL() { return made(transport().layerTimer, kLayerPeriodMs, A_CPL_Action); }
platform::Timer& A_CSZ() { return made(transport().zoneTimer, kZonePeriodMs, A_CSZ_Action); }
platform::Timer& TW_Cancel_DnlCick() {
    return made(transport().doubleClickTimer, kDoubleClickPeriodMs, TW_Cancel_DnlCick_Action);
}

void PrgCOMM_snd_Action() {
    // Taking the list and leaving an empty one behind keeps the loop clear of changes: a channel
    // added while the sends run waits for the next firing. The list is empty when the timer was
    // armed without PrgCOMM_snd_For, and then the current channel is sent.
    std::vector<int> channels = std::exchange(transport().prgCommChannels, {});
    if (channels.empty()) channels.push_back(editState().CUR_CHANNEL);
    // The timer is where this send started: a refusal is told on the notice channel.
    for (int channel : channels) platform::notify(Sent_Module::Send_Edit_ProgCom(channel, {}, 1, false));
}

void PrgCOMM_snd_For(int channel) {
    std::vector<int>& channels = transport().prgCommChannels;
    // Each waiting channel is listed once, so edits on channels 3, 3 and 5 before the timer fires
    // lead to two sends, for 3 and 5.
    if (std::find(channels.begin(), channels.end(), channel) == channels.end()) channels.push_back(channel);
    arm(PrgCOMM_snd());
}

void A_ALG_Action() { (void)DumpReq_Module::ASK_ALG(0, editState().CUR_CHANNEL, editState().CUR_LAYER); }

void A_CPL_Action() {
    // Reads the channel and layer when the timer fires, not when it was armed, so several quick
    // selections end in one request for the layer current by then.
    askLayerAndAlgorithm();
    transport().A_CPL_ON = false;
}

void A_CSZ_Action() {
    (void)DumpReq_Module::ASK_SETUP_ZONE(0, editState().CUR_Zone);
    transport().A_CSZ_ON = false;
}

void TW_Cancel_DnlCick_Action() { transport().Double_Click_ON = 0; }

void LayerSelected() {
    if (transport().A_CPL_ON) return arm(A_CPL());
    askLayerAndAlgorithm();
    transport().A_CPL_ON = true;
}

void ZoneSelected(int zone) {
    // The delayed path drops the zone argument: A_CSZ_Action asks for CUR_Zone, which must name
    // the selected zone by the time the timer fires.
    if (transport().A_CSZ_ON) return arm(A_CSZ());
    (void)DumpReq_Module::ASK_SETUP_ZONE(0, zone);
    transport().A_CSZ_ON = true;
}

void RecordDoubleClick() {
    transport().Double_Click_ON = 1;
    arm(TW_Cancel_DnlCick());
}

platform::Timer& TimerRR() {
    if (!transport().repeatTimer) {
        transport().repeatTimer = platform::makeTimer();
        transport().repeatTimer->setPeriod(kTimerRRPeriodMs);
        transport().repeatTimer->setAction(TimerRR_Action);
    }
    return *transport().repeatTimer;
}

void StopTimerRR() {
    if (transport().repeatTimer) transport().repeatTimer->setMode(platform::Timer::Mode::Off);
}

void TimerRR_Action() {
    IOClass& engine = transport().I_O_I;
    if (!engine.RepeatReq) return;
    if (!engine.Receive_ON) {  // the transfer has ended meanwhile: nothing to repeat
        engine.RepeatReq = false;
        return;
    }
    // The first wait that runs out for an object is repeated without a question, and its type and
    // ID are remembered below. If the same object runs out again, the pair matches and the user
    // decides; each "Yes" repeats once more and leads back here.
    if (engine.mOb_Type == transport().nOb_Type && engine.mOb_ID == transport().nOb_ID) {
        const std::string text = "Request object ID# " + std::to_string(engine.mOb_ID) + " again?";
        // The timer is where this wait started; like the object receiver's other problems, the end
        // goes to the notice channel.
        if (platform::dialogs().question(text, {"Yes", "No"}) != kAnswerYes) {
            platform::notify(giveUp(engine));
            return;
        }
    }
    transport().nOb_Type = engine.mOb_Type;
    transport().nOb_ID = engine.mOb_ID;
    engine.RepeatReqest();
    engine.MES = engine.Open_Object(engine.mOb_Type, engine.mOb_ID);
}

}  // namespace ClockWin
