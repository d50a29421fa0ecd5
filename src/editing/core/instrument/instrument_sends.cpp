/*
 * Forwards a window's own sends to the MIDI modules; the only state touched here is NRPN_1 in the
 * shared transport.
 */
#include "editing/core/instrument/instrument_sends.h"

#include "midi/ports/midi_osx_output.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/nrpn_encoder.h"
#include "midi/transfer/addresses/program_common_addresses.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transport.h"

namespace InstrumentSends {

// Zeroes the register that lets the next change go out with a shortened address, so call it before
// the change that needs the full one.
void SendFullAddressNext() { transport().NRPN_1 = 0; }

void SendParameterChange(int channel, int object, int sub, int a1, int a2, int a3, int high, int low) {
    NRPN_Module::Send_NRPN(channel, object, sub, a1, a2, a3, high, low);
}

bool OutputHolding() { return MIDI_OSX_Module::OutputHolding(); }

}  // namespace InstrumentSends
