#pragma once
// A whole zone into the setup in edit (editState().ZR5SET), sent at once into the instrument's edit
// buffer; off line the editor's copy changes and nothing is sent.

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace Paste_Module_Zone {

// Zone `zone` of the setup in edit takes a copy of the block with `channel` in its MIDI channel
// byte (byte 3), and is sent (status 1). The caller's block is not changed. A block shorter than
// 50 bytes stands for no zone: ignored, nothing changes. Refused with nothing changed or sent: a
// zone the setup does not have ("Zone n does not exist!") and a block that is no whole zone.
// `unused` has no effect (callers pass 1).
[[nodiscard]] platform::Outcome Paste_Zone_Fun_One(int zone, int unused, int channel, const platform::ByteBuffer& block);

// Once the instrument acknowledges the next zone sent to its edit setup, zone `zone` of the setup
// in edit takes MIDI channel `channel` (the acknowledgement continuation). Off line nothing is sent,
// so nothing is armed.
void ArmZoneChannel(int zone, int channel);

}  // namespace Paste_Module_Zone
