#pragma once
// What the two programs of the JACK main window test share: the editor's client name, the stored
// program the user chooses in the bank panel and the channel it is chosen on.
//
// The instrument program offers the instrument's ports; the editor program starts the real
// application (main window offscreen) with those ports saved as its chosen ones, waits until the
// main window shows the instrument as connected, clicks the program's row in the bank panel and
// checks the display, then ends the instrument with MIDI Stop. The instrument program checks that
// the program change and the request of the program's layer summary reached it.

#include <string>

#include "support/instrument_samples.h"
#include "support/simulated_instrument.h"

namespace main_window_jack {

inline constexpr const char* kEditorClient = "zr5-main-window-editor";

inline constexpr int kChosenId = 131;  // bank 1, number 3
inline constexpr int kChannel = 0;     // the current channel at start
inline const std::string kChosenName = "Jack Choir";

}  // namespace main_window_jack
