#include "jack_callback_ports.h"

#include <jack/midiport.h>

#include <algorithm>

#include "support/instrument_ports.h"

namespace jack_instrument {

namespace {

constexpr unsigned char kSysexStart = 0xF0;
constexpr unsigned char kSysexEnd = 0xF7;
constexpr unsigned char kFirstRealTime = 0xF8;

}  // namespace

JackCallbackPorts::JackCallbackPorts() {
    // Called with the lock held: inside the callback, or by the program's thread that holds it.
    instrument.setOutput([this](const sim::Bytes& message) { outbox_.push_back(message); });
}

JackCallbackPorts::~JackCallbackPorts() { close(); }

bool JackCallbackPorts::start() {
    jack_status_t opened{};
    client_ = jack_client_open(sim::kInstrumentClient, JackNoStartServer, &opened);
    if (!client_) {
        status_ = "the JACK server is not there";
        return false;
    }
    input_ = jack_port_register(client_, sim::kInstrumentInput, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    output_ = jack_port_register(client_, sim::kInstrumentOutput, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!input_ || !output_ || jack_set_process_callback(client_, &process, this) != 0 || jack_activate(client_) != 0) {
        status_ = "the instrument's JACK ports did not open";
        close();
        return false;
    }
    return true;
}

void JackCallbackPorts::close() {
    if (!client_) return;
    jack_deactivate(client_);
    jack_client_close(client_);
    client_ = nullptr;
    input_ = nullptr;
    output_ = nullptr;
}

int JackCallbackPorts::process(jack_nframes_t frames, void* self) {
    auto* ports = static_cast<JackCallbackPorts*>(self);
    const std::lock_guard<std::mutex> held(ports->mutex_);
    ports->takeIn(jack_port_get_buffer(ports->input_, frames));
    ports->sendOut(jack_port_get_buffer(ports->output_, frames));
    return 0;
}

void JackCallbackPorts::takeIn(void* buffer) {
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event{};
        if (jack_midi_event_get(&event, buffer, i) == 0 && event.size > 0) take(event.buffer, event.size);
    }
}

// A SysEx message may come in pieces, one event each; real-time bytes are messages of their own,
// and a new start drops a message that never ended.
void JackCallbackPorts::take(const unsigned char* bytes, std::size_t size) {
    const sim::Bytes event(std::vector<std::uint8_t>(bytes, bytes + size));
    if (bytes[0] >= kFirstRealTime) return instrument.receive(event);
    if (bytes[0] == kSysexStart) partial_ = sim::Bytes();
    if (bytes[0] != kSysexStart && partial_.size() == 0) return instrument.receive(event);
    partial_.append(event);
    if (bytes[size - 1] != kSysexEnd) return;
    instrument.receive(partial_);
    partial_ = sim::Bytes();
}

// Writes what waits, in order, as far as the buffer has room; a message larger than an event can
// be leaves in pieces.
void JackCallbackPorts::sendOut(void* buffer) {
    jack_midi_clear_buffer(buffer);
    while (!outbox_.empty()) {
        const sim::Bytes& message = outbox_.front();
        const std::size_t room = jack_midi_max_event_size(buffer);
        if (room == 0) return;
        const std::size_t piece = std::min(room, message.size() - sentOfFirst_);
        if (jack_midi_event_write(buffer, 0, message.data() + sentOfFirst_, piece) != 0) return;
        sentOfFirst_ += piece;
        if (sentOfFirst_ < message.size()) continue;
        outbox_.erase(outbox_.begin());
        sentOfFirst_ = 0;
    }
}

}  // namespace jack_instrument
