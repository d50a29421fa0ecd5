#pragma once
// The developer's two parameter-message windows as the core sees them.
//
// The status window ("NRPN Mon") shows the kind and number of the last organ-mode parameter change
// sent, while the Debug menu's switch DEBUGNRPN_WIN is on. The change is announced
// (Subject::ParameterMessageSent, parameter = the number); the start-up's stand-in listens for the
// run and makes the window at the first write, so that a write with the switch on always finds the
// window, also after the user has closed it.
//
// The log window ("NRPNs") listens to Subject::ParameterMessageLog while it is open; DebNRPN_win()
// is 1 exactly then. Nothing in the editor hands it a message.

#include <string>

#include "model/views/parameter_message_views.h"

namespace Debug_Module {

using ParameterMonitorView = ::ParameterMonitorView;

// Announces the organ-mode parameter change of number `parameter` sent.
void ShowParameterMessage(int parameter);

}  // namespace Debug_Module

namespace Declaration_Module {

// 1 while the parameter-message log window is open, else 0.
int DebNRPN_win();

}  // namespace Declaration_Module
