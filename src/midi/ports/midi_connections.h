#pragma once
// The program's three MIDI connections (to the instrument, from the instrument, from the
// controller keyboard) as one table, for the status and the connection check.

#include <array>
#include <optional>
#include <string>

#include "platform/midi/midi_client.h"

namespace MIDI_OSX_Module {

struct Connection {
    const char* label;                                // as the status names it
    bool output;                                      // to a destination (else from a source)
    bool instrument;                                  // with the instrument (else the keyboard's)
    std::optional<platform::MidiEndpoint>* current;   // the endpoint chosen in this run, if found
    std::string* savedName;                           // the name kept in the MIDI settings
    bool (*connected)();                              // the port is connected
    void (*disconnect)();
    bool (*connect)(const platform::MidiEndpoint&);   // connects the port; false when it could not
    bool (*linkLost)();                               // the service dropped the port's link
    std::string goneId;                               // the chosen endpoint's id once it went away
};

using Connections = std::array<Connection, 3>;

// The table; entries live as long as the program.
Connections& connections();

}  // namespace MIDI_OSX_Module
