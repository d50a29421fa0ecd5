#include "midi/transport.h"

#include "codec/codec_state.h"
#include "midi/ports/midi_osx_ports.h"
#include "midi/ports/port_search.h"
#include "midi/protocol/exchange/identity.h"
#include "midi/protocol/inbound/inbound_router.h"
#include "midi/protocol/receivers/fifo_receivers.h"
#include "midi/transfer/spool/send_spool.h"
#include "midi/transfers_cut.h"

// The parts are value-initialised: the members without an initialiser start as zeros.
Transport::Transport() : PortState(), ProtocolState(), TransferState() {
    routeInbound = &ZR5_MIDI_Module::RouteInbound;
    askIdentity = &MIDI_Module::POLL;
    instrumentGone = &TransfersCut::InstrumentGone;
    spoolReplies = {&Write_Module::SpoolAcknowledged, &Write_Module::SpoolError, &Write_Module::SpoolObjectReply,
                    &Write_Module::SpoolTakenForCopy};
    makeFIFO = &MakeReceiveObject;
    FIFO = makeFIFO();
}

namespace {

// The one transport, its parts handed to their subfolders.
Transport& made() {
    static Transport state;
    heldPortState().hold(state);
    heldProtocolState().hold(state);
    heldTransferState().hold(state);
    return state;
}

void make() { (void)transport(); }

// Before the run starts: a subfolder that asks for its part first has the transport made.
[[maybe_unused]] const bool makers =
    (heldPortState().makeWith(&make), heldProtocolState().makeWith(&make), heldTransferState().makeWith(&make), true);

}  // namespace

Transport& transport() {
    static Transport& state = made();
    return state;
}

void resetTransport() {
    // What the modules hold beside the state: connection checks and timers. The
    // ports are closed before the state that owns them is replaced.
    MIDI_OSX_Module::reset();
    ObjectModule::resetObjectMessages();
    transport() = Transport{};
    MIDI_Module::resetPortSearch();
    resetCodecState();
}
