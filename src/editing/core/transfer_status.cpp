/*
 * Answers the windows' questions about transfers from the transport's flags and the transfer
 * views, which are looked up on each call and not kept.
 */
#include "editing/core/transfer_status.h"

#include "midi/protocol/algorithm_views.h"
#include "midi/protocol/object_messages.h"
#include "midi/protocol/receive_declarations.h"
#include "midi/protocol/request_transaction.h"
#include "midi/protocol/store_answer.h"
#include "midi/protocol/transfer_windows.h"
#include "midi/transfer/send_spool.h"
#include "midi/transport.h"

namespace TransferStatus {

bool SpoolSending() { return transport().SendSpoolON; }

const std::string& NoAnswerText() { return RequestTransaction::kNoAnswerText; }

void ShowProgress(int code, int kind, int a, int b, int c) { TransferWindows::view().ShowRecR(code, kind, a, b, c); }

bool AlgorithmWindowOpen() { return AlgorithmViews::view().AlgWindowOpen(); }

// Flips the flag rather than setting it, so a second call restores the earlier state.
void ToggleParameterMonitor() { transport().DEBUGNRPN_WIN = !transport().DEBUGNRPN_WIN; }

}  // namespace TransferStatus
