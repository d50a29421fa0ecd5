#pragma once
// SlidWin, the "Controls" window: it frames the program controls panel (CMN_Slid) with an OK
// button, redraws a controller parameter on the panel when the store announces a common value of the
// current channel (Subject::ProgramCommon), redraws them all when the current channel's program is
// shown again (a program or its common block received, Subject::ProgramShown) or another channel
// becomes current, and routes its keys with the current channel and layer.
// Open while it listens for ControllerSlidersOpen (Declaration_Module::Slid_Win).

#include <QWidget>

#include "editing/core/views/window_keys.h"
#include "editing/program/pages/controller_slider_view.h"
#include "model/core/change_hub.h"

class Button_Class;
class CMN_Sliders;

class ControllerSliderWindow final : public QWidget,
                                     public Win_Manage_Module::KeyWindow {
    Q_OBJECT

public:
    static constexpr int kWidth = 702;
    static constexpr int kHeight = 231;
    static constexpr int kControllerGroup = 114;

    explicit ControllerSliderWindow(QWidget* parent = nullptr);
    ~ControllerSliderWindow() override;

    CMN_Sliders* CMN_Slid() const { return slid_; }
    Button_Class* ExitC() const { return exit_; }

    // Redraws common parameter id on the panel when it belongs to the controller group; any other
    // parameter changes nothing.
    void Par_SetValueC(int id);
    // KeyWindow
    void Close() override { close(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ExitC_Click() { close(); }
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    // Draws every control anew with the values of the current channel.
    void showProgram();

    CMN_Sliders* slid_ = nullptr;
    Button_Class* exit_ = nullptr;
    bool open_ = false;
    Subscription commonEdits_;  // common edits of the current channel redraw their control
    Subscription programs_;     // the current channel's program shown again redraws every control
    Subscription channels_;     // so does another channel made current
    Subscription openMarker_;   // ControllerSlidersOpen, held while open
};

// The one instance: the existing window, or a new one, shown.
ControllerSliderWindow& SlidWin();
bool SlidWinExists();
// Destroys the instance (for a fresh start in tests).
void releaseSlidWin();
