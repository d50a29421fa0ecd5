#pragma once
// What the playing windows send to the instrument beside the edits: channel messages (notes,
// controllers), silence on every channel, and a developer's SysEx message as it stands. With
// `copy` the message also goes to the program's virtual output when that kind's switch is on.

#include "platform/data/byte_buffer.h"

namespace ChannelMessages {

// One channel or system message given as status and two data bytes (each held to 0..127); a
// controller or program change is also shown by the program's own displays.
void Send(bool copy, int status, int data1, int data2);
// All Notes Off on the 16 channels.
void Silence();
// One complete SysEx message (F0 ... F7), unchanged.
void SendSysex(bool copy, const platform::ByteBuffer& message);

}  // namespace ChannelMessages
