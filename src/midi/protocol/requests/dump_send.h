#pragma once
// Sending a SysEx dump frame (the frame itself is built in codec/sysex_frame.h).

#include "platform/data/byte_buffer.h"

namespace Model_Module {

// Builds the frame of Dump_Print and sends it at once (with the copy to the virtual output asked for).
void Dump_Send(int id, int domain, int mode, int segment, int instance, const platform::ByteBuffer& payload,
               int function);

}  // namespace Model_Module
