/*
 * Resends a message through Send_sysex with the copy flag set.
 */
#include "editing/core/instrument/sysex_traffic.h"

#include "midi/ports/midi_send.h"

namespace Debug_Module {

void SendSysexAgain(const platform::ByteBuffer& message) { MIDI_Module::Send_sysex(true, message); }

}  // namespace Debug_Module
