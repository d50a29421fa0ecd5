#pragma once
// A MIDI client with no MIDI service behind it: it lists nothing, and its ports accept every call
// and do nothing, so that the program runs off line. status() says why MIDI is off line.

#include "platform/midi/midi_client.h"

namespace platform {

class OfflineMidiClient final : public MidiClient {
public:
    explicit OfflineMidiClient(std::string status);

    bool available() const override { return false; }
    std::string status() const override { return status_; }
    std::vector<MidiEndpoint> sources() override { return {}; }
    std::vector<MidiEndpoint> destinations() override { return {}; }
    std::unique_ptr<MidiOutputPort> makeOutputPort(const std::string& name) override;
    std::unique_ptr<MidiInputPort> makeInputPort(const std::string& name, MidiHandler handler) override;
    std::unique_ptr<MidiVirtualSource> makeVirtualSource(const std::string& name) override;
    std::unique_ptr<MidiVirtualDestination> makeVirtualDestination(const std::string& name,
                                                                  MidiHandler handler) override;

private:
    std::string status_;
};

// Ports that do nothing; also used where one port of a working client could not be opened.
std::unique_ptr<MidiOutputPort> makeOfflineOutputPort();
std::unique_ptr<MidiInputPort> makeOfflineInputPort();
std::unique_ptr<MidiVirtualSource> makeOfflineVirtualSource();
std::unique_ptr<MidiVirtualDestination> makeOfflineVirtualDestination();

}  // namespace platform
