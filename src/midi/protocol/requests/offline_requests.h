#pragma once
// The off-line request path: builds the request a section read would send and hands it to the
// off-line answerer instead of the instrument. The answerer gives no answer; nothing is ever sent,
// so only the real request that follows reaches the instrument.

#include "platform/data/byte_buffer.h"

namespace Off_Line_Module {

// Takes a request meant for the instrument; no answer, no effect.
void Get_OFFLINE(bool flag, const platform::ByteBuffer& message);

}  // namespace Off_Line_Module

namespace DataReq_Module {

// The request of the program's common section (id 0: the edit buffer of `channel`).
void GDT_PROGRAM_COMM(int id, int channel);
// F0 07 model device type bank number c d e 00 F7, handed to Get_OFFLINE.
void Data_Request(int id, int type, int c, int d, int e);

}  // namespace DataReq_Module
