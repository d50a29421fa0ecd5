#pragma once
// The developer's parameter-message status window as the core sees it: it shows the kind and number
// of the last parameter change sent. (The log window is no view of the core: it only listens while
// it is open, midi/protocol/views/parameter_monitor.h.)

#include <string>

#include "model/core/change_hub.h"

class ParameterMonitorView {
public:
    virtual ~ParameterMonitorView() = default;
    // Sets the captions of the monitor's labels DatMT (message kind) and DatCI (parameter number).
    virtual void showParameterMessage(const std::string& DatMT, const std::string& DatCI) = 0;
};
// The monitor hears each organ-mode parameter change sent as "NRPN " and its number.
[[nodiscard]] Subscription Listen(ParameterMonitorView& monitor);
