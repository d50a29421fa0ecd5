// The program's MIDI client. Until one is installed, and after setMidiClient(nullptr), it is an
// off-line client that says MIDI is not opened.

#include "platform/midi/midi_client.h"

#include <utility>

#include "platform/midi/midi_offline_client.h"

namespace platform {

namespace {

std::unique_ptr<MidiClient>& installedClient() {
    static std::unique_ptr<MidiClient> client;
    return client;
}

MidiClient& notOpenedClient() {
    static OfflineMidiClient client("MIDI is not opened");
    return client;
}

}  // namespace

MidiClient& midiClient() {
    const auto& client = installedClient();
    return client ? *client : notOpenedClient();
}

void setMidiClient(std::unique_ptr<MidiClient> client) {
    installedClient() = std::move(client);
}

}  // namespace platform
