#include "midi/transport.h"

#include "midi/ports/port_search.h"
#include "codec/codec_state.h"
#include "midi/ports/midi_osx_ports.h"

Transport& transport() {
    static Transport state;
    return state;
}

PortState& portState() { return transport(); }
ProtocolState& protocolState() { return transport(); }
TransferState& transferState() { return transport(); }

void resetTransport() {
    // What the modules hold beside the state: connection checks and timers. The
    // ports are closed before the state that owns them is replaced.
    MIDI_OSX_Module::reset();
    ObjectModule::resetObjectMessages();
    transport() = Transport{};
    MIDI_Module::resetPortSearch();
    resetCodecState();
}
