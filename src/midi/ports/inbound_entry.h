#pragma once
// Where the ports hand every unit the instrument input delivers (one message, or one packet's
// bytes): the inbound router (protocol/inbound_router.h) defines it and reads the unit.

#include "platform/byte_buffer.h"

namespace ZR5_MIDI_Module {

// One unit from the instrument input.
void SysexFilter(const platform::ByteBuffer& data);

}  // namespace ZR5_MIDI_Module
