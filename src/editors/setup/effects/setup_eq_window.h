#pragma once
// SetupEQCOMP, "Setup EQ and Compressor" (901 x 447, not resizable): the setup in edit's EQ and
// compressor on three drawn panels, the EQ bar (Mode, Order, Bypass) across the top, the
// compressor below it and the EQ under that, and "OK" at the lower right. Its logic is
// SetupEqWindowModel (setup_eq_window_model.h); this window builds the panels, forwards its events
// and, while it is shown, redraws what the setup in edit announces: a received or echoed effect
// block whole (UpdateSTPEQ), an edit the control that shows it (with the Mode rule for "Mode").
//
// Every activation asks for the effect block (not while the window's own send of it waits); closing
// sends a waiting send at once. The EQ's send does not need the window: it runs whether the window
// exists or not, so nothing makes the window behind the user's back. The "Functions" button of the
// EQ menu is made hidden, as the layout has it.
//
// Keys go to the shared window key handler with channel and zone 0: Escape and the close shortcut
// close it, Return, Enter and the arrows work the active control, other keys play notes.

#include <QImage>
#include <QWidget>

#include <vector>

#include "editors/setup/effects/setup_eq_window_model.h"
#include "model/core/change_hub.h"

class AnswerStatusLabel;
class Button_Class;

namespace SetupEffectPanels {
class CMN_STPeqCon;
class CMN_STPcompCon;
class CMN_STPeqBarCon;
}  // namespace SetupEffectPanels

class SetupEqCompWindow final : public QWidget, private SetupEqWindowModel::Targets {
    Q_OBJECT

public:
    SetupEqCompWindow();
    ~SetupEqCompWindow() override;
    using QWidget::setVisible;  // the model's setVisible(n, visible) below is another function

    SetupEffectPanels::CMN_STPeqCon* CMN_STPeq() const { return eq_; }
    SetupEffectPanels::CMN_STPcompCon* CMN_STPcomp() const { return comp_; }
    SetupEffectPanels::CMN_STPeqBarCon* CMN_STPeqBar() const { return bar_; }
    Button_Class* ExitC() const { return exitC_; }
    Button_Class* Butt() const { return butt_; }
    // Where the window says that the effect section it asked for stays unanswered.
    AnswerStatusLabel* AnswerStatus() const { return answerStatus_; }

    // The full refresh from the setup values.
    void UpdateSTPEQ();
    // Draws control n into the window's own background and invalidates its rectangle.
    void Par_SetValueS(int n);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setValue(SetupEqWindowModel::Panel panel, int n) override;
    void setVisible(int n, bool visible) override;
    void placePanels(int left) override;
    void listen();
    void Butt_Click();

    QImage BUFF;
    SetupEffectPanels::CMN_STPeqCon* eq_ = nullptr;
    SetupEffectPanels::CMN_STPcompCon* comp_ = nullptr;
    SetupEffectPanels::CMN_STPeqBarCon* bar_ = nullptr;
    Button_Class* exitC_ = nullptr;
    Button_Class* butt_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
    std::vector<Subscription> listening_;
};

// The window, made hidden on first use.
SetupEqCompWindow& SetupEQCOMP();
// SetupEQCOMP_Win: whether the window is shown.
bool SetupEQCOMP_Win();
// Destroys the window where it exists (tests start afresh).
void releaseSetupEqComp();
