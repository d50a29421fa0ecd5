/*
 * Holds the port choices and listed names as globals and puts them back to their start values.
 */
#include "midi/ports/midi_port_selection.h"

namespace MIDI_Module {

int MIDIPORT_OUT_COUNT = 0;
int MIDIPORT_IN_COUNT = 0;
PortNameTable MIDIPORT_OUT_NAME;
PortNameTable MIDIPORT_IN_NAME;
int MIDI_OUT_NUMBER = 0;
int MIDI_IN_NUMBER = 0;
int MIDI_KBD_NUMBER = 0;
std::string MIDI_OUT_STRING;
std::string MIDI_IN_STRING;
std::string MIDI_KBD_STRING;

void resetPortSelection() {
    MIDIPORT_OUT_COUNT = 0;
    MIDIPORT_IN_COUNT = 0;
    // Empties every cell, including those above the count.
    MIDIPORT_OUT_NAME.fill({});
    MIDIPORT_IN_NAME.fill({});
    // Zero is the first endpoint, not "none".
    MIDI_OUT_NUMBER = 0;
    MIDI_IN_NUMBER = 0;
    MIDI_KBD_NUMBER = 0;
    MIDI_OUT_STRING.clear();
    MIDI_IN_STRING.clear();
    MIDI_KBD_STRING.clear();
}

}  // namespace MIDI_Module
