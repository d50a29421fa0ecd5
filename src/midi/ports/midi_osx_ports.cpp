#include "midi/ports/midi_osx_ports.h"

#include <algorithm>
#include <utility>

#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/ports/midi_status.h"
#include "platform/dialogs.h"

namespace MIDI_OSX_Module {

platform::MidiClient* client = nullptr;
std::unique_ptr<platform::MidiOutputPort> outport;
std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;
std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
std::unique_ptr<platform::MidiVirtualSource> CSourceVI;
std::unique_ptr<MIDIInVirtual> outportVIR;
std::optional<platform::MidiEndpoint> currentDest;
std::optional<platform::MidiEndpoint> currentSource;
std::optional<platform::MidiEndpoint> currentSourceKBD;
std::vector<platform::MidiEndpoint> realDestinations;
std::vector<platform::MidiEndpoint> realSources;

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
    const platform::MidiEndpoint* source = listed(realSources, number);
    if (!source) {
        current.reset();
        if (number < 0) savedName.clear();
        return;
    }
    current = *source;
    if (port) port->connect(*source);
    savedName = MIDI_Module::MIDIPORT_IN_NAME[static_cast<std::size_t>(number) + 1];
}

void closePorts() {
    if (MIDIOSXPortIN) MIDIOSXPortIN->disconnect();
    if (MIDIOSXPortKbd) MIDIOSXPortKbd->disconnect();
    outport.reset();
    MIDIOSXPortIN.reset();
    MIDIOSXPortKbd.reset();
    CSourceVI.reset();
    outportVIR.reset();
    currentDest.reset();
    currentSource.reset();
    currentSourceKBD.reset();
}

}  // namespace

void Initialize_MIDI_OSX() {
    using namespace MIDI_Module;
    closePorts();
    const std::string settingsProblem = ReadWriteMIDI("R");
    if (!settingsProblem.empty()) platform::dialogs().message(settingsProblem);

    MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();
    client = &platform::midiClient();
    if (!client->available()) platform::dialogs().message("Couldn't create a MIDI Client...");
    outport = client->makeOutputPort("outport");
    MIDIOSXPortIN->open(*client);
    MIDIOSXPortKbd->open(*client);
    CreateVSource();
    CreateVDest();
    GetDeviceNamesOSX();

    MIDI_IN_NUMBER = lastMatch(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, MIDI_IN_STRING);
    MIDI_KBD_NUMBER = lastMatch(MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT, MIDI_KBD_STRING);
    MIDI_OUT_NUMBER = lastMatch(MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT, MIDI_OUT_STRING);
    if (MIDI_OUT_NUMBER >= 0) MIDI_OUT_OSX_ACTIVATE();
    if (MIDI_IN_NUMBER >= 0) MIDI_IN_OSX_ACTIVATE();
    if (MIDI_KBD_NUMBER >= 0) MIDI_KBD_OSX_ACTIVATE();
    startConnectionChecks();
}

std::string KillMIDI_OSX() {
    stopConnectionChecks();
    const std::string problem = MIDI_Module::ReadWriteMIDI("W");
    closePorts();
    client = nullptr;
    return problem;
}

std::string offlineStatus() {
    if (!client) return "MIDI is off line: MIDI has not been started";
    if (client->available()) return {};
    return "MIDI is off line: " + client->status();
}

void GetDeviceNamesOSX() {
    MSBSetupDestinations();
    MSBSetupSources();
}

void MSBSetupDestinations() {
    realDestinations.clear();
    MIDI_Module::MIDIPORT_OUT_COUNT = 0;
    if (!client) return;
    listEndpoints(client->destinations(), MIDI_Module::MIDIPORT_OUT_COUNT, MIDI_Module::MIDIPORT_OUT_NAME,
                  realDestinations);
}

void MSBSetupSources() {
    realSources.clear();
    MIDI_Module::MIDIPORT_IN_COUNT = 0;
    if (!client) return;
    listEndpoints(client->sources(), MIDI_Module::MIDIPORT_IN_COUNT, MIDI_Module::MIDIPORT_IN_NAME, realSources);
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
    const int number = MIDI_Module::MIDI_OUT_NUMBER;
    const platform::MidiEndpoint* destination = listed(realDestinations, number);
    if (!destination) {
        currentDest.reset();
        if (outport) outport->disconnect();
        if (number < 0) MIDI_Module::MIDI_OUT_STRING.clear();
        return;
    }
    currentDest = *destination;
    if (outport) outport->connect(*destination);
    MIDI_Module::MIDI_OUT_STRING = MIDI_Module::MIDIPORT_OUT_NAME[static_cast<std::size_t>(number) + 1];
}

void MIDI_IN_OSX_ACTIVATE() {
    activateInput(MIDIOSXPortIN.get(), MIDI_Module::MIDI_IN_NUMBER, currentSource, MIDI_Module::MIDI_IN_STRING);
}

void MIDI_KBD_OSX_ACTIVATE() {
    activateInput(MIDIOSXPortKbd.get(), MIDI_Module::MIDI_KBD_NUMBER, currentSourceKBD,
                  MIDI_Module::MIDI_KBD_STRING);
}

void MIDI_IN_OSX_DEACTIVATE() {
    if (MIDIOSXPortIN) MIDIOSXPortIN->disconnect();
}

void MIDI_KBD_OSX_DEACTIVATE() {
    if (MIDIOSXPortKbd) MIDIOSXPortKbd->disconnect();
}

void CreateVSource() {
    if (client) CSourceVI = client->makeVirtualSource(kVirtualOutputName);
}

void CreateVDest() {
    if (!client) return;
    outportVIR = std::make_unique<MIDIInVirtual>();
    outportVIR->open(*client, kVirtualInputName);
}

void reset() {
    stopConnectionChecks();
    closePorts();
    client = nullptr;
    realDestinations.clear();
    realSources.clear();
}

}  // namespace MIDI_OSX_Module
