#pragma once
// The sends a window asks for by itself, beside the edit paths: channel messages and silence, the
// connection flag, requests of sections and whole stored objects, the short commands that drive the
// instrument's state (mode, program, setup, channel), the object writes and renames with their
// name checks, and the parameter-change register that makes the next change carry its full address.
// The program common page's re-request of its section (NRPN_Module::CommonReRequest) is armed from
// here too. Windows reach these sends only through this header.

#include "midi/ports/midi_send.h"
#include "midi/protocol/command_messages.h"
#include "midi/protocol/dump_requests.h"
#include "midi/transfer/object_writes.h"
#include "midi/transfer/program_common_addresses.h"
#include "midi/transfer/write_checks.h"

namespace InstrumentSends {

// The next parameter change sent carries its full address (a window taking the front: the
// instrument may have been addressed from elsewhere meanwhile).
void SendFullAddressNext();

}  // namespace InstrumentSends
