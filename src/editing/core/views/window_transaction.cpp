#include "editing/core/views/window_transaction.h"

#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/transport.h"
#include "platform/notices/notices.h"

namespace TransactionWindows {

std::string EndedWithItsWindowText(const std::string& status) {
    const bool shown = !status.empty() && status != "-";
    return std::string("A transfer with the instrument was ended because the window it ran for was closed") +
           (shown ? " (" + status + ")" : std::string()) + ". Nothing was kept that had not come.";
}

void TellEnded(const platform::Outcome& outcome) {
    if (!outcome) platform::notices().add(outcome.text());
}

WindowTransaction::WindowTransaction(WindowView& view, int closePeriodMs)
    : view_(view), timerClose_(platform::makeTimer()) {
    timerClose_->setPeriod(closePeriodMs);
    timerClose_->setAction([this] { TimerFired(); });
}

WindowTransaction::~WindowTransaction() { letGoOfEngines(); }

void WindowTransaction::SetText(const std::string& text) {
    status_ = text;
    view_.SetStatusText(text);
}

void WindowTransaction::SetMaximum(int maximum) {
    barMaximum_ = maximum;
    view_.SetBarMaximum(maximum);
}

void WindowTransaction::SetValue(int value) {
    barValue_ = value;
    view_.SetBarValue(value);
}

void WindowTransaction::TransactionSucceeded() {
    if (state_ != State::Waiting) return;
    state_ = State::Succeeded;
    view_.TransferEnded();
}

// The engine has usually written the reason already; the object-message engine writes it only
// to the notice channel, so the window says it in any case. The close timer runs, whether or not
// the engine armed it for this end (it does not after a time-out), so that the window always ends.
void WindowTransaction::TransactionFailed(const std::string& why) {
    if (state_ != State::Waiting) return;
    state_ = State::Failed;
    if (status_ != why) SetText(why);
    view_.TransferEnded();
    timerClose_->setMode(platform::Timer::Mode::Single);
}

void WindowTransaction::Cancel() {
    if (state_ == State::Closed) return;
    const bool running = state_ != State::Idle;
    letGoOfEngines();
    if (running) Cancelled();
    Close();
}

void WindowTransaction::OwnerClosed() {
    if (state_ == State::Closed) return;
    const bool unfinished = state_ == State::Waiting || state_ == State::Succeeded;
    const std::string shown = status_;
    Cancel();
    if (unfinished) platform::notices().add(EndedWithItsWindowText(shown));
}

platform::Outcome WindowTransaction::BeginEngine() {
    const FIFOClass* fifo = transport().FIFO.get();
    if (fifo && fifo->AwaitingReply()) return platform::Outcome::failed(kBusyText);
    ZR5_MIDI_Declarations_Module::Reset_FIFO();
    state_ = State::Waiting;
    return {};
}

platform::Outcome WindowTransaction::BeginObject() {
    if (transport().I_O_I.Receive_ON) return platform::Outcome::failed(kBusyText);
    state_ = State::Waiting;
    return {};
}

void WindowTransaction::StartRec(int recType, int a, int b) {
    if (FIFOClass* fifo = transport().FIFO.get()) fifo->StartRec(recType, a, b, this, this, timerClose_.get(), this);
}

void WindowTransaction::RequestOne(int kind, int id) {
    IOClass& io = transport().I_O_I;
    io.PREPARE_CONTROLS(this, this, timerClose_.get());
    io.Result = this;
    io.REQUEST_ROM_ONE(kind, id, id, 0, 0);
}

bool WindowTransaction::Completing() {
    const bool succeeded = state_ == State::Succeeded;
    letGoOfEngines();
    return succeeded;
}

void WindowTransaction::Close() {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    timerClose_->setMode(platform::Timer::Mode::Off);
    view_.CloseWindow();
}

platform::Outcome WindowTransaction::End(platform::Outcome outcome) {
    Close();
    TellEnded(outcome);
    return outcome;
}

// The engines keep whatever they were doing, but no longer hold this window's controls, timer or
// result, and the transaction engine no longer arms a timer or takes stored objects for it.
void WindowTransaction::letGoOfEngines() {
    if (FIFOClass* fifo = transport().FIFO.get()) {
        const bool ours = fifo->TMR == timerClose_.get() || fifo->RESULT == this;
        if (ours) {
            fifo->CallerGone();
            fifo->RecType = 0;
            fifo->TIMR_ON = false;
            fifo->FON = false;
        }
        if (fifo->RESULT == this) fifo->RESULT = nullptr;
        if (fifo->STAT == this) fifo->STAT = nullptr;
        if (fifo->PBAR == this) fifo->PBAR = nullptr;
        if (fifo->TMR == timerClose_.get()) fifo->TMR = nullptr;
    }
    IOClass& io = transport().I_O_I;
    const bool readingForUs = io.Result == this && io.Receive_ON;
    if (io.Result == this) io.Result = nullptr;
    if (io.TimerTM == timerClose_.get()) {
        io.Controls_ON = false;
        io.TimerTM = nullptr;
    }
    if (io.StatLab == this) io.StatLab = nullptr;
    if (io.PBar == this) io.PBar = nullptr;
    // An object read nobody waits for any longer ends, and with it any question about its requests.
    if (readingForUs) io.STOP_RECEIVE();
}

}  // namespace TransactionWindows
