#include "midi/transport.h"

#include "codec/codec_state.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/port_search.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/transfer/spool/send_spool.h"

// The parts are value-initialised: the members without an initialiser start as zeros.
Transport::Transport() : PortState(), ProtocolState(), TransferState() {
    routeInbound = &ZR5_MIDI_Module::RouteInbound;
    askIdentity = &MIDI_Module::POLL;
    spoolReplies = {&Write_Module::SpoolAcknowledged, &Write_Module::SpoolError, &Write_Module::SpoolObjectReply};
}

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
