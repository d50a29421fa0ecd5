#pragma once
// Where the ports hand every unit the instrument input delivers (one message, or one packet's
// bytes): to the inbound router (protocol/inbound_router.h), which lies above this folder and which
// the transport (midi/transport.cpp) sets in the ports' state when it is made.

#include "platform/data/byte_buffer.h"

namespace ZR5_MIDI_Module {

// One unit from the instrument input, handed to the router (nothing happens without one).
void SysexFilter(const platform::ByteBuffer& data);

}  // namespace ZR5_MIDI_Module
