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
bool connectOutput(const platform::MidiEndpoint& destination) {
    return transport().outport && transport().outport->connect(destination);
}
bool connectInput(const platform::MidiEndpoint& source) {
    return transport().MIDIOSXPortIN && transport().MIDIOSXPortIN->connect(source);
}
bool connectKeyboard(const platform::MidiEndpoint& source) {
    return transport().MIDIOSXPortKbd && transport().MIDIOSXPortKbd->connect(source);
}

}  // namespace

Connections& connections() {
    static Connections table{
        Connection{"To the instrument", true, true, &transport().currentDest, &transport().MIDI_OUT_STRING,
                   &outputConnected, &disconnectOutput, &connectOutput, {}},
        Connection{"From the instrument", false, true, &transport().currentSource, &transport().MIDI_IN_STRING,
                   &inputConnected, &MIDI_IN_OSX_DEACTIVATE, &connectInput, {}},
        Connection{"Controller keyboard", false, false, &transport().currentSourceKBD, &transport().MIDI_KBD_STRING,
                   &keyboardConnected, &MIDI_KBD_OSX_DEACTIVATE, &connectKeyboard, {}},
    };
    return table;
}

}  // namespace MIDI_OSX_Module
