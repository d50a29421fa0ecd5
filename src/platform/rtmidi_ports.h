#pragma once
// The ports of the RtMidi client. Each owns one RtMidi object (RtMidi connects one port per
// object). A port whose object could not be opened is made by makeOffline*Port() instead.

#include <memory>
#include <string>

#include <RtMidi.h>

#include "platform/midi_client.h"
#include "platform/midi_delivery.h"

namespace platform::rtmidi {

class RtMidiOutputPort final : public MidiOutputPort {
public:
    RtMidiOutputPort(std::unique_ptr<RtMidiOut> midi, RtMidi::Api api, std::string portName);
    ~RtMidiOutputPort() override;
    bool connect(const MidiEndpoint& destination) override;
    void disconnect() override;
    bool connected() const override { return connected_; }
    void send(const MidiMessage& message) override;

private:
    std::unique_ptr<RtMidiOut> midi_;
    RtMidi::Api api_;
    std::string portName_;
    bool connected_ = false;
};

class RtMidiInputPort final : public MidiInputPort {
public:
    RtMidiInputPort(std::unique_ptr<RtMidiIn> midi, std::string portName, MidiHandler handler);
    ~RtMidiInputPort() override;
    bool connect(const MidiEndpoint& source) override;
    void disconnect() override;
    bool connected() const override { return connected_; }

private:
    MidiDelivery delivery_;  // before midi_: RtMidi's thread stops before the delivery goes
    std::unique_ptr<RtMidiIn> midi_;
    std::string portName_;
    bool connected_ = false;
};

class RtMidiVirtualSource final : public MidiVirtualSource {
public:
    RtMidiVirtualSource(std::unique_ptr<RtMidiOut> midi, RtMidi::Api api, const std::string& name);
    void send(const MidiMessage& message) override;

private:
    std::unique_ptr<RtMidiOut> midi_;  // null when the port could not be made
    RtMidi::Api api_;
};

class RtMidiVirtualDestination final : public MidiVirtualDestination {
public:
    RtMidiVirtualDestination(std::unique_ptr<RtMidiIn> midi, const std::string& name, MidiHandler handler);

private:
    MidiDelivery delivery_;
    std::unique_ptr<RtMidiIn> midi_;  // null when the port could not be made
};

}  // namespace platform::rtmidi
