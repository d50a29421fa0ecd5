#pragma once
// Applying an organ-mode edit of a program in edit: the model first, then the instrument.

#include "model/core/value_write_keys.h"

class ZR5ProgClass;

namespace ZR5ProgEditing {

// Sends organ-mode parameter n = v, coded as the organ block holds it, through its address on the
// program's edit channel (a program bound to no channel sends nothing); while the Debug menu's
// switch DEBUGNRPN_WIN is on, a message that went out is shown in the parameter monitor.
void SendQH7(const ZR5ProgClass& program, int n, int v);

// Sets organ-mode parameter n to v in the program's organ block (every parameter that has a byte
// there) and, when send is true, sends it (SendQH7). It writes beside the parameter store, so it
// takes the key of the program in edit's writers.
void UpDateQH7(value_write_keys::ProgramInEdit key, ZR5ProgClass& program, int n, int v, bool send);

}  // namespace ZR5ProgEditing
