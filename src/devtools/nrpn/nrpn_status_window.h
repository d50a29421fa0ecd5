#pragma once
// The parameter message status window DEBUGNRPN, "NRPN Mon": 17 labels that show the kind and the
// number of the last organ-mode parameter change sent while the Debug menu's status switch is on.
// It is the core's ParameterMonitorView while it exists. One instance at most; closing
// it discards it and its texts.
//
// Nothing opens it directly: the start-up attaches a stand-in monitor (installParameterMonitor)
// that makes and shows the window at the first write, so a write with the switch on opens the
// window again after the user closed it, as the switch asks.

#include <QWidget>

#include <map>
#include <string>

#include "devtools/nrpn/nrpn_status_model.h"
#include "editing/core/views/parameter_monitor_door.h"
#include "model/core/change_hub.h"
#include "model/views/parameter_message_views.h"

class QLabel;

namespace Devtools {

class ParameterStatusWindow : public QWidget, public ParameterMonitorView {
public:
    ParameterStatusWindow();

    void showParameterMessage(const std::string& DatMT, const std::string& DatCI) override;
    void ShowME(int index);
    void ResetMe();

    const NrpnStatus::Model& model() const { return model_; }
    QLabel* label(const std::string& name) const;

    // The window while it exists, else nullptr.
    static ParameterStatusWindow* existing();

private:
    void showTexts();

    NrpnStatus::Model model_;
    std::map<std::string, QLabel*> labels_;
};

// DEBUGNRPN.DEBUGNRPN: the window's single instance; when none exists it makes one with every label
// at its initial text and shows it.
ParameterStatusWindow& DEBUGNRPN();

// Attaches the stand-in monitor that makes the window at the first write (start-up).
void installParameterMonitor();
// Detaches the stand-in and closes the window (tests).
void resetParameterMonitor();

}  // namespace Devtools
