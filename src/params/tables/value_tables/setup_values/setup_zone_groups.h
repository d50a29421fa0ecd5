#pragma once
// The controller and switch blocks of a zone block into the zone's setup values: controller block i
// (21 bytes) into cells 400 + 10i + 0..8, switch block i (27 bytes) into cells 700 + 10i + 0..7.
// A field past a short block's end keeps its cell.

#include "platform/data/byte_buffer.h"

namespace New_SetupModule {

// One controller block (its own bytes, counted from 0) into cells base + 0..8.
void Zone_Group_Controls(int zone, int base, const platform::ByteBuffer& block);

// One switch block (its own bytes, counted from 0) into cells base + 0..7.
void Zone_Group_Switches(int zone, int base, const platform::ByteBuffer& block);

}  // namespace New_SetupModule
