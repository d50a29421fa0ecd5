/*
 * Passes each message straight on to MIDI_Module; nothing is checked, changed or kept at this
 * level.
 */
#include "editing/core/channel_messages.h"

#include "midi/ports/midi_send.h"

namespace ChannelMessages {

void Send(bool copy, int status, int data1, int data2) { MIDI_Module::Send_CC(copy, status, data1, data2); }
void Silence() { MIDI_Module::Set_Silence(); }
void SendSysex(bool copy, const platform::ByteBuffer& message) { MIDI_Module::Send_sysex(copy, message); }

}  // namespace ChannelMessages
