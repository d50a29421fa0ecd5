#pragma once
// The object-message engine as the range receive dialog drives it: the dialog hands its progress
// bar, status label and close timer to the engine, which writes the progress into them and runs the
// timer once when the transfer ends.

#include <string>

class ProgressBar;
class StatusLabel;
namespace platform {
class Timer;
}

namespace RangeReceiveEngine {

// Receives every object of `kind` with ids first..last, `length` bytes per read, into the controls.
void ReceiveRange(ProgressBar* bar, StatusLabel* label, platform::Timer* timer, int kind, int first, int last,
                  long length);
// Ends the receive transfer; the attached timer runs once when controls are attached.
void StopReceive();
// Whether the engine writes into controls at all, and whether any of these is one of them.
[[nodiscard]] bool ControlsOn();
[[nodiscard]] bool HoldsAny(const ProgressBar* bar, const StatusLabel* label, const platform::Timer* timer);
// The engine lets go of its controls: it writes into none from now on.
void LetGoOfControls();
// What the last receive took, in words (midi/protocol/exchange/notices/received_words.h).
[[nodiscard]] std::string ReceivedText();

}  // namespace RangeReceiveEngine
