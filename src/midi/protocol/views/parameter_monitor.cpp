/*
 * Carries parameter messages to the monitor windows through the change hub, so senders need not
 * know whether a window exists.
 */
#include "midi/protocol/views/parameter_monitor.h"

#include <string>

#include "model/core/change_hub.h"

Subscription Listen(ParameterMonitorView& monitor) {
    // Number 130 is shown as "NRPN " and "130"; the monitor must outlive this subscription.
    return changeHub().subscribe({Subject::ParameterMessageSent}, [&monitor](const Change& c) {
        monitor.showParameterMessage("NRPN ", std::to_string(c.parameter));
    });
}

namespace Debug_Module {

void ShowParameterMessage(int parameter) { changeHub().notify({Subject::ParameterMessageSent, kAny, kAny, parameter}); }

}  // namespace Debug_Module

namespace Declaration_Module {

int DebNRPN_win() { return changeHub().isSubscribed(Subject::ParameterMessageLog) ? 1 : 0; }

}  // namespace Declaration_Module
