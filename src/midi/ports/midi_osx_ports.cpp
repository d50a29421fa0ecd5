#include "midi/ports/midi_osx_ports.h"

#include <algorithm>
#include <utility>

#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/ports/midi_status.h"
#include "midi/transport.h"
#include "platform/problem.h"

namespace MIDI_OSX_Module {

namespace {

using MIDI_Module::PortNameTable;

// Lists endpoints into a name table (cell k+1 for endpoint k) and an endpoint list. Endpoints
// past the table's room are not listed.
void listEndpoints(std::vector<platform::MidiEndpoint> found, int& count, PortNameTable& names,
                   std::vector<platform::MidiEndpoint>& list) {
    list.clear();
    count = std::min(static_cast<int>(found.size()), MIDI_Module::kMaxListedPorts);
    for (int k = 0; k < count; ++k) {
        names[static_cast<std::size_t>(k) + 1] = displayName(found[static_cast<std::size_t>(k)]);
        list.push_back(std::move(found[static_cast<std::size_t>(k)]));
    }
}

// Endpoint `number` of a listing, when the number names one.
const platform::MidiEndpoint* listed(const std::vector<platform::MidiEndpoint>& list, int number) {
    if (number < 0 || number >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(number)];
}

// The position of the last listed name equal to saved, or -1.
int lastMatch(const PortNameTable& names, int count, const std::string& saved) {
    int found = -1;
    for (int k = 0; k < count; ++k)
        if (names[static_cast<std::size_t>(k) + 1] == saved) found = k;
    return found;
}

// Connects an input port to the source chosen by number, after leaving the one it had. A number
// that names no listed source (other than -1) chooses none and keeps the saved name.
void activateInput(ListeningPort* port, int number, std::optional<platform::MidiEndpoint>& current,
                   std::string& savedName) {
    if (port) port->disconnect();
    const platform::MidiEndpoint* source = listed(transport().realSources, number);
    if (!source) {
        current.reset();
        if (number < 0) savedName.clear();
        return;
    }
    current = *source;
    if (port) port->connect(*source);
    savedName = transport().MIDIPORT_IN_NAME[static_cast<std::size_t>(number) + 1];
}

void closePorts() {
    if (transport().MIDIOSXPortIN) transport().MIDIOSXPortIN->disconnect();
    if (transport().MIDIOSXPortKbd) transport().MIDIOSXPortKbd->disconnect();
    transport().outport.reset();
    transport().MIDIOSXPortIN.reset();
    transport().MIDIOSXPortKbd.reset();
    transport().CSourceVI.reset();
    transport().outportVIR.reset();
    transport().currentDest.reset();
    transport().currentSource.reset();
    transport().currentSourceKBD.reset();
}

}  // namespace

platform::Outcome Initialize_MIDI_OSX() {
    using namespace MIDI_Module;
    closePorts();
    platform::Outcome outcome;
    if (const std::string settingsProblem = ReadWriteMIDI("R"); !settingsProblem.empty()) {
        outcome += platform::Outcome::failed(settingsProblem);
    }

    transport().MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    transport().MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();
    transport().client = &platform::midiClient();
    if (!transport().client->available()) outcome += platform::Outcome::failed("Couldn't create a MIDI Client...");
    transport().outport = transport().client->makeOutputPort("outport");
    transport().MIDIOSXPortIN->open(*transport().client);
    transport().MIDIOSXPortKbd->open(*transport().client);
    CreateVSource();
    CreateVDest();
    GetDeviceNamesOSX();

    transport().MIDI_IN_NUMBER = lastMatch(transport().MIDIPORT_IN_NAME, transport().MIDIPORT_IN_COUNT, transport().MIDI_IN_STRING);
    transport().MIDI_KBD_NUMBER = lastMatch(transport().MIDIPORT_IN_NAME, transport().MIDIPORT_IN_COUNT, transport().MIDI_KBD_STRING);
    transport().MIDI_OUT_NUMBER = lastMatch(transport().MIDIPORT_OUT_NAME, transport().MIDIPORT_OUT_COUNT, transport().MIDI_OUT_STRING);
    if (transport().MIDI_OUT_NUMBER >= 0) MIDI_OUT_OSX_ACTIVATE();
    if (transport().MIDI_IN_NUMBER >= 0) MIDI_IN_OSX_ACTIVATE();
    if (transport().MIDI_KBD_NUMBER >= 0) MIDI_KBD_OSX_ACTIVATE();
    startConnectionChecks();
    return outcome;
}

std::string KillMIDI_OSX() {
    stopConnectionChecks();
    const std::string problem = MIDI_Module::ReadWriteMIDI("W");
    closePorts();
    transport().client = nullptr;
    return problem;
}

std::string offlineStatus() {
    if (!transport().client) return "MIDI is off line: MIDI has not been started";
    if (transport().client->available()) return {};
    return "MIDI is off line: " + transport().client->status();
}

void GetDeviceNamesOSX() {
    MSBSetupDestinations();
    MSBSetupSources();
}

void MSBSetupDestinations() {
    transport().realDestinations.clear();
    transport().MIDIPORT_OUT_COUNT = 0;
    if (!transport().client) return;
    listEndpoints(transport().client->destinations(), transport().MIDIPORT_OUT_COUNT, transport().MIDIPORT_OUT_NAME,
                  transport().realDestinations);
}

void MSBSetupSources() {
    transport().realSources.clear();
    transport().MIDIPORT_IN_COUNT = 0;
    if (!transport().client) return;
    listEndpoints(transport().client->sources(), transport().MIDIPORT_IN_COUNT, transport().MIDIPORT_IN_NAME, transport().realSources);
}

std::string displayName(const platform::MidiEndpoint& endpoint) {
    std::string name = endpoint.model + ":" + endpoint.name;
    if (const std::string devices = MSBGetDeviceNames(endpoint); !devices.empty()) name += ":" + devices;
    return name;
}

std::string MSBGetDeviceNames(const platform::MidiEndpoint& endpoint) {
    std::string names;
    for (const std::string& device : endpoint.connected) {
        if (device.empty()) continue;
        if (!names.empty()) names += ", ";
        names += device;
    }
    return names;
}

void MIDI_OUT_OSX_ACTIVATE() {
    const int number = transport().MIDI_OUT_NUMBER;
    const platform::MidiEndpoint* destination = listed(transport().realDestinations, number);
    if (!destination) {
        transport().currentDest.reset();
        if (transport().outport) transport().outport->disconnect();
        if (number < 0) transport().MIDI_OUT_STRING.clear();
        return;
    }
    transport().currentDest = *destination;
    if (transport().outport) transport().outport->connect(*destination);
    transport().MIDI_OUT_STRING = transport().MIDIPORT_OUT_NAME[static_cast<std::size_t>(number) + 1];
}

void MIDI_IN_OSX_ACTIVATE() {
    activateInput(transport().MIDIOSXPortIN.get(), transport().MIDI_IN_NUMBER, transport().currentSource, transport().MIDI_IN_STRING);
}

void MIDI_KBD_OSX_ACTIVATE() {
    activateInput(transport().MIDIOSXPortKbd.get(), transport().MIDI_KBD_NUMBER, transport().currentSourceKBD,
                  transport().MIDI_KBD_STRING);
}

void MIDI_IN_OSX_DEACTIVATE() {
    if (transport().MIDIOSXPortIN) transport().MIDIOSXPortIN->disconnect();
}

void MIDI_KBD_OSX_DEACTIVATE() {
    if (transport().MIDIOSXPortKbd) transport().MIDIOSXPortKbd->disconnect();
}

void CreateVSource() {
    if (transport().client) transport().CSourceVI = transport().client->makeVirtualSource(kVirtualOutputName);
}

void CreateVDest() {
    if (!transport().client) return;
    transport().outportVIR = std::make_unique<MIDIInVirtual>();
    transport().outportVIR->open(*transport().client, kVirtualInputName);
}

void reset() {
    stopConnectionChecks();
    closePorts();
    transport().client = nullptr;
    transport().realDestinations.clear();
    transport().realSources.clear();
}

}  // namespace MIDI_OSX_Module
