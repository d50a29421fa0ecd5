/*
 * Opens one set of MIDI ports on the platform client and ties the saved choices to the endpoints
 * listed right now. Everything works on the shared portState(): a listing fills the name tables
 * and endpoint lists, a chosen number indexes both, and activating it connects the port and saves
 * the display name. Numbers hold only for the listing they came from, so opening looks the saved
 * names up afresh. The client must be set before ports are made, and the lists filled before an
 * activation.
 */
#include "midi/ports/midi_osx_ports.h"

#include <algorithm>
#include <utility>

#include "midi/ports/midi_connections.h"
#include "midi/ports/midi_port_selection.h"
#include "midi/ports/midi_settings_file.h"
#include "midi/ports/midi_status.h"
#include "midi/ports/port_state.h"
#include "platform/dialogs/problem.h"

namespace MIDI_OSX_Module {

namespace {

using MIDI_Module::PortNameTable;

// Lists endpoints into a name table (cell k+1 for endpoint k) and an endpoint list. Endpoints
// past the table's room are not listed.
void listEndpoints(std::vector<platform::MidiEndpoint> found, int& count, PortNameTable& names,
                   std::vector<platform::MidiEndpoint>& list) {
    list.clear();
    // Keeps the last write inside the table: with 70 endpoints found the count is 64, and k = 63
    // fills cell 64, the last one.
    count = std::min(static_cast<int>(found.size()), MIDI_Module::kMaxListedPorts);
    for (int k = 0; k < count; ++k) {
        // The name has to be built before the next line moves the endpoint away.
        names[static_cast<std::size_t>(k) + 1] = displayName(found[static_cast<std::size_t>(k)]);
        list.push_back(std::move(found[static_cast<std::size_t>(k)]));
    }
}

// Endpoint `number` of a listing, when the number names one.
const platform::MidiEndpoint* listed(const std::vector<platform::MidiEndpoint>& list, int number) {
    // A number may outlast the listing it was chosen from, so both ends are checked. The pointer
    // returned points into the list and is good only until the next listing.
    if (number < 0 || number >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(number)];
}

// The position of the last listed name equal to saved, or -1.
int lastMatch(const PortNameTable& names, int count, const std::string& saved) {
    // Runs to the end, so among equal names the last wins: A, B, A with A saved gives 2. An empty
    // saved name matches nothing, since a display name holds at least a colon.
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
    const platform::MidiEndpoint* source = listed(portState().realSources, number);
    if (!source) {
        current.reset();
        // With three sources listed, number 5 empties current but keeps the name, and the
        // connection checks then wait for a port of that name.
        if (number < 0) savedName.clear();
        return;
    }
    // A copy, because the next listing clears realSources. It is set before connecting, so the
    // status can name an endpoint that could not be opened.
    current = *source;
    if (port) port->connect(*source);
    savedName = portState().MIDIPORT_IN_NAME[static_cast<std::size_t>(number) + 1];
}

// Lets go of the ports and current endpoints but keeps the client, numbers and saved names, which
// reopenLostService needs to open them again. The null checks allow a call when nothing is open.
void closePorts() {
    if (portState().MIDIOSXPortIN) portState().MIDIOSXPortIN->disconnect();
    if (portState().MIDIOSXPortKbd) portState().MIDIOSXPortKbd->disconnect();
    portState().outport.reset();
    portState().MIDIOSXPortIN.reset();
    portState().MIDIOSXPortKbd.reset();
    portState().CSourceVI.reset();
    portState().outportVIR.reset();
    portState().currentDest.reset();
    portState().currentSource.reset();
    portState().currentSourceKBD.reset();
}

// Makes the program's ports and virtual endpoints on the client, lists the endpoints and connects
// the saved ports found by name; a saved port not listed is left for the connection checks.
void openSavedPorts() {
    // The client is used without a check here, so callers set it first.
    PortState& state = portState();
    state.MIDIOSXPortIN = std::make_unique<MIDIInPortInClass>();
    state.MIDIOSXPortKbd = std::make_unique<MIDIInPortKbdClass>();
    state.outport = state.client->makeOutputPort("outport");
    state.MIDIOSXPortIN->open(*state.client);
    state.MIDIOSXPortKbd->open(*state.client);
    CreateVSource();
    CreateVDest();
    MSBSetupDestinations();
    MSBSetupSources();

    // Replaces the numbers read from the settings file: a saved 3 whose name is now listed first
    // becomes 0, and a name not listed gives -1.
    state.MIDI_IN_NUMBER = lastMatch(state.MIDIPORT_IN_NAME, state.MIDIPORT_IN_COUNT, state.MIDI_IN_STRING);
    state.MIDI_KBD_NUMBER = lastMatch(state.MIDIPORT_IN_NAME, state.MIDIPORT_IN_COUNT, state.MIDI_KBD_STRING);
    state.MIDI_OUT_NUMBER = lastMatch(state.MIDIPORT_OUT_NAME, state.MIDIPORT_OUT_COUNT, state.MIDI_OUT_STRING);
    // Activating -1 would clear the saved name, and the connection checks could no longer find the
    // port when it appears.
    if (state.MIDI_OUT_NUMBER >= 0) MIDI_OUT_OSX_ACTIVATE();
    if (state.MIDI_IN_NUMBER >= 0) MIDI_IN_OSX_ACTIVATE();
    if (state.MIDI_KBD_NUMBER >= 0) MIDI_KBD_OSX_ACTIVATE();
}

}  // namespace

platform::Outcome Initialize_MIDI_OSX() {
    using namespace MIDI_Module;
    closePorts();
    platform::Outcome outcome;
    // Comes before openSavedPorts, which looks up the names read here.
    if (const std::string settingsProblem = ReadWriteMIDI("R"); !settingsProblem.empty()) {
        outcome += platform::Outcome::failed(settingsProblem);
    }

    portState().client = &platform::midiClient();
    if (!portState().client->available()) outcome += platform::Outcome::failed("Couldn't create a MIDI Client...");
    openSavedPorts();
    // Started last, so the first status it records already describes the opened ports.
    startConnectionChecks();
    return outcome;
}

bool reopenLostService() {
    PortState& state = portState();
    // Reopening is tried only on a client that is set and not available; a working one is left
    // alone.
    if (!state.client || state.client->available() || !state.client->reopen()) return false;
    closePorts();  // the ports of the lost service hold the names the new ones take
    // An id left from the old service could make a newly chosen endpoint count as gone.
    for (Connection& connection : connections()) connection.goneId.clear();
    openSavedPorts();
    const Connections& all = connections();
    const bool instrumentLinked = std::any_of(all.begin(), all.end(), [](const Connection& connection) {
        return connection.instrument && connection.connected();
    });
    if (instrumentLinked && state.askIdentity) state.askIdentity();  // who is there now, as at start-up
    return true;
}

std::string KillMIDI_OSX() {
    const std::string problem = MIDI_Module::ReadWriteMIDI("W");
    CloseMIDI_OSX();
    return problem;
}

void CloseMIDI_OSX() {
    stopConnectionChecks();
    closePorts();
    // From here offlineStatus() answers that MIDI has not been started, and listings come out
    // empty.
    portState().client = nullptr;
}

std::string offlineStatus() {
    if (!portState().client) return "MIDI is off line: MIDI has not been started";
    if (portState().client->available()) return {};
    return "MIDI is off line: " + portState().client->status();
}

void GetDeviceNamesOSX() {
    if (reopenLostService()) checkConnections();  // tells the status at once
    MSBSetupDestinations();
    MSBSetupSources();
}

void MSBSetupDestinations() {
    // Cleared before the client check, so without a client the old endpoints do not stay listed.
    portState().realDestinations.clear();
    portState().MIDIPORT_OUT_COUNT = 0;
    if (!portState().client) return;
    listEndpoints(portState().client->destinations(), portState().MIDIPORT_OUT_COUNT, portState().MIDIPORT_OUT_NAME,
                  portState().realDestinations);
}

void MSBSetupSources() {
    portState().realSources.clear();
    portState().MIDIPORT_IN_COUNT = 0;
    if (!portState().client) return;
    listEndpoints(portState().client->sources(), portState().MIDIPORT_IN_COUNT, portState().MIDIPORT_IN_NAME, portState().realSources);
}

std::string displayName(const platform::MidiEndpoint& endpoint) {
    // Saved ports are found by comparing this text exactly, so a change of format loses them.
    // Model "Synth", name "Out" and devices "A", "", "B" give "Synth:Out:A, B".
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
    const int number = portState().MIDI_OUT_NUMBER;
    const platform::MidiEndpoint* destination = listed(portState().realDestinations, number);
    if (!destination) {
        portState().currentDest.reset();
        if (portState().outport) portState().outport->disconnect();
        if (number < 0) portState().MIDI_OUT_STRING.clear();
        return;
    }
    portState().currentDest = *destination;
    if (portState().outport) portState().outport->connect(*destination);
    // Endpoint 0 has its name in cell 1.
    portState().MIDI_OUT_STRING = portState().MIDIPORT_OUT_NAME[static_cast<std::size_t>(number) + 1];
}

void MIDI_IN_OSX_ACTIVATE() {
    // The port may be null; the choice and its name are then still recorded.
    activateInput(portState().MIDIOSXPortIN.get(), portState().MIDI_IN_NUMBER, portState().currentSource, portState().MIDI_IN_STRING);
}

void MIDI_KBD_OSX_ACTIVATE() {
    activateInput(portState().MIDIOSXPortKbd.get(), portState().MIDI_KBD_NUMBER, portState().currentSourceKBD,
                  portState().MIDI_KBD_STRING);
}

void MIDI_IN_OSX_DEACTIVATE() {
    // The current source and saved name stay, so activating the same number connects it again.
    if (portState().MIDIOSXPortIN) portState().MIDIOSXPortIN->disconnect();
}

void MIDI_KBD_OSX_DEACTIVATE() {
    if (portState().MIDIOSXPortKbd) portState().MIDIOSXPortKbd->disconnect();
}

void CreateVSource() {
    if (portState().client) portState().CSourceVI = portState().client->makeVirtualSource(kVirtualOutputName);
}

void CreateVDest() {
    if (!portState().client) return;
    portState().outportVIR = std::make_unique<MIDIInVirtual>();
    portState().outportVIR->open(*portState().client, kVirtualInputName);
}

void reset() {
    stopConnectionChecks();
    closePorts();
    portState().client = nullptr;
    // CloseMIDI_OSX leaves these lists filled; here they go too, so no number finds an endpoint.
    portState().realDestinations.clear();
    portState().realSources.clear();
}

}  // namespace MIDI_OSX_Module
