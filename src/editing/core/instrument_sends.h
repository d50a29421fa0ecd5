#pragma once
// The sends a window asks for by itself, beside the edit paths: channel messages and silence, the
// connection flag, requests of sections and whole stored objects, the short commands that drive the
// instrument's state (mode, program, setup, channel), the object writes and renames with their
// name checks, and the parameter-change register that makes the next change carry its full address.
// The program common page's re-request of its section (CommonReRequest) is armed from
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

// One parameter change with its value already split into its two 7-bit parts, through the
// parameter-change sender (NRPN_Module::Send_NRPN): a part outside its range sends nothing, and so
// does every change off line.
void SendParameterChange(int channel, int object, int sub, int a1, int a2, int a3, int high, int low);

}  // namespace InstrumentSends
