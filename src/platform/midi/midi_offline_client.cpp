/*
 * Supplies ports that ignore what they are told, and the client that hands them out. The port
 * classes are private to this file; four free functions make them, and the client's own methods go
 * through the same functions, so a port behaves alike whichever way it was obtained.
 */
#include "platform/midi/midi_offline_client.h"

#include <utility>

namespace platform {

namespace {

class OfflineOutputPort final : public MidiOutputPort {
public:
    // Answers false, in step with connected(), so a caller sees that no destination was reached;
    // send() may still be called.
    bool connect(const MidiEndpoint&) override { return false; }
    void disconnect() override {}
    bool connected() const override { return false; }
    void send(const MidiMessage&) override {}
};

class OfflineInputPort final : public MidiInputPort {
public:
    bool connect(const MidiEndpoint&) override { return false; }
    void disconnect() override {}
    bool connected() const override { return false; }
};

class OfflineVirtualSource final : public MidiVirtualSource {
public:
    void send(const MidiMessage&) override {}
};

class OfflineVirtualDestination final : public MidiVirtualDestination {};

}  // namespace

// The result is never null, so a caller can use the port without testing the pointer.
std::unique_ptr<MidiOutputPort> makeOfflineOutputPort() {
    return std::make_unique<OfflineOutputPort>();
}

std::unique_ptr<MidiInputPort> makeOfflineInputPort() {
    return std::make_unique<OfflineInputPort>();
}

std::unique_ptr<MidiVirtualSource> makeOfflineVirtualSource() {
    return std::make_unique<OfflineVirtualSource>();
}

std::unique_ptr<MidiVirtualDestination> makeOfflineVirtualDestination() {
    return std::make_unique<OfflineVirtualDestination>();
}

OfflineMidiClient::OfflineMidiClient(std::string status) : status_(std::move(status)) {}

std::unique_ptr<MidiOutputPort> OfflineMidiClient::makeOutputPort(const std::string&) {
    return makeOfflineOutputPort();
}

// The handler is not stored: no message can arrive here, so whatever it captured is not kept alive
// by the port.
std::unique_ptr<MidiInputPort> OfflineMidiClient::makeInputPort(const std::string&, MidiHandler) {
    return makeOfflineInputPort();
}

std::unique_ptr<MidiVirtualSource> OfflineMidiClient::makeVirtualSource(const std::string&) {
    return makeOfflineVirtualSource();
}

std::unique_ptr<MidiVirtualDestination> OfflineMidiClient::makeVirtualDestination(const std::string&,
                                                                                  MidiHandler) {
    return makeOfflineVirtualDestination();
}

}  // namespace platform
