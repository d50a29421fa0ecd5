#include "support/instrument_ports.h"
#include "support/byte_literals.h"

namespace sim {

std::string instrumentPortName(const std::string& port) { return std::string(kInstrumentClient) + ":" + port; }

InstrumentPorts::InstrumentPorts(platform::MidiClient& client)
    : output_(client.makeVirtualSource(kInstrumentOutput)),
      input_(client.makeVirtualDestination(kInstrumentInput,
                                           [this](const platform::MidiMessage& message) { instrument.receive(message.toString()); })) {
    instrument.setOutput([this](const Bytes& message) { output_->send(test_support::bytes(message)); });
}

}  // namespace sim
