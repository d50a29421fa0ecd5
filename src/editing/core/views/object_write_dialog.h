#pragma once
// The write-object dialog (WriteObj) as the windows reach it: a window hands a small object's whole
// bytes to it through this door, one of the transfer windows the app attaches for the whole
// run. With none attached nothing opens.

#include <string>

#include "platform/data/byte_buffer.h"

namespace ObjectWrite {

// WriteObj.ShowMe through the attached transfer windows; nothing when none is attached.
void ShowMe(int id, int kind, int target, const platform::ByteBuffer& data, const std::string& name);

}  // namespace ObjectWrite
