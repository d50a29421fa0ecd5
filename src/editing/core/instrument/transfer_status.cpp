/*
 * Gives the windows one place to ask about transfers: the calls read or flip flags on the shared
 * transport, or pass on to the request texts and window views, and no state is kept here.
 */
#include "editing/core/instrument/transfer_status.h"

#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/request_transaction.h"
#include "midi/protocol/exchange/store_answer.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/protocol/views/algorithm_views.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transport.h"

namespace TransferStatus {

bool SpoolSending() { return transport().SendSpoolON; }

const std::string& NoAnswerText() { return RequestTransaction::kNoAnswerText; }

bool SaysUnanswered(const std::string& status) { return RequestTransaction::SaysUnanswered(status); }

void ShowProgress(int code, int kind, int a, int b, int c) { TransferWindows::view().ShowRecR(code, kind, a, b, c); }

bool AlgorithmWindowOpen() { return AlgorithmViews::view().AlgWindowOpen(); }

// Flips the flag instead of setting it, so two calls leave the monitor as it was.
void ToggleParameterMonitor() { transport().DEBUGNRPN_WIN = !transport().DEBUGNRPN_WIN; }

}  // namespace TransferStatus
