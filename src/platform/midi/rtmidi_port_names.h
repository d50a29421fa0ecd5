#pragma once
// Endpoints as RtMidi names them: one text per port, which is also how a port is found again.

#include <optional>
#include <string>
#include <vector>

#include <RtMidi.h>

#include "platform/midi/midi_client.h"

namespace platform::rtmidi {

// The endpoint a platform port name describes. The name is split at its first ':' into model and
// name, as JACK's "client:port" and ALSA's "client:port 20:0" are; ALSA's trailing address, which
// changes with the order devices are plugged in, is left out of the name. A name without ':' is
// all name. The id is the whole platform name.
MidiEndpoint endpointFromPortName(const std::string& portName, MidiApi api);

// The names of the ports the object lists (sources for an input object, destinations for an
// output object), in the service's order. Nothing when the service fails.
std::vector<std::string> portNames(RtMidi& midi);

// The current number of the port named id, if the service lists it.
std::optional<unsigned> findPort(RtMidi& midi, const std::string& id);

}  // namespace platform::rtmidi
