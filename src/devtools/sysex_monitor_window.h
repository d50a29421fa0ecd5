#pragma once
// The SysEx monitor window "Debug": the screen of a SysexMonitor. While it is open its model is
// attached as the monitor's view (Debug_Module::Debug_Win) and hears the SysEx traffic; the lists
// are drawn again on the event loop after the model changes, at most once per turn of the loop.
// Closing the window discards it and its state.

#include <QWidget>

#include <string>

#include "devtools/sysex/sysex_monitor.h"

class QTableWidget;
class QScrollBar;
class QSlider;
class QLineEdit;
class QLabel;

namespace Devtools {

class SysexMonitorWindow : public QWidget {
public:
    SysexMonitorWindow();
    ~SysexMonitorWindow() override;

    SysexMonitor& model() { return model_; }

    // Fits both lists to the window's height: h - 34 - 20, their widths and places unchanged.
    void ResizeMe();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void attach();
    void detach();
    void scheduleRedraw();
    void redraw();
    void redrawSysexList();
    void redrawNrpnList();
    void redrawByteEditor();

    SysexMonitor model_;
    bool attached_ = false;
    Debug_Module::DebugWinListening listening_;  // while open
    bool redrawPending_ = false;
    QTableWidget* ListSysex_ = nullptr;
    QTableWidget* ListNRPN_ = nullptr;
    QScrollBar* SB_ = nullptr;
    QSlider* SliderV_ = nullptr;
    QLineEdit* EditV_ = nullptr;
    QLabel* StatV_ = nullptr;
    std::string shownEditText_;  // the value text last put into EditV, which the user may retype
};

}  // namespace Devtools
