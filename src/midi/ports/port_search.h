#pragma once
// Two settings of the MIDI ports beside the chosen ports: what the start-up search for the
// instrument's ports looks for, and whether the controller-keyboard port is switched on.
// portSearch() reaches them; resetTransport() brings them back to their start values.

#include <string>

namespace MIDI_Module {

struct PortSearch {
    // The search takes a port whose display name holds this text, letter case aside ("" finds
    // none). The preferences file keeps it.
    std::string USBIF_NAME = "velmarin zr5n";
    // The controller-keyboard port is switched on (the MIDI set-up window's switch).
    bool MC_Enabled = false;
};

PortSearch& portSearch();
void resetPortSearch();

}  // namespace MIDI_Module
