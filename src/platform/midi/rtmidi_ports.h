#pragma once
// The ports of the RtMidi client. Each owns one RtMidi object (RtMidi connects one port per
// object). A port whose object could not be opened is made by makeOffline*Port() instead.
// A sending port hands its messages to the service through a PacedOutput (paced_output.h), as the
// service takes them and in order; a send the service refuses is told to the user. Before the port
// disconnects or goes, it hands on what is still queued.
// Once the MIDI service has gone (PortContext::serviceGone()), a port does nothing and calls
// nothing of the service: it is not connected, connects to nothing and sends nothing. When the
// watch finds the server gone, each port drops its queue and its RtMidi object, which ends that
// object's client of the dead server.
// On JACK a connected port tells from the watch whether the server still links its own port,
// "<client name>:<port name>", to the endpoint (linkLost()); elsewhere it does not tell.

#include <chrono>
#include <memory>
#include <string>

#include <RtMidi.h>

#include "platform/midi/jack_watch.h"
#include "platform/midi/midi_client.h"
#include "platform/midi/midi_delivery.h"
#include "platform/midi/paced_output.h"

namespace platform::rtmidi {

// What a port shares with its client: the client name its RtMidi object holds, and the watch on
// the service (null where none is kept).
using SteadyTime = std::chrono::steady_clock::time_point;

struct PortContext {
    std::shared_ptr<const std::string> clientName;
    std::shared_ptr<const JackWatch> watch;

    bool serviceGone() const { return watch && watch->gone(); }
};

class RtMidiOutputPort final : public MidiOutputPort {
public:
    RtMidiOutputPort(std::unique_ptr<RtMidiOut> midi, RtMidi::Api api, std::string portName, PortContext context);
    ~RtMidiOutputPort() override;
    bool connect(const MidiEndpoint& destination) override;
    void disconnect() override;
    bool connected() const override { return connected_ && !context_.serviceGone(); }
    void send(const MidiMessage& message) override;
    bool holding() const override { return !paced_.idle(); }
    bool linkLost() const override;

private:
    void stop();

    std::unique_ptr<RtMidiOut> midi_;
    std::string portName_;
    PortContext context_;
    std::string destinationId_;  // the endpoint it was connected to last
    SteadyTime lastHanded_{};  // when the service was last handed a piece
    PacedOutput paced_;        // after midi_, which it sends through
    bool connected_ = false;
    JackWatchHook hook_;  // last: taken back first
};

class RtMidiInputPort final : public MidiInputPort {
public:
    RtMidiInputPort(std::unique_ptr<RtMidiIn> midi, std::string portName, MidiHandler handler, PortContext context);
    ~RtMidiInputPort() override;
    bool connect(const MidiEndpoint& source) override;
    void disconnect() override;
    bool connected() const override { return connected_ && !context_.serviceGone(); }
    bool linkLost() const override;

private:
    void stop();

    MidiDelivery delivery_;  // before midi_: RtMidi's thread stops before the delivery goes
    std::unique_ptr<RtMidiIn> midi_;
    std::string portName_;
    PortContext context_;
    std::string sourceId_;  // the endpoint it was connected to last
    bool connected_ = false;
    JackWatchHook hook_;  // last: taken back first
};

class RtMidiVirtualSource final : public MidiVirtualSource {
public:
    RtMidiVirtualSource(std::unique_ptr<RtMidiOut> midi, RtMidi::Api api, const std::string& name,
                        PortContext context);
    ~RtMidiVirtualSource() override;
    void send(const MidiMessage& message) override;

private:
    std::unique_ptr<RtMidiOut> midi_;  // null when the port could not be made, or the server is gone
    PortContext context_;
    SteadyTime lastHanded_{};  // when the service was last handed a piece
    PacedOutput paced_;        // after midi_, which it sends through
    JackWatchHook hook_;  // last: taken back first
};

class RtMidiVirtualDestination final : public MidiVirtualDestination {
public:
    RtMidiVirtualDestination(std::unique_ptr<RtMidiIn> midi, const std::string& name, MidiHandler handler,
                             PortContext context);

private:
    MidiDelivery delivery_;
    std::unique_ptr<RtMidiIn> midi_;  // null when the port could not be made, or the server is gone
    PortContext context_;
    JackWatchHook hook_;  // last: taken back first
};

}  // namespace platform::rtmidi
