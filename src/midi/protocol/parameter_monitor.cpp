/*
 * Looks up two debugging windows in the change hub, one as a pointer, the other as 1 or 0.
 */
#include "midi/protocol/parameter_monitor.h"

#include "model/change_hub.h"

namespace Debug_Module {

ParameterMonitorView* DEBUGNRPN() { return changeHub().view<ParameterMonitorView>(); }

}  // namespace Debug_Module

namespace Declaration_Module {

int DebNRPN_win() { return changeHub().isOpen<ParameterMessageLogView>() ? 1 : 0; }

}  // namespace Declaration_Module
