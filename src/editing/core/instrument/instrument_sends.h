#pragma once
// The parameter-change sends a window makes by itself, beside the edit paths: the register that
// makes the next change carry its full address, and one change with its value already split. The
// other sends a window asks for have headers by purpose: section_requests.h, instrument_commands.h,
// object_saves.h, channel_messages.h and instrument_link.h.

namespace InstrumentSends {

// The next parameter change sent carries its full address (a window taking the front: the
// instrument may have been addressed from elsewhere meanwhile).
void SendFullAddressNext();

// One parameter change with its value already split into its two 7-bit parts, through the
// parameter-change sender (NRPN_Module::Send_NRPN): a part outside its range sends nothing, and so
// does every change off line.
void SendParameterChange(int channel, int object, int sub, int a1, int a2, int a3, int high, int low);

// True while the instrument output still holds messages the MIDI service has not taken yet: a
// window that sends on a fast timer waits for it.
bool OutputHolding();

}  // namespace InstrumentSends
