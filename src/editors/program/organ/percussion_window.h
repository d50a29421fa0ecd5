#pragma once
// PercWin, the "Percussion and Key Click" window: the percussion and key click panel (QHC_Perc) on
// its own, with "Close" (ExitC) in its lower right corner. The organ-mode editor's page button
// "Perc / KeyC" opens it through ShowPercussionWindow. While it is open it is the window
// QH7L_Update redraws a percussion parameter on (New_ProgramModule::PercussionControls); it draws
// the whole panel again when the current channel's organ-mode program is shown again or another
// channel with an organ-mode program becomes current, and closes when the current channel comes to
// hold a program that is not an organ-mode program; the organ-mode editor closes it when it closes
// (ClosePercussionWindow).
// Edits made in it go out only while the current channel holds an organ-mode program.
//
// Keys go to the shared window key handler with the current channel and layer: Escape and the close
// shortcut close it, Return, Enter and the arrows work the active control, other keys play notes.

#include <QWidget>

#include <vector>

#include "editing/program/organ/organ_value_handlers.h"
#include "model/core/change_hub.h"

class Button_Class;

namespace OrganPanels {
class QHC_PercCon;
}

class PercWin final : public QWidget, public New_ProgramModule::PercussionControls {
    Q_OBJECT

public:
    static constexpr int kWidth = 710;
    static constexpr int kHeight = 351;

    PercWin();
    ~PercWin() override;

    OrganPanels::QHC_PercCon* QHC_Perc() const { return qhcPerc_; }
    Button_Class* ExitC() const { return exitC_; }

    // Redraws every percussion parameter's control (PercussionWindowModel::kDisplayOrder).
    void DisplayMe();
    // Draws organ parameter n into the panel when it belongs to the percussion group.
    void Par_SetValueK(int n) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Event_Activate();
    void ExitC_Click() { close(); }
    void listen();
    void stopListening();

    OrganPanels::QHC_PercCon* qhcPerc_ = nullptr;
    Button_Class* exitC_ = nullptr;
    std::vector<Subscription> listening_;
    bool viewsOpen_ = false;
};

// The open window, or a new one made and shown.
PercWin& PercWinWindow();
// PercWin_Win: whether the window is open.
bool PercWin_Win();
// What the organ-mode editor's "Perc / KeyC" does: the window drawn whole and brought to the front.
void ShowPercussionWindow();
// Closes the window where it is open (the organ-mode editor's close).
void ClosePercussionWindow();
// Destroys the window where it exists (tests start afresh).
void releasePercWin();
