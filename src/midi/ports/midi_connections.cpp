#include "midi/ports/midi_connections.h"

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/transport.h"

namespace MIDI_OSX_Module {

namespace {

bool outputConnected() { return transport().outport && transport().outport->connected(); }
bool inputConnected() { return transport().MIDIOSXPortIN && transport().MIDIOSXPortIN->connected(); }
bool keyboardConnected() { return transport().MIDIOSXPortKbd && transport().MIDIOSXPortKbd->connected(); }
void disconnectOutput() {
    if (transport().outport) transport().outport->disconnect();
}

}  // namespace

Connections& connections() {
    static Connections table{
        Connection{"To the instrument", true, &transport().currentDest, &transport().MIDI_OUT_STRING, &outputConnected,
                   &disconnectOutput, {}},
        Connection{"From the instrument", false, &transport().currentSource, &transport().MIDI_IN_STRING, &inputConnected,
                   &MIDI_IN_OSX_DEACTIVATE, {}},
        Connection{"Controller keyboard", false, &transport().currentSourceKBD, &transport().MIDI_KBD_STRING, &keyboardConnected,
                   &MIDI_KBD_OSX_DEACTIVATE, {}},
    };
    return table;
}

}  // namespace MIDI_OSX_Module
