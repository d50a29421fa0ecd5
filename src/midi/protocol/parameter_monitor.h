#pragma once
// The developer's parameter-message monitor as the core sees it: a window that, while it is open,
// shows the kind and number of the last parameter message sent. The window attaches itself to the
// change hub while it is shown; with none attached, nothing is shown.

#include <string>

namespace Debug_Module {

class ParameterMonitorView {
public:
    virtual ~ParameterMonitorView() = default;
    // Sets the captions of the monitor's labels DatMT (message kind) and DatCI (parameter number).
    virtual void showParameterMessage(const std::string& DatMT, const std::string& DatCI) = 0;
};

// The monitor while it is open (the one attached to the change hub), else nullptr.
ParameterMonitorView* DEBUGNRPN();

}  // namespace Debug_Module
