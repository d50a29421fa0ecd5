#pragma once
// The two master settings windows, twins over one drawn master panel each (their logic is
// MasterSettings::PageModel, master_settings_model.h):
// - MasterMid, "MIDI Settings" (638 x 259): CMN_MSTmidi, the master MIDI parameters;
// - MasterTab, "Master Settings" (558 x 318): CMN_MSTtab, the master table parameters, and TimerR.
// Each is a fixed-size window with close and minimise buttons, made hidden on first use and shown
// by its opener (master_settings_show.h). While it exists its view (editing/setup/master/master_views.h)
// is attached, so the master edit and receive paths redraw it; closing it, by its "Close" button,
// the title bar, Escape or the close shortcut, destroys it.
//
// Its status place (where the frame puts it, clear of the panel's fields) says when the master MIDI
// section an activation asks for stays unanswered, until it comes.
//
// Keys go to the shared window key handler with 0 and 0: Escape and the close shortcut close the
// window, Return, Enter and the arrows work the active control, other keys play notes.

#include <QWidget>

#include <optional>

#include "editing/setup/master/master_menu.h"
#include "editing/setup/master/master_views.h"
#include "editors/master/master_settings_model.h"
#include "model/core/change_hub.h"

class AnswerStatusLabel;
class Button_Class;

namespace MasterPanels {
class CMN_MSTmidiCon;
class CMN_MSTtabCon;
}  // namespace MasterPanels

class MasterPageWindow : public QWidget {
    Q_OBJECT

public:
    Button_Class* ExitC() const { return exitC_; }
    MasterSettings::PageModel& model() { return model_; }
    AnswerStatusLabel* AnswerStatus() const { return answerStatus_; }

protected:
    explicit MasterPageWindow(MasterSettings::Page page);

    // Puts the panel under the close button and the status place.
    void hostPanel(QWidget* panel);
    // The master MIDI section is shown: the activation's wait for it ends.
    void sectionShown();
    // The window is closing: its view leaves the change hub and its accessor makes a new window
    // from now on (this one is deleted once the event loop gets to it).
    virtual void detachView() = 0;

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MasterSettings::PageModel model_;
    Button_Class* exitC_ = nullptr;
    AnswerStatusLabel* answerStatus_ = nullptr;
};

// MIDI Settings also shows, in a message box with an OK button, the warning the master page handler
// gives before "Destination" and "Sysex ID" are first changed.
class MasterMidWindow final : public MasterPageWindow,
                              private New_MasterModule::MasterMidView,
                              private New_MasterModule::CommunicationWarningView {
    Q_OBJECT

public:
    MasterMidWindow();

    MasterPanels::CMN_MSTmidiCon* CMN_MSTmidi() const { return panel_; }
    void Par_SetValueM(int n) override;
    void DisplayMTR() override;

private:
    void ShowWarning(const char* text) override;
    void detachView() override;

    MasterPanels::CMN_MSTmidiCon* panel_ = nullptr;
    Subscription view_;
    std::optional<Subscription> warning_;
};

class MasterTabWindow final : public MasterPageWindow, private New_MasterModule::MasterTabView {
    Q_OBJECT

public:
    MasterTabWindow();

    MasterPanels::CMN_MSTtabCon* CMN_MSTtab() const { return panel_; }
    platform::Timer* TimerR() { return model().TimerR(); }
    void Par_SetValueMT(int n) override;
    void DisplayTAB() override;
    void ArmTimerR() override { model().ArmTimerR(); }

private:
    void detachView() override;

    MasterPanels::CMN_MSTtabCon* panel_ = nullptr;
    Subscription view_;
};

// The windows, made hidden on first use.
MasterMidWindow& MasterMid();
MasterTabWindow& MasterTab();
// MasterMid_Win / MasterTab_Win: whether the window exists.
bool MasterMid_Win();
bool MasterTab_Win();
// Destroys the windows where they exist (tests start afresh).
void releaseMasterSettingsWindows();
