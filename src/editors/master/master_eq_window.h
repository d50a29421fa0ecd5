#pragma once
// MasterEQCOMP, "Master  EQ and Compressor" (901 x 447, not resizable): the master's EQ and
// compressor on three drawn panels, the EQ bar ("Order", "Bypass") across the top, the compressor
// below it and the EQ under that, and "Close" at the lower right. Its logic is MasterEqWindowModel
// (master_eq_window_model.h); this window builds the panels and forwards its events. While it is
// open it listens as a MasterEqCompView: the master page handler redraws an edited
// control through it, and a received master effects section redraws every control (UpdateMe).
//
// Every activation asks the instrument for the master effects section again and makes the next
// parameter change carry its full address. Keys go to the shared window key handler: Escape and the
// close shortcut close it, Return, Enter and the arrows work the active control, other keys play
// notes.

#include <QImage>
#include <QWidget>

#include <memory>

#include "editing/setup/master/master_views.h"
#include "editors/master/master_eq_window_model.h"
#include "model/core/change_hub.h"

class AnswerStatusLabel;
class Button_Class;

namespace MasterPanels {
class CMN_MSTeqCon;
class CMN_MSTcompCon;
class CMN_MSTeqBarCon;
}  // namespace MasterPanels

class MasterEqCompWindow final : public QWidget,
                                 public New_MasterModule::MasterEqCompView,
                                 private MasterEqWindowModel::Targets {
    Q_OBJECT

public:
    MasterEqCompWindow();
    ~MasterEqCompWindow() override;

    MasterPanels::CMN_MSTeqBarCon* CMN_MSTeqBar() const { return bar_; }
    Button_Class* ExitC() const { return exitC_; }
    MasterPanels::CMN_MSTeqCon* CMN_MSTeq() const { return eq_; }
    MasterPanels::CMN_MSTcompCon* CMN_MSTcomp() const { return comp_; }
    const QImage& buffer() const { return BUFF; }
    // Where the window says that the effects section it asked for stays unanswered.
    AnswerStatusLabel* AnswerStatus() const { return answerStatus_; }

    // MasterEqCompView.
    void PanelSetValueM(int n) override;
    void UpdateMe() override;
    // Draws control n into the window's own buffer from its value and repaints its rectangle, and
    // the EQ bar's over it (the bar shows 282 and 283 at the same places).
    void Par_SetValueM(int n);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setValue(MasterEqWindowModel::Panel panel, int n) override;
    void init_BUFF();

    QImage BUFF;
    int gWidth = 0;
    int gHeight = 0;
    MasterPanels::CMN_MSTeqBarCon* bar_ = nullptr;
    Button_Class* exitC_ = nullptr;
    MasterPanels::CMN_MSTeqCon* eq_ = nullptr;
    MasterPanels::CMN_MSTcompCon* comp_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
    Subscription attached_;
};

// The window, made hidden on first use.
MasterEqCompWindow& MasterEQCOMP();
// MasterEQCOMP_Win: whether the window is open (from its making to its close).
bool MasterEQCOMP_Win();
// Shows the window (made on first use) and brings it to the front.
void ShowMasterEqComp();
// Destroys the window where it exists (tests start afresh).
void releaseMasterEqComp();
