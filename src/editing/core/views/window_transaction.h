#pragma once
// What the progress window and the wait window share: each follows one request-and-receive
// transaction of the instrument, hands the engine its status line, progress bar and close timer,
// and runs its waiting step only once the engine has told it that the transaction succeeded.
//
// The engine arms the close timer when the transaction is over and tells the window how it ended
// (TransactionResult). After a failure (an error reply, a refused or damaged reply, no answer) the
// step never runs and the window closes: why goes to the notice channel (the Notices window), so that
// nothing the window said stays on the screen without a window of its own. Escape (Cancel) closes
// the window and the step never runs either. In both cases nothing is written to the instrument.
//
// A window never drops a transaction that is still running: while the transaction engine waits
// for an answer, or the object-message engine is receiving, a new opening is refused with
// kBusyText and nothing starts.
//
// A window that closes takes itself off both engines, so a late reply never reaches its controls;
// an object read it still waited for ends then, with any question about its requests.
//
// The window that a transaction box runs for (the window that started it) may close while the box
// waits: the box then ends its transaction as Escape does, no step runs for it, the box closes, and
// the notice channel says in words that the transfer was ended (OwnerClosed).

#include <memory>
#include <string>

#include "model/views/transaction_views.h"
#include "platform/dialogs/problem.h"
#include "platform/events/timer.h"

namespace TransactionWindows {

inline const std::string kBusyText =
    "Another transfer with the instrument is still running. Please try again when it has ended.";

// What the notice channel says of a transfer ended because the window it ran for closed; `status`
// is what its box showed ("-" or empty: nothing yet).
std::string EndedWithItsWindowText(const std::string& status);

// A transfer window's transfer has ended short of its goal: the box that showed it has closed, and
// why goes to the notice channel, so that nothing the box said stays on the screen without a
// window of its own. Every transfer box ends a failure this way.
void TellEnded(const platform::Outcome& outcome);

// What the window shows; the Qt window implements it, tests record it.
class WindowView {
public:
    virtual ~WindowView() = default;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetBarMaximum(int maximum) = 0;
    virtual void SetBarValue(int value) = 0;
    // The window closes (the modal show returns).
    virtual void CloseWindow() = 0;
    // The transaction has ended (succeeded or failed); the window may stay open to say how. What
    // the window said only while it waited (how long the wait blocks, how to stop it) goes.
    virtual void TransferEnded() {}
};

enum class State { Idle, Waiting, Succeeded, Failed, Closed };

class WindowTransaction : public StatusLabel, public ProgressBar, public TransactionResult {
public:
    WindowTransaction(WindowView& view, int closePeriodMs);
    ~WindowTransaction() override;
    WindowTransaction(const WindowTransaction&) = delete;
    WindowTransaction& operator=(const WindowTransaction&) = delete;

    // Escape, or a press on the status line: the window closes, no step runs.
    void Cancel();
    // The window the transaction runs for has closed: as Cancel, and a transfer that had not ended
    // (or whose step had not run) says so on the notice channel.
    void OwnerClosed();

    State state() const { return state_; }
    const std::string& Status() const { return status_; }
    int BarMaximum() const { return barMaximum_; }
    int BarValue() const { return barValue_; }
    // The close timer the engine arms (TimerClose).
    platform::Timer& TimerClose() { return *timerClose_; }

    // StatusLabel, ProgressBar: the engine writes the window's controls.
    void SetText(const std::string& text) override;
    void SetMaximum(int maximum) override;
    void SetValue(int value) override;
    // TransactionResult: the engine tells how the transaction ended.
    void TransactionSucceeded() override;
    void TransactionFailed(const std::string& why) override;

protected:
    // Refused (kBusyText) while another transaction runs; else the transaction engine is replaced
    // by a fresh one and the window waits.
    [[nodiscard]] platform::Outcome BeginEngine();
    // Refused (kBusyText) while the object-message engine receives; else the window waits.
    [[nodiscard]] platform::Outcome BeginObject();
    // FIFOClass.StartRec on the engine with this window's controls and close timer.
    void StartRec(int recType, int a, int b);
    // PREPARE_CONTROLS and REQUEST_ROM_ONE of one stored object on the object-message engine.
    void RequestOne(int kind, int id);
    // The close timer fired: whether the step may run (the transaction succeeded). The engines are
    // let go either way.
    bool Completing();
    // The window closes.
    void Close();
    // The window closes once its transaction and step have ended; a problem (the transaction's
    // failure, the step's) goes to the notice channel. Answers the outcome.
    platform::Outcome End(platform::Outcome outcome);
    // The window follows a transfer that runs on no engine of its own (the send spool): a cancel
    // from now on runs Cancelled.
    void Follow() { state_ = State::Waiting; }
    // Run when the window is cancelled, before it closes (a step of its own that must always end).
    virtual void Cancelled() {}
    virtual void TimerFired() = 0;

private:
    void letGoOfEngines();

    WindowView& view_;
    std::unique_ptr<platform::Timer> timerClose_;
    State state_ = State::Idle;
    std::string status_ = "-";
    int barMaximum_ = 100;
    int barValue_ = 0;
};

}  // namespace TransactionWindows
