/*
 * Turns RtMidi's port names into endpoints, and finds a port's current number again from an
 * endpoint's id. The id is the unchanged platform name, so findPort() can compare it directly with
 * what the service lists.
 */
#include "platform/midi/rtmidi_port_names.h"

#include <cctype>

namespace platform::rtmidi {

namespace {

bool allDigits(const std::string& text, std::size_t from, std::size_t to) {
    // An empty range is no number, so a name ending in " 20:" keeps that ending.
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// "Port 1 20:0" -> "Port 1": drops a trailing " <client>:<port>" address.
std::string withoutAlsaAddress(const std::string& name) {
    // In "Port 1 20:0" the last blank is at 6 and the colon at 9; "20" and "0" are digits, so the
    // first 6 characters stay. "Out A:1" is kept whole, since "A" is no number.
    const std::size_t blank = name.rfind(' ');
    if (blank == std::string::npos) return name;
    const std::size_t colon = name.find(':', blank);
    if (colon == std::string::npos) return name;
    if (!allDigits(name, blank + 1, colon) || !allDigits(name, colon + 1, name.size())) return name;
    return name.substr(0, blank);
}

}  // namespace

MidiEndpoint endpointFromPortName(const std::string& portName, MidiApi api) {
    MidiEndpoint endpoint;
    endpoint.id = portName;
    const std::size_t colon = portName.find(':');
    if (colon == std::string::npos) {
        endpoint.name = portName;
    } else {
        endpoint.model = portName.substr(0, colon);
        endpoint.name = portName.substr(colon + 1);
    }
    if (api == MidiApi::Alsa) endpoint.name = withoutAlsaAddress(endpoint.name);
    return endpoint;
}

std::vector<std::string> portNames(RtMidi& midi) {
    std::vector<std::string> names;
    try {
        const unsigned count = midi.getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            std::string name = midi.getPortName(i);
            if (!name.empty()) names.push_back(std::move(name));  // "" when the port went meanwhile
        }
    } catch (...) {
        // A service that fails while listing lists what it had.
    }
    return names;
}

std::optional<unsigned> findPort(RtMidi& midi, const std::string& id) {
    try {
        const unsigned count = midi.getPortCount();
        // Of several ports with the same name the first is found. The number holds only until the
        // service's list changes.
        for (unsigned i = 0; i < count; ++i)
            if (midi.getPortName(i) == id) return i;
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace platform::rtmidi
