#pragma once
// The note strip of the program common page's layer summary, as the MIDI set-up's note timers
// reach it: the notes go to the page's strip while the page is open, and nowhere otherwise.

namespace app {

// Attaches the one instance to the change hub.
void attachLayerSummaryNotes();

}  // namespace app
