#pragma once
// Applying an organ-mode edit of a program in edit: the model first, then the instrument.

class ZR5ProgClass;

namespace ZR5ProgEditing {

// Sends organ-mode parameter n = v, coded as the organ block holds it, through its address on the
// program's edit channel (a program bound to no channel sends nothing); while the Debug menu's
// switch DEBUGNRPN_WIN is on, a message that went out is shown in the parameter monitor.
void SendQH7(const ZR5ProgClass& program, int n, int v);

}  // namespace ZR5ProgEditing
