#include "midi/ports/midi_input_ports.h"

#include <utility>

#include "midi/ports/inbound_entry.h"
#include "midi/ports/port_state.h"

namespace MIDI_OSX_Module {

namespace {

using MIDI_Module::ThruRoute;
using MIDI_Module::ThruTable;

// Rows in ThruKind order: Sysex, System, Note, Control, Program, Blocked.
// The keyboard passes every short message with the copy flag, and SysEx when MC_SysexOn is on.
const ThruTable& keyboardRoutes() {
    static const ThruTable routes{
        ThruRoute{true, &portState().MC_SysexOn, true},
        ThruRoute{true, nullptr, true},
        ThruRoute{true, nullptr, true},
        ThruRoute{true, nullptr, true},
        ThruRoute{true, nullptr, true},
        ThruRoute{},
    };
    return routes;
}

// The virtual input passes each kind only while its switch is on, and copies only controllers.
const ThruTable& virtualRoutes() {
    static const ThruTable routes{
        ThruRoute{true, &portState().VF_SysexOn, false},
        ThruRoute{true, &portState().VF_ClockOn, false},
        ThruRoute{true, &portState().VF_NoteOn, false},
        ThruRoute{true, &portState().VF_CCOn, true},
        ThruRoute{true, &portState().VF_PRGOn, false},
        ThruRoute{},
    };
    return routes;
}

}  // namespace

void ListeningPort::openPort(platform::MidiClient& client, platform::MidiHandler handler) {
    port_ = client.makeInputPort("inport", std::move(handler));
}

void MIDIInPortInClass::open(platform::MidiClient& client) {
    openPort(client, [this](const platform::ByteBuffer& packet) { Event_Read(packet); });
}

void MIDIInPortInClass::Event_Read(const platform::ByteBuffer& packet) {
    ZR5_MIDI_Module::SysexFilter(packet);
}

MIDIInPortKbdClass::MIDIInPortKbdClass() : ThruInput(keyboardRoutes()) {}

void MIDIInPortKbdClass::open(platform::MidiClient& client) {
    openPort(client, [this](const platform::ByteBuffer& packet) { Event_Read(packet); });
}

MIDIInVirtual::MIDIInVirtual() : ThruInput(virtualRoutes()) {}

void MIDIInVirtual::open(platform::MidiClient& client, const std::string& name) {
    destination_ = client.makeVirtualDestination(name, [this](const platform::ByteBuffer& packet) { Event_Read(packet); });
}

}  // namespace MIDI_OSX_Module
