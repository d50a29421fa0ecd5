#include "platform/rtmidi_ports.h"

#include <algorithm>
#include <utility>

#include "platform/rtmidi_port_names.h"

namespace platform::rtmidi {

namespace {

// RtMidi's JACK output holds a message in a 16384-byte ring buffer with a 4-byte length before
// it, and silently drops a longer one. A longer message goes out in consecutive pieces of this
// size (RtMidi joins SysEx pieces again on input); sending waits for room in the ring between
// pieces. Each piece must also fit the server's MIDI buffer for one cycle (jackd -M).
constexpr std::size_t kJackLargestPiece = 16000;

void sendBytes(RtMidiOut& midi, RtMidi::Api api, const MidiMessage& message) {
    const unsigned char* bytes = message.data();
    const std::size_t piece = api == RtMidi::UNIX_JACK ? kJackLargestPiece : message.size();
    try {
        for (std::size_t offset = 0; offset < message.size(); offset += piece)
            midi.sendMessage(bytes + offset, std::min(piece, message.size() - offset));
    } catch (...) {
        // A send the service refuses is lost, as on a wire with nothing at the other end.
    }
}

// Called on RtMidi's thread with each whole message.
void receive(double /*deltaTime*/, std::vector<unsigned char>* bytes, void* delivery) {
    if (!bytes || bytes->empty()) return;
    static_cast<const MidiDelivery*>(delivery)->deliver(MidiMessage(*bytes));
}

// Every message reaches the handler: SysEx, timing and active sensing included.
void listen(RtMidiIn& midi, MidiDelivery& delivery) {
    midi.ignoreTypes(false, false, false);
    midi.setCallback(&receive, &delivery);
}

// Opens the platform port whose full name is id; false when it is not there or will not open.
bool openByName(RtMidi& midi, const std::string& id, const std::string& portName) {
    const auto number = findPort(midi, id);
    if (!number) return false;
    try {
        midi.openPort(*number, portName);
        return midi.isPortOpen();
    } catch (...) {
        return false;
    }
}

void closeQuietly(RtMidi& midi) {
    try {
        midi.closePort();
    } catch (...) {
    }
}

}  // namespace

RtMidiOutputPort::RtMidiOutputPort(std::unique_ptr<RtMidiOut> midi, RtMidi::Api api, std::string portName,
                                   PortContext context)
    : midi_(std::move(midi)), api_(api), portName_(std::move(portName)), context_(std::move(context)) {}

RtMidiOutputPort::~RtMidiOutputPort() {
    disconnect();
}

bool RtMidiOutputPort::connect(const MidiEndpoint& destination) {
    disconnect();
    if (context_.serviceGone()) return false;
    connected_ = openByName(*midi_, destination.id, portName_);
    return connected_;
}

void RtMidiOutputPort::disconnect() {
    if (!connected_) return;
    connected_ = false;
    if (!context_.serviceGone()) closeQuietly(*midi_);
}

void RtMidiOutputPort::send(const MidiMessage& message) {
    if (connected()) sendBytes(*midi_, api_, message);
}

RtMidiInputPort::RtMidiInputPort(std::unique_ptr<RtMidiIn> midi, std::string portName, MidiHandler handler,
                                 PortContext context)
    : delivery_(std::move(handler)), midi_(std::move(midi)), portName_(std::move(portName)), context_(std::move(context)) {
    try {
        listen(*midi_, delivery_);
    } catch (...) {
        midi_.reset();
    }
}

RtMidiInputPort::~RtMidiInputPort() {
    disconnect();
}

bool RtMidiInputPort::connect(const MidiEndpoint& source) {
    disconnect();
    if (!midi_ || context_.serviceGone()) return false;
    connected_ = openByName(*midi_, source.id, portName_);
    return connected_;
}

void RtMidiInputPort::disconnect() {
    if (connected_) {
        connected_ = false;
        if (!context_.serviceGone()) closeQuietly(*midi_);
    }
    delivery_.dropPending();  // after closing: nothing from the old source arrives after this
}

RtMidiVirtualSource::RtMidiVirtualSource(std::unique_ptr<RtMidiOut> midi, RtMidi::Api api, const std::string& name,
                                         PortContext context)
    : midi_(std::move(midi)), api_(api), context_(std::move(context)) {
    try {
        midi_->openVirtualPort(name);
    } catch (...) {
        midi_.reset();
    }
}

void RtMidiVirtualSource::send(const MidiMessage& message) {
    if (midi_ && !context_.serviceGone()) sendBytes(*midi_, api_, message);
}

RtMidiVirtualDestination::RtMidiVirtualDestination(std::unique_ptr<RtMidiIn> midi, const std::string& name,
                                                   MidiHandler handler, PortContext context)
    : delivery_(std::move(handler)), midi_(std::move(midi)), context_(std::move(context)) {
    try {
        listen(*midi_, delivery_);
        midi_->openVirtualPort(name);
    } catch (...) {
        midi_.reset();
    }
}

}  // namespace platform::rtmidi
