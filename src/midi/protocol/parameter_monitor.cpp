#include "midi/protocol/parameter_monitor.h"

namespace Debug_Module {

bool DEBUGNRPN_WIN = false;

namespace {
ParameterMonitorView* monitor = nullptr;
}

ParameterMonitorView* DEBUGNRPN() { return monitor; }

void setDEBUGNRPN(ParameterMonitorView* view) { monitor = view; }

}  // namespace Debug_Module
