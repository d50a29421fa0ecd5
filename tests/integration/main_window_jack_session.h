#pragma once
// What the two programs of the JACK main window test share: the editor's client name, the stored
// program the user chooses in the bank panel and the channel it is chosen on.
//
// The instrument program offers the instrument's ports; the editor program starts the real
// application (main window offscreen) with those ports saved as its chosen ones, waits until the
// main window shows the instrument as connected, clicks the program's row in the bank panel and
// checks the display, which shows the local copy of the program; EDIT then brings the instrument's
// program into the channel's program in edit, and the display shows that one. The editor ends the
// instrument with MIDI Stop; the instrument program checks that the program change and the request
// of the program's layer summary reached it.
//
// The instrument also stores programs under ids the editor's factory store holds with other names
// (an organ program at 3, a four-layer program at 4097 whose layers are named), for trying the
// windows by hand against it.

#include <string>
#include <vector>

#include "support/instrument_samples.h"
#include "support/simulated_instrument.h"

namespace main_window_jack {

inline constexpr const char* kEditorClient = "zr5-main-window-editor";

inline constexpr int kChosenId = 131;  // bank 1, number 3
inline constexpr int kChannel = 0;     // the current channel at start
inline const std::string kChosenName = "Jack Choir";            // the editor's local copy
inline const std::string kInstrumentName = "Instr Prog 131";     // the instrument's program 131

// The instrument's programs under ids of the editor's factory store.
inline constexpr int kOrganId = 3;
inline const std::string kOrganName = "Instr Organ 003";
inline constexpr int kStringsId = 4097;
inline const std::string kStringsName = "Instr Prog 4097";
inline const std::vector<std::string> kStringsLayers = {"Violins", "Violas", "Celli", "Basses"};

}  // namespace main_window_jack
