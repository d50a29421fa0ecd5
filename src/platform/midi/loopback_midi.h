#pragma once
// An in-process MIDI client for tests: every LoopbackMidi made from another with peer() shares its
// endpoints, as programs on one computer share the system's MIDI endpoints.
//
// A client lists the endpoints of the other parties: its own virtual ports, and endpoints added
// under its name, are left out as the RtMidi client leaves out the program's own ports.
//
// A party stands for a device or another program by making virtual ports (a device's output is a
// virtual source, its input a virtual destination) or by adding endpoints described in full with
// addSource()/addDestination(). Sources and destinations are listed in the order they were made;
// destroying the object that makes one removes it, as unplugging a device does.
//
// Delivery is as on the RtMidi client: each message sent reaches each handler once, whole, through
// platform::eventLoop().post(), in the order sent (with ManualEventLoop a test runs the queue).
// Everything runs on one thread.

#include <memory>
#include <string>

#include "platform/midi/midi_client.h"

namespace platform {

namespace loopback {
class Network;
}

class LoopbackMidi final : public MidiClient {
public:
    // A client on a new, empty set of endpoints. clientName is the model of its virtual ports.
    explicit LoopbackMidi(std::string clientName = "loopback");
    ~LoopbackMidi() override;

    // Another client that sees the same endpoints.
    std::unique_ptr<LoopbackMidi> peer(std::string clientName) const;

    bool available() const override { return true; }
    std::string status() const override { return {}; }
    std::vector<MidiEndpoint> sources() override;
    std::vector<MidiEndpoint> destinations() override;
    std::unique_ptr<MidiOutputPort> makeOutputPort(const std::string& name) override;
    std::unique_ptr<MidiInputPort> makeInputPort(const std::string& name, MidiHandler handler) override;
    // Listed with model = this client's name, name = name, id = "model:name".
    std::unique_ptr<MidiVirtualSource> makeVirtualSource(const std::string& name) override;
    std::unique_ptr<MidiVirtualDestination> makeVirtualDestination(const std::string& name,
                                                                  MidiHandler handler) override;

    // Endpoints listed exactly as described. An empty id becomes "model:name"; an id already in
    // use by another source (or destination) gets a suffix "#<n>". The listing shows the id given.
    std::unique_ptr<MidiVirtualSource> addSource(MidiEndpoint endpoint);
    std::unique_ptr<MidiVirtualDestination> addDestination(MidiEndpoint endpoint, MidiHandler handler);

private:
    LoopbackMidi(std::shared_ptr<loopback::Network> network, std::string clientName);
    std::vector<MidiEndpoint> othersOnly(std::vector<MidiEndpoint> endpoints) const;

    std::shared_ptr<loopback::Network> network_;
    std::string clientName_;
};

}  // namespace platform
