#include "midi/ports/midi_connections.h"

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_port_selection.h"

namespace MIDI_OSX_Module {

namespace {

bool outputConnected() { return outport && outport->connected(); }
bool inputConnected() { return MIDIOSXPortIN && MIDIOSXPortIN->connected(); }
bool keyboardConnected() { return MIDIOSXPortKbd && MIDIOSXPortKbd->connected(); }
void disconnectOutput() {
    if (outport) outport->disconnect();
}

}  // namespace

Connections& connections() {
    static Connections table{
        Connection{"To the instrument", true, &currentDest, &MIDI_Module::MIDI_OUT_STRING, &outputConnected,
                   &disconnectOutput, {}},
        Connection{"From the instrument", false, &currentSource, &MIDI_Module::MIDI_IN_STRING, &inputConnected,
                   &MIDI_IN_OSX_DEACTIVATE, {}},
        Connection{"Controller keyboard", false, &currentSourceKBD, &MIDI_Module::MIDI_KBD_STRING, &keyboardConnected,
                   &MIDI_KBD_OSX_DEACTIVATE, {}},
    };
    return table;
}

}  // namespace MIDI_OSX_Module
