#pragma once
// Asking the instrument who it is: the connection checks (midi_status.h) ask again when a port of
// the instrument comes back. The identity module (protocol/identity.h) defines it.

namespace MIDI_Module {

// The set-up window shows "Not Connected", the connection flag goes off, and the identity request
// F0 7E 7F 06 01 F7 is sent (with the copy to the virtual output asked for); the request is
// outstanding from now.
void POLL();

}  // namespace MIDI_Module
