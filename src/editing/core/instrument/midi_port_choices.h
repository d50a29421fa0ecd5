#pragma once
// The MIDI ports as the windows see and choose them: the listing of the platform's ports by name,
// the ports chosen for the instrument and the controller keyboard, whether each is connected, the
// controller-keyboard switch, the object chunk sizes, the search for the instrument's ports, and
// the statuses the windows show (the connection status views, the MIDI status listener, the
// instrument identity request). The MIDI set-up window and the main window reach the ports only
// through here; the start-up and shut-down open and close MIDI through the same header.

#include <optional>
#include <string>
#include <vector>

namespace MidiPortChoices {

// The display names of the platform's ports at the last listing: entry k names port k.
struct PortLists {
    std::vector<std::string> sources;
    std::vector<std::string> destinations;
};

// Lists the platform's ports afresh (destinations, then sources) and answers their names.
PortLists ListPorts();
// True when the platform now has another number of ports than the last listing found.
[[nodiscard]] bool PortListChanged();

// The display names of the chosen ports as they were when chosen; "" = none.
struct ChosenNames {
    std::string input;
    std::string output;
    std::string keyboard;
};
ChosenNames ChosenPortNames();

// Takes the positions of the chosen ports in the last listing, found again by name, without
// connecting anything: none (-1) for an instrument port that is not listed; the keyboard's
// position only when it is listed.
void MarkChosen(int input, std::optional<int> keyboard, int output);

// Chooses the instrument's source or destination by its position in the listing and connects it.
void ChooseInput(int position);
void ChooseOutput(int position);
// Connects the controller keyboard at the position when the keyboard switch is on and the position
// is not the instrument's source (what the instrument plays would go back to it); otherwise
// disconnects it and forgets its source and name, keeping the chosen position.
void ChooseKeyboard(std::optional<int> position);

// Whether the instrument's source, its destination and the keyboard source are connected now, and
// their links still there (the service may have dropped one: the endpoint went and a port of its
// name came back).
[[nodiscard]] bool InputConnected();
[[nodiscard]] bool OutputConnected();
[[nodiscard]] bool KeyboardConnected();

// The controller-keyboard switch.
[[nodiscard]] bool KeyboardEnabled();
void EnableKeyboard(bool on);

// The object bytes per outgoing data message and the largest length one read asks for.
[[nodiscard]] int ChunkSizeIn();
[[nodiscard]] int ChunkSizeOut();
void SetChunkSizeIn(int size);
void SetChunkSizeOut(int size);
// Both back to the object-message engine's defaults.
void DefaultChunkSizes();

// Asks the instrument who it is (MIDI_Module::POLL) and for its MIDI master section.
void AskInstrument();

// While the instrument has not answered: connects every listed source whose name holds the search
// text (letter case aside), then the first such destination, and asks the instrument (AskInstrument).
void SearchInstrumentPorts();

}  // namespace MidiPortChoices
