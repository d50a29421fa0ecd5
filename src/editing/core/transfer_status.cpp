#include "editing/core/transfer_status.h"

#include "midi/transport.h"

namespace TransferStatus {

bool SpoolSending() { return transport().SendSpoolON; }

IOClass& ObjectEngine() { return transport().I_O_I; }

void ToggleParameterMonitor() { transport().DEBUGNRPN_WIN = !transport().DEBUGNRPN_WIN; }

}  // namespace TransferStatus
