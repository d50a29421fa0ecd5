#pragma once
// The note strips the MIDI set-up's note timers light, by display mode: the program common page's
// layer summary strip and the setup editor's zone panel strip. Notes go to a strip while its window
// is open and shown, and nowhere otherwise; nothing opens a window.

namespace app {

// Attaches one instance of each strip's view to the change hub.
void attachNoteStrips();

}  // namespace app
