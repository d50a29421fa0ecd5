#pragma once
// The key triggers of the zones of the setup in edit, as the setup values (STP_PAR) hold them: the
// destination of key k of a zone at cell 5000 + k (-1: the key triggers nothing) and its value at
// cell 5200 + k. A zone block carries them after its program id: a count byte, then one 4-byte
// entry per trigger (key, destination high byte first and signed, value).

#include "platform/data/byte_buffer.h"

namespace New_SetupModule {

inline constexpr int kKeyTriggerDestinations = 5000;  // + key
inline constexpr int kKeyTriggerValues = 5200;        // + key
inline constexpr int kKeyTriggerKeys = 128;           // keys 0..127
inline constexpr int kNoKeyTrigger = -1;
inline constexpr int kLastKeyTriggerDestination = 177;
inline constexpr int kLastKeyTriggerValue = 127;

// A key trigger's parameter change: object 5, the zone as sub-object, address 8, the key, then 0 for
// the destination or 1 for the value.
inline constexpr int kKeyTriggerObject = 5;
inline constexpr int kKeyTriggerAddress = 8;
inline constexpr int kKeyTriggerDestinationPart = 0;
inline constexpr int kKeyTriggerValuePart = 1;

// Row `zone` (0..15; another zone changes nothing) from the zone's program group (its bytes from the
// program id on): every key first without a trigger (destination -1, value 0), then each entry in
// order, a later entry of a key winning. An entry whose key is not 0..127 is skipped, and entries
// past the group's end are not read. A group too short to hold its trigger count leaves the row as
// it was.
void Zone_Group_KeyTriggers(int zone, const platform::ByteBuffer& programGroup);

// The same from the whole zone block.
void APL_Zone_KeyTriggers(int zone, const platform::ByteBuffer& block);

// Stp_Key_Trig: whether key k of zone z has a trigger (a destination of 0 or more), read from the
// zone's own row so that it always answers for the zone asked about.
bool Stp_Key_Trig(int zone, int key);

}  // namespace New_SetupModule
