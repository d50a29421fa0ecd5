/*
 * Lets a window send a parameter change outside the edit paths, and ask beforehand for the next
 * one to be fully addressed.
 */
#include "editing/core/instrument_sends.h"

#include "midi/ports/midi_send.h"
#include "midi/protocol/command_messages.h"
#include "midi/protocol/dump_requests.h"
#include "midi/protocol/nrpn_encoder.h"
#include "midi/transfer/object_writes.h"
#include "midi/transfer/program_common_addresses.h"
#include "midi/transfer/write_checks.h"
#include "midi/transport.h"

namespace InstrumentSends {

// Only a register is cleared here; nothing is sent until the next parameter change.
void SendFullAddressNext() { transport().NRPN_1 = 0; }

void SendParameterChange(int channel, int object, int sub, int a1, int a2, int a3, int high, int low) {
    NRPN_Module::Send_NRPN(channel, object, sub, a1, a2, a3, high, low);
}

}  // namespace InstrumentSends
