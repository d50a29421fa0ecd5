#pragma once
// The common group (zone bytes 0-38) and the program group (from the program id behind the pads to
// the end) of a zone block into the zone's setup values. A field past the group's end keeps its cell.

#include "platform/data/byte_buffer.h"

namespace New_SetupModule {

// The zone page's values at the bytes their setup parameter rows give.
void Zone_Group_Common(int zone, const platform::ByteBuffer& block);

// The program id (cell 93), the bend-down ranges (95, 96), the trigger count (39) and the key
// triggers (setup_key_trigger_values.h).
void Zone_Group_Program(int zone, const platform::ByteBuffer& block);

}  // namespace New_SetupModule
