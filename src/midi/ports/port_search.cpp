/*
 * Holds the one PortSearch; a reset assigns in place, so references stay valid.
 */
#include "midi/ports/port_search.h"

namespace MIDI_Module {

namespace {
PortSearch state;
}

PortSearch& portSearch() { return state; }

void resetPortSearch() { state = PortSearch{}; }

}  // namespace MIDI_Module
