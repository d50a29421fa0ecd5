#pragma once
// The run state of the MIDI layer: the ports and the chosen endpoints, the settings-file switches,
// the receive object and the object-message engine, the send spool, the parameter-message
// registers and address tables, and the acknowledgement continuation. One object per run, reached
// through transport(); resetTransport() brings it back to its start-up state (ports closed, no spool,
// fresh receive and object-message engines) together with the shared formats' state.
//
// The object sits above the three subfolders and holds one part of each: the ports' part
// (ports/port_state.h), the protocol's (protocol/protocol_state.h) and the transfers'
// (transfer/transfer_state.h). Made, it hands each part to its subfolder, which reaches its own part
// and those below it through their accessors (portState(), ...) without a call up; the rest of the
// program reaches every member through transport(), which makes the object on its first use.

#include "midi/ports/port_state.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/transfer/spool/transfer_state.h"

// Made, it joins the subfolders where a lower one calls a higher one: the ports hand the input to
// the protocol's inbound router and ask for the identity, the receive side hands the spool's replies
// to the send spool, and the protocol's receive object is the one whose receivers are filled in
// above its dispatcher (protocol/receivers/fifo_receivers.h).
struct Transport : PortState, ProtocolState, TransferState {
    Transport();
};

Transport& transport();
// Closes the ports, stops the connection checks and the transfer timers, and brings the transport
// and the shared formats' state back to their start-up values. Views and handlers are attached to
// the change hub, which resetChangeHub() clears.
void resetTransport();
