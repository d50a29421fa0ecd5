#pragma once
// The program's connections to the platform's MIDI services: the output port to the instrument,
// the instrument and controller-keyboard input ports, and the two virtual endpoints through which
// other programs on the computer exchange MIDI with this one. It lists the platform's
// destinations and sources under display names (MIDI_Module's port selection), connects the
// chosen ones, and finds the chosen ones again at the next start by their display names.
//
// With no MIDI service the client is off line: start-up says so once, the ports accept every call
// and do nothing, and offlineStatus() tells why. While MIDI runs, the connections are checked on
// the event loop (midi_status.h): losing the service or a connected endpoint shows in the status,
// and the saved port names stay as they were, to be written at shut-down. A lost service that
// answers again is found and its ports made again (reopenLostService).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi/ports/midi_input_ports.h"
#include "platform/dialogs/problem.h"
#include "platform/midi/midi_client.h"

namespace MIDI_OSX_Module {

inline constexpr const char* kVirtualOutputName = "Velmarin ZR5 LX Virtual-Output Port";
inline constexpr const char* kVirtualInputName = "Velmarin ZR5 LX Virtual-Input Port";

// Start-up: reads the MIDI settings, makes the ports and the virtual endpoints, lists the
// endpoints, activates the saved ones found by name and starts the connection checks. It goes on
// past an unreadable settings file and a missing MIDI service, and answers both problems, for the
// start-up to tell once.
platform::Outcome Initialize_MIDI_OSX();
// Shut-down: writes the MIDI settings, then stops the connection checks and closes every port.
// Returns "" when the settings were written (or were to be left alone), otherwise a message for the
// user; the ports close either way.
[[nodiscard]] std::string KillMIDI_OSX();
// Stops the connection checks and closes every port, writing nothing (the settings were written).
void CloseMIDI_OSX();

// "" while the platform's MIDI client works; otherwise why MIDI is off line.
std::string offlineStatus();

// When the MIDI service went away (the JACK server stopped) and answers again: opens the client on
// it again, makes the program's ports again under their names, lists the endpoints and connects the
// saved ports found by name, as at start, and asks the instrument who it is when a port of it is
// connected; a saved port not listed yet is connected by the connection checks once it is. True
// when the service came back now. The connection checks ask every time; so does every listing.
bool reopenLostService();

void GetDeviceNamesOSX();  // destinations, then sources; first finds a lost service that came back
void MSBSetupDestinations();
void MSBSetupSources();

// "model:name", or "model:name:connected" when devices are connected to the endpoint.
std::string displayName(const platform::MidiEndpoint& endpoint);
// The names of the devices connected to the endpoint joined by ", "; "" when there are none.
std::string MSBGetDeviceNames(const platform::MidiEndpoint& endpoint);

// Each takes its endpoint by the MIDI_Module number set by the caller; -1 chooses none and
// clears the saved name.
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

void CreateVSource();
void CreateVDest();

// Stops the connection checks, closes every port and forgets the lists (part of resetTransport()).
void reset();

}  // namespace MIDI_OSX_Module
