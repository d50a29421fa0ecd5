#include "midi/protocol/parameter_monitor.h"

namespace Debug_Module {

namespace {
ParameterMonitorView* monitor = nullptr;
}

ParameterMonitorView* DEBUGNRPN() { return monitor; }

void setDEBUGNRPN(ParameterMonitorView* view) { monitor = view; }

}  // namespace Debug_Module
