#pragma once
// The wait window (M_REC_SM): a plain 397 x 30 box without title: a status line (292 x 13) that
// says what the window waits for, a progress bar (292 x 10) that follows the read, and the hidden default button "X"
// (at x 558, outside the window) that Return presses. Its logic is WaitTransaction::Window.
// ShowMe returns at once; ShowMeModal returns when the window has closed. Escape or Return cancel
// the wait. One window at a time; closing destroys it.

#include <string>

#include "editing/program/commands/wait_transaction.h"
#include "ui/transaction/transaction_window_base.h"

class QPushButton;

namespace WaitWindow {

class M_REC_SM : public TransactionWindowBase::Base {
public:
    static constexpr int kWidth = 397;
    static constexpr int kHeight = 30;

    M_REC_SM();
    ~M_REC_SM() override;

    WaitTransaction::Window& logic() { return logic_; }
    QPushButton* StartCom = nullptr;

    void CloseWindow() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    WaitTransaction::Window logic_;
};

// Starts the read for the step and shows the window (ShowMe: at once; ShowMeModal: until it has
// closed). A refused start (another transfer runs) is told on the notice channel.
M_REC_SM* ShowMe(const std::string& name, int code, int channel, int layer, int number, int spare1 = 0,
                 int spare2 = 0);
void ShowMeModal(const std::string& name, int code, int channel, int layer, int number, int spare1 = 0,
                 int spare2 = 0);
// The open window, or nullptr.
M_REC_SM* openWindow();

}  // namespace WaitWindow
