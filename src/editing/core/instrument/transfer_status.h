#pragma once
// The transfers with the instrument as the windows see them: whether the send spool is being sent,
// the text of an unanswered request, the progress window of a transfer, whether the algorithm
// window is open, the grids repainted after a receive, and the developer's parameter-message
// monitor switch. The spool itself is driven through spool_control.h, a range receive through
// range_receive_engine.h.

#include <string>

#include "platform/dialogs/problem.h"


namespace TransferStatus {

// True from the start of a send spool until it ends.
[[nodiscard]] bool SpoolSending();
// What a status line says when a request went unanswered.
[[nodiscard]] const std::string& NoAnswerText();
// Whether a status line says that a request went unanswered: no answer, answers only for another
// object, or the instrument's port gone.
[[nodiscard]] bool SaysUnanswered(const std::string& status);
// Opens the progress window of a transfer for the operation of `code` with its kind and values.
void ShowProgress(int code, int kind, int a, int b, int c);
// Whether the algorithm window is open.
[[nodiscard]] bool AlgorithmWindowOpen();
// Switches the listing of every parameter-change message sent in the developer's message window
// on or off.
void ToggleParameterMonitor();

}  // namespace TransferStatus
