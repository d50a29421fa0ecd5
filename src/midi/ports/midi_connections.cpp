/*
 * Gives three MIDI ports one common shape, so that callers can walk a table instead of naming each
 * port. Each row points at the chosen endpoint and the saved name in the port state, and at
 * functions that act on the port.
 */
#include "midi/ports/midi_connections.h"

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/port_state.h"

namespace MIDI_OSX_Module {

namespace {

// A port that does not exist yet counts as not connected and as having no lost link, and
// connecting it answers false.
bool outputConnected() { return portState().outport && portState().outport->connected(); }
bool inputConnected() { return portState().MIDIOSXPortIN && portState().MIDIOSXPortIN->connected(); }
bool keyboardConnected() { return portState().MIDIOSXPortKbd && portState().MIDIOSXPortKbd->connected(); }
bool outputLinkLost() { return portState().outport && portState().outport->linkLost(); }
bool inputLinkLost() { return portState().MIDIOSXPortIN && portState().MIDIOSXPortIN->linkLost(); }
bool keyboardLinkLost() { return portState().MIDIOSXPortKbd && portState().MIDIOSXPortKbd->linkLost(); }
void disconnectOutput() {
    if (portState().outport) portState().outport->disconnect();
}
bool connectOutput(const platform::MidiEndpoint& destination) {
    return portState().outport && portState().outport->connect(destination);
}
bool connectInput(const platform::MidiEndpoint& source) {
    return portState().MIDIOSXPortIN && portState().MIDIOSXPortIN->connect(source);
}
bool connectKeyboard(const platform::MidiEndpoint& source) {
    return portState().MIDIOSXPortKbd && portState().MIDIOSXPortKbd->connect(source);
}

}  // namespace

Connections& connections() {
    // Built once, on the first call. The rows keep the addresses of portState() fields, so those
    // fields must stay in place for as long as the table is used. The values follow the field
    // order of Connection, and the last {} starts goneId empty.
    static Connections table{
        Connection{"To the instrument", true, true, &portState().currentDest, &portState().MIDI_OUT_STRING,
                   &outputConnected, &disconnectOutput, &connectOutput, &outputLinkLost, {}},
        Connection{"From the instrument", false, true, &portState().currentSource, &portState().MIDI_IN_STRING,
                   &inputConnected, &MIDI_IN_OSX_DEACTIVATE, &connectInput, &inputLinkLost, {}},
        Connection{"Controller keyboard", false, false, &portState().currentSourceKBD, &portState().MIDI_KBD_STRING,
                   &keyboardConnected, &MIDI_KBD_OSX_DEACTIVATE, &connectKeyboard, &keyboardLinkLost, {}},
    };
    return table;
}

}  // namespace MIDI_OSX_Module
