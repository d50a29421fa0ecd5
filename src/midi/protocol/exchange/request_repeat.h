#pragma once
// The repeat timer of object requests (part of ClockWin, transfer/clock_win.h): it runs once after
// each object request the engine sends and is switched off when an answer comes. When it fires while
// a request still waits, the request is sent again; a second time-out of the same object first asks
// the user whether to ask again, and declining ends the transfer with "No answer from the
// instrument" (in the transfer's status label, else on the notice channel), so a transfer never
// waits for ever. The question stands only while its request waits: the answer of the request, or
// the end of the transfer, withdraws it; and a transfer has one question standing at most.

#include <string>

#include "platform/events/timer.h"

namespace ClockWin {

constexpr int kTimerRRPeriodMs = 1000;

// The repeat timer, made on first use (one-shot, kTimerRRPeriodMs, action TimerRR_Action).
platform::Timer& TimerRR();
// Stops the repeat timer if it has been made, and withdraws the question standing about the
// request it timed.
void StopTimerRR();

// What the repeat timer does when it fires.
void TimerRR_Action();

// The one line a transfer that reached its end after `timeOuts` repeat time-outs leaves.
std::string SlowAnswersText(int timeOuts);

}  // namespace ClockWin
