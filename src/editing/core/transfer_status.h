#pragma once
// The transfers with the instrument as the windows show them: the send spool and its progress
// window, the object-message engine a range dialog hands its controls to, the request
// transactions with their status labels, progress bars and results, the wait for a store's
// answer, the windows the transfers reach (TransferWindows, the received algorithm's views, the
// receive view) and the developer's parameter-message monitor switch. Windows reach the
// transfers only through this header.

#include "midi/protocol/algorithm_views.h"
#include "midi/protocol/object_messages.h"
#include "midi/protocol/receive_declarations.h"
#include "midi/protocol/request_transaction.h"
#include "midi/transfer/send_spool.h"
#include "midi/protocol/store_answer.h"
#include "midi/protocol/transfer_windows.h"
#include "platform/problem.h"

class ObjectReceiveView;
class SpoolClass;

namespace TransferStatus {

// True from the start of a send spool until it ends.
[[nodiscard]] bool SpoolSending();
// A fresh, empty send spool replaces the current one; refused while one is being sent.
platform::Outcome NewSpool();
// The send spool the windows fill and start.
SpoolClass& CurrentSpool();
// What a status line says when a request went unanswered.
[[nodiscard]] const std::string& NoAnswerText();
// Opens the progress window of a transfer for the operation of `code` with its kind and values.
void ShowProgress(int code, int kind, int a, int b, int c);
// Whether the algorithm window is open.
[[nodiscard]] bool AlgorithmWindowOpen();
// The main window's grids of stored objects, repainted after a receive.
ObjectReceiveView& ReceiveGridView();
// The object-message engine that receive transfers run on.
IOClass& ObjectEngine();
// Switches the listing of every parameter-change message sent in the developer's message window
// on or off.
void ToggleParameterMonitor();

}  // namespace TransferStatus
