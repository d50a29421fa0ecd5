/*
 * Gives callers access to the transport's send-spool flag, its object engine and its parameter
 * monitor switch.
 */
#include "editing/transfer_state.h"

#include "midi/transport.h"

namespace TransferState {

bool SpoolSending() { return transport().SendSpoolON; }

IOClass& ObjectEngine() { return transport().I_O_I; }

void ToggleParameterMonitor() { transport().DEBUGNRPN_WIN = !transport().DEBUGNRPN_WIN; }

}  // namespace TransferState
