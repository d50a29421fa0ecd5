/*
 * Wires a simulated instrument to two virtual MIDI ports: incoming messages go straight to
 * receive(), and answers leave through the output callback.
 */
#include "support/instrument_ports.h"

#include "platform/events/event_loop.h"

namespace sim {

std::string instrumentPortName(const std::string& port) { return std::string(kInstrumentClient) + ":" + port; }

InstrumentPorts::InstrumentPorts(platform::MidiClient& client)
    : output_(client.makeVirtualSource(kInstrumentOutput)),
      input_(client.makeVirtualDestination(kInstrumentInput,
                                           [this](const platform::MidiMessage& message) { instrument.receive(message); })) {
    instrument.setOutput([this](const Bytes& message) {
        // close() empties this pointer while the callback stays installed; answers after that are
        // dropped.
        if (output_) output_->send(message);
    });
}

void InstrumentPorts::close() {
    input_.reset();
    output_.reset();
}

void InstrumentPorts::closeWhenGone() {
    instrument.whenGone = [this] { platform::eventLoop().post([this] { close(); }); };
}

}  // namespace sim
