/*
 * Spaces out block sends and dump requests so that quick edits or selections do not each cause
 * traffic. The timers, the list of waiting channels and the two "on" flags all live in the
 * transfer state. A selection asks at once and raises its flag; while the flag is up, further
 * selections only arm the timer, whose action asks again and lowers it.
 */
#include "midi/transfer/sections/clock_win.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "midi/protocol/exchange/dump_requests.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "midi/transfer/spool/transfer_state.h"
#include "model/objects/edit_state.h"

namespace ClockWin {

namespace {

// Period and action are set only when the timer is created; later calls ignore both arguments and
// return the same timer.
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

platform::Timer& PrgCOMM_snd() { return made(transferState().prgCommTimer, kPrgCommPeriodMs, PrgCOMM_snd_Action); }
platform::Timer& A_ALG() { return made(transferState().algTimer, kAlgPeriodMs, A_ALG_Action); }
platform::Timer& A_CPL() { return made(transferState().layerTimer, kLayerPeriodMs, A_CPL_Action); }
platform::Timer& A_CSZ() { return made(transferState().zoneTimer, kZonePeriodMs, A_CSZ_Action); }

void PrgCOMM_snd_Action() {
    // The list is emptied before sending, so a channel named during the sends goes into the next
    // batch instead of disturbing this loop.
    std::vector<int> channels = std::exchange(transferState().prgCommChannels, {});
    if (channels.empty()) channels.push_back(editState().CUR_CHANNEL);
    // The timer is where this send started: a refusal is told on the notice channel.
    for (int channel : channels) platform::notify(Sent_Module::Send_Edit_ProgCom(channel, {}, 1, false));
}

void PrgCOMM_snd_For(int channel) {
    std::vector<int>& channels = transferState().prgCommChannels;
    // Naming channels 2, 5, 2 before the timer fires leaves 2, 5: one send for each.
    if (std::find(channels.begin(), channels.end(), channel) == channels.end()) channels.push_back(channel);
    arm(PrgCOMM_snd());
}

void A_ALG_Action() { (void)DumpReq_Module::ASK_ALG(0, editState().CUR_CHANNEL, editState().CUR_LAYER); }

void A_CPL_Action() {
    askLayerAndAlgorithm();
    transferState().A_CPL_ON = false;
}

void A_CSZ_Action() {
    (void)DumpReq_Module::ASK_SETUP_ZONE(0, editState().CUR_Zone);
    transferState().A_CSZ_ON = false;
}


void LayerSelected() {
    if (transferState().A_CPL_ON) return arm(A_CPL());
    askLayerAndAlgorithm();
    transferState().A_CPL_ON = true;
}

void ZoneSelected(int zone) {
    // The deferred request takes no zone from here: it reads CUR_Zone when it fires, so the caller
    // must keep that current.
    if (transferState().A_CSZ_ON) return arm(A_CSZ());
    (void)DumpReq_Module::ASK_SETUP_ZONE(0, zone);
    transferState().A_CSZ_ON = true;
}

}  // namespace ClockWin
