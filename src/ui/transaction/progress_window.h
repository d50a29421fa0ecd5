#pragma once
// The progress window of transactions (M_BAR_PN): a modal box 300 wide without title or frame
// buttons: a status line (292 x 20), a progress bar (292 x 10) under it (in 300 x 36), and under
// them the note kBlocksNote, by which the box grows. Its logic is ProgressTransaction::Window.
// Receive mode (ShowRecR) hides the bar and runs modally until the completion step has run, or the
// user pressed Escape or the status line; spool mode shows the send spool's progress with the bar.
// One window at a time; closing destroys it.

#include "editing/core/instrument/transfer_status.h"
#include "editing/program/commands/progress_transaction.h"
#include "editing/program/commands/stored_object_commands.h"
#include "model/views/spool_progress.h"
#include "model/views/transfer_window_views.h"
#include "model/views/transfer_views.h"
#include "ui/transaction/transaction_window_base.h"

namespace ProgressWindow {

class M_BAR_PN : public TransactionWindowBase::Base, public SpoolProgress {
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 36;
    // While the window is open every other window of the program waits, and their close boxes do
    // nothing (the system drops a close request to a window a modal one blocks): the note says so,
    // and how to end the wait.
    static constexpr const char* kBlocksNote = "Other windows wait until this ends; Escape stops it.";

    M_BAR_PN();
    ~M_BAR_PN() override;

    ProgressTransaction::Window& logic() { return logic_; }

    // WindowView
    void CloseWindow() override;
    // SpoolProgress (spool mode)
    void SetStatus(const std::string& text) override { SetStatusText(text); }
    void SetValue(int value) override { SetBarValue(value); }
    void Close() override { CloseWindow(); }
    // Spool mode: the window takes the spool's progress until it closes.
    void TakeSpoolProgress();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void Stat_MouseDown();

    ProgressTransaction::Window logic_;
    bool spoolAttached_ = false;
};

// Starts the operation in a new window and shows it modally; a refused start (another transfer
// runs) is told on the notice channel and shows nothing.
void ShowRecR(int code, int recType, int chanX, int layerX, int prNo);
// The same without the modal loop (tests): the window, or nullptr when refused.
M_BAR_PN* Begin(int code, int recType, int chanX, int layerX, int prNo);
// Spool mode: the window opens, application-modal, for a spool of `maximum` messages.
M_BAR_PN* OpenSpool(int maximum);
// The open window, or nullptr.
M_BAR_PN* openWindow();

// What the core reaches: the progress window of the transactions and of the copies.
class ProgressWindowHost : public TransferWindowViews {
public:
    bool ShowRecR(int code, int kind, int a, int b, int c) override;
};

// The host, which the composition root attaches for the run.
ProgressWindowHost& host();

}  // namespace ProgressWindow
