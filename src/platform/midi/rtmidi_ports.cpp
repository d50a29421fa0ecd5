#include "platform/midi/rtmidi_ports.h"

#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

#include "platform/midi/rtmidi_open.h"
#include "platform/midi/rtmidi_port_names.h"

namespace platform::rtmidi {

namespace {

// Without a watch nothing tells the server's buffer or its cycles: jackd1's default buffer is
// taken, and a cycle of 100 ms, longer than the cycles servers are run with.
constexpr std::size_t kJackDefaultBuffer = 2048;
constexpr int kUnknownCycleMs = 100;

std::uint64_t unknownCycle() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() /
                                      kUnknownCycleMs);
}

// What the port takes (port_intake.h): a JACK port what its buffer holds in the server's cycles,
// measured from the server; ALSA and CoreMIDI everything as it comes.
std::unique_ptr<PortIntake> intakeFor(RtMidi::Api api, const PortContext& context) {
    if (api != RtMidi::UNIX_JACK) return takesEverything();
    if (const std::shared_ptr<const JackWatch> watch = context.watch; watch && watch->midiBufferBytes() > 0)
        return std::make_unique<JackCycleIntake>(watch->midiBufferBytes(), watch->cycleMilliseconds(),
                                                 JackCycleIntake::cyclesOfFrames([watch] { return watch->cycleStart(); },
                                                                                 watch->cycleFrames()));
    return std::make_unique<JackCycleIntake>(kJackDefaultBuffer, kUnknownCycleMs, &unknownCycle);
}

// Hands one piece to the service; "" when it took it, otherwise why not. Once the service has
// gone, nothing carries the piece and nothing of the service is called. Notes when it handed one.
PacedOutput::Hand handTo(const std::unique_ptr<RtMidiOut>& midi, const PortContext& context,
                         SteadyTime& lastHanded) {
    return [&midi, &context, &lastHanded](const MidiMessage& piece) {
        if (!midi || context.serviceGone()) return std::string();
        lastHanded = std::chrono::steady_clock::now();
        return firstError(*midi, [&] { midi->sendMessage(piece.data(), piece.size()); });
    };
}

// The JACK server passes on what a port was handed in its next cycle, and a port closed before
// then loses it: before closing, a port waits until two cycles have passed since its last piece.
void letTheServerPassItOn(const PortContext& context, SteadyTime lastHanded) {
    if (!context.watch) return;
    const std::chrono::milliseconds cycle(context.watch->cycleMilliseconds());
    std::this_thread::sleep_until(lastHanded + 2 * cycle + std::chrono::milliseconds(5));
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

// Whether a connected port's link to the endpoint id was dropped by the server.
bool lostLink(const PortContext& context, const std::string& portName, const std::string& id) {
    return context.watch && !context.watch->linked(*context.clientName + ":" + portName, id);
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
    : midi_(std::move(midi)),
      portName_(std::move(portName)),
      context_(std::move(context)),
      paced_(portName_, intakeFor(api, context_), handTo(midi_, context_, lastHanded_)),
      hook_(context_.watch, [this] { stop(); }) {}

void RtMidiOutputPort::stop() {
    paced_.clear();
    connected_ = false;
    midi_.reset();
}

RtMidiOutputPort::~RtMidiOutputPort() {
    disconnect();
}

bool RtMidiOutputPort::connect(const MidiEndpoint& destination) {
    disconnect();
    if (!midi_ || context_.serviceGone()) return false;
    connected_ = openByName(*midi_, destination.id, portName_);
    destinationId_ = destination.id;
    return connected_;
}

bool RtMidiOutputPort::linkLost() const {
    return connected() && lostLink(context_, portName_, destinationId_);
}

void RtMidiOutputPort::disconnect() {
    if (!connected_) return;
    connected_ = false;
    if (context_.serviceGone()) return paced_.clear();
    paced_.flush();
    letTheServerPassItOn(context_, lastHanded_);
    closeQuietly(*midi_);
}

void RtMidiOutputPort::send(const MidiMessage& message) {
    if (connected()) paced_.send(message);
}

RtMidiInputPort::RtMidiInputPort(std::unique_ptr<RtMidiIn> midi, std::string portName, MidiHandler handler,
                                 PortContext context)
    : delivery_(std::move(handler)),
      midi_(std::move(midi)),
      portName_(std::move(portName)),
      context_(std::move(context)),
      hook_(context_.watch, [this] { stop(); }) {
    try {
        listen(*midi_, delivery_);
    } catch (...) {
        midi_.reset();
    }
}

void RtMidiInputPort::stop() {
    connected_ = false;
    midi_.reset();
    delivery_.dropPending();
}

RtMidiInputPort::~RtMidiInputPort() {
    disconnect();
}

bool RtMidiInputPort::connect(const MidiEndpoint& source) {
    disconnect();
    if (!midi_ || context_.serviceGone()) return false;
    connected_ = openByName(*midi_, source.id, portName_);
    sourceId_ = source.id;
    return connected_;
}

bool RtMidiInputPort::linkLost() const {
    return connected() && lostLink(context_, portName_, sourceId_);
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
    : midi_(std::move(midi)),
      context_(std::move(context)),
      paced_(name, intakeFor(api, context_), handTo(midi_, context_, lastHanded_)),
      hook_(context_.watch, [this] {
          paced_.clear();
          midi_.reset();
      }) {
    try {
        midi_->openVirtualPort(name);
    } catch (...) {
        midi_.reset();
    }
}

RtMidiVirtualSource::~RtMidiVirtualSource() {
    if (!midi_ || context_.serviceGone()) return;
    paced_.flush();
    letTheServerPassItOn(context_, lastHanded_);
}

void RtMidiVirtualSource::send(const MidiMessage& message) {
    if (midi_ && !context_.serviceGone()) paced_.send(message);
}

RtMidiVirtualDestination::RtMidiVirtualDestination(std::unique_ptr<RtMidiIn> midi, const std::string& name,
                                                   MidiHandler handler, PortContext context)
    : delivery_(std::move(handler)),
      midi_(std::move(midi)),
      context_(std::move(context)),
      hook_(context_.watch, [this] { midi_.reset(); }) {
    try {
        listen(*midi_, delivery_);
        midi_->openVirtualPort(name);
    } catch (...) {
        midi_.reset();
    }
}

}  // namespace platform::rtmidi
