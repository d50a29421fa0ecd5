/*
 * Keeps the port choice as list positions in the shared transport and has MIDI_OSX_Module connect
 * what they name. ListPorts refreshes the name tables and counts that PortListChanged and the
 * search rely on, so positions are meaningful only against the last listing. Choosing a port
 * writes its number first and then activates it, because the activation calls take no argument.
 */
#include "editing/core/instrument/midi_port_choices.h"

#include <cstddef>

#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/midi_status.h"
#include "midi/ports/port_search.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/transport.h"
#include "model/objects/edit_state.h"
#include "platform/data/text_case.h"

namespace MidiPortChoices {

namespace {

std::vector<std::string> namesOf(const MIDI_Module::PortNameTable& table, int count) {
    std::vector<std::string> names;
    // The tables are filled from index 1 and positions count from 0: position 0 is table entry 1.
    for (int k = 0; k < count; ++k) names.push_back(table[static_cast<std::size_t>(k) + 1]);
    return names;
}

// A port the search takes: its name holds the wanted text. The program's own ports, whose names
// hold the instrument's, are never listed.
bool searchedPort(const std::string& name, const std::string& wanted) {
    // An empty text would be found in every name, so it matches none. `wanted` must already be in
    // lower case, as only the name is lowered here.
    return !wanted.empty() && platform::lowered(name).find(wanted) != std::string::npos;
}

// Connected, and the service still holds the link (it drops it when the other end goes, even if a
// port of the same name is there again).
template <typename Port>
bool linked(const Port& port) {
    return port && port->connected() && !port->linkLost();
}

}  // namespace

PortLists ListPorts() {
    MIDI_OSX_Module::GetDeviceNamesOSX();
    const Transport& t = transport();
    return {namesOf(t.MIDIPORT_IN_NAME, t.MIDIPORT_IN_COUNT), namesOf(t.MIDIPORT_OUT_NAME, t.MIDIPORT_OUT_COUNT)};
}

bool PortListChanged() {
    const Transport& t = transport();
    // Without a MIDI client there is nothing to compare, so no change is reported. Otherwise only
    // the counts are compared, not the names.
    if (!t.client) return false;
    return static_cast<int>(t.client->destinations().size()) != t.MIDIPORT_OUT_COUNT ||
           static_cast<int>(t.client->sources().size()) != t.MIDIPORT_IN_COUNT;
}

ChosenNames ChosenPortNames() {
    const Transport& t = transport();
    return {t.MIDI_IN_STRING, t.MIDI_OUT_STRING, t.MIDI_KBD_STRING};
}

void MarkChosen(int input, std::optional<int> keyboard, int output) {
    Transport& t = transport();
    t.MIDI_IN_NUMBER = input;
    // A keyboard that is not listed keeps its old number, unlike the two instrument ports, which
    // are overwritten even with -1.
    if (keyboard) t.MIDI_KBD_NUMBER = *keyboard;
    t.MIDI_OUT_NUMBER = output;
}

void ChooseInput(int position) {
    transport().MIDI_IN_NUMBER = position;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
}

void ChooseOutput(int position) {
    transport().MIDI_OUT_NUMBER = position;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
}

void ChooseKeyboard(std::optional<int> position) {
    Transport& t = transport();
    // Compared with the input number as it stands now, so choose the input before the keyboard:
    // with input 2, keyboard position 2 is disconnected.
    const bool instrumentSource = position && *position == t.MIDI_IN_NUMBER;
    if (MIDI_Module::portSearch().MC_Enabled && position && *position >= 0 && !instrumentSource) {
        t.MIDI_KBD_NUMBER = *position;
        MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
        return;
    }
    // The number is -1 only during the activation, which then disconnects. A chosen position 3
    // goes to -1 and back to 3, so the choice survives while the switch is off.
    const int kept = t.MIDI_KBD_NUMBER;
    t.MIDI_KBD_NUMBER = -1;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    t.MIDI_KBD_NUMBER = kept;
}

bool InputConnected() { return linked(transport().MIDIOSXPortIN); }

bool OutputConnected() { return linked(transport().outport); }

bool KeyboardConnected() { return linked(transport().MIDIOSXPortKbd); }

bool KeyboardEnabled() { return MIDI_Module::portSearch().MC_Enabled; }

void EnableKeyboard(bool on) { MIDI_Module::portSearch().MC_Enabled = on; }

int ChunkSizeIn() { return transport().Chunk_Size_IN; }

int ChunkSizeOut() { return transport().Chunk_Size_OUT; }

void SetChunkSizeIn(int size) { transport().Chunk_Size_IN = size; }

void SetChunkSizeOut(int size) { transport().Chunk_Size_OUT = size; }

void DefaultChunkSizes() {
    SetChunkSizeIn(ObjectModule::kDefaultChunkSizeIn);
    SetChunkSizeOut(ObjectModule::kDefaultChunkSizeOut);
}

void AskInstrument() {
    MIDI_Module::POLL();
    (void)DumpReq_Module::ASK_MASTER_MIDI();  // sent at once; the frame is only for a repeat
}

// The tables must have been filled by ListPorts. The instrument is asked only once a matching
// destination has been chosen; with none, the sources stay chosen and nothing is asked.
void SearchInstrumentPorts() {
    if (editState().offline) return;  // the instrument has answered already
    Transport& t = transport();
    const std::string wanted = platform::lowered(MIDI_Module::portSearch().USBIF_NAME);
    for (int k = 1; k <= t.MIDIPORT_IN_COUNT; ++k) {
        // No early end: with matches at entries 2 and 4, positions 1 and 3 are activated in turn
        // and MIDI_IN_NUMBER ends at 3.
        if (searchedPort(t.MIDIPORT_IN_NAME[static_cast<std::size_t>(k)], wanted)) ChooseInput(k - 1);
    }
    for (int k = 1; k <= t.MIDIPORT_OUT_COUNT; ++k) {
        if (!searchedPort(t.MIDIPORT_OUT_NAME[static_cast<std::size_t>(k)], wanted)) continue;
        ChooseOutput(k - 1);
        AskInstrument();
        return;
    }
}

}  // namespace MidiPortChoices
