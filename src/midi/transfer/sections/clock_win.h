#pragma once
// The deferred-action timers: one-shot timers for actions that run a little after they are asked
// for, once a burst of input has settled. Arming a timer again before it fires starts its period
// again, and its action reads the current channel, layer and zone when it runs, so a burst gives one
// action for the last state.
//
// PrgCOMM_snd sends the program common block of each channel named by PrgCOMM_snd_For since it last
// fired (of the current channel when none was named, as when it is armed directly); A_ALG asks for the current layer's
// algorithm; A_CPL and A_CSZ ask for the layer or zone selected last (a grid keeps its own double-click
// timer). The repeat timer of object requests, TimerRR, is the protocol's (request_repeat.h).

#include "midi/protocol/exchange/request_repeat.h"
#include "platform/events/timer.h"

namespace ClockWin {

constexpr int kPrgCommPeriodMs = 300;
constexpr int kAlgPeriodMs = 100;
constexpr int kLayerPeriodMs = 100;
constexpr int kZonePeriodMs = 100;

// The timers, each made on first use with its period and action; callers arm them
// (Mode::Single) or switch them off.
platform::Timer& PrgCOMM_snd();
platform::Timer& A_ALG();
platform::Timer& A_CPL();
platform::Timer& A_CSZ();

void PrgCOMM_snd_Action();
// Arms PrgCOMM_snd to send the common block of `channel`, with those of the channels named before
// it fires: a change of the current channel meanwhile does not lose the edit.
void PrgCOMM_snd_For(int channel);
void A_ALG_Action();
void A_CPL_Action();
void A_CSZ_Action();

// The selection commands' side: the first selection asks at once (the layer and its algorithm, or
// the zone); one made while that request is in progress waits for the timer.
void LayerSelected();
void ZoneSelected(int zone);

}  // namespace ClockWin
