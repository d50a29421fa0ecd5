#pragma once
// The edit of one key trigger of a zone of the setup in edit: its destination or its value is set in
// the parameter store as a zone value (setup_zone_store.h), which checks it against its range, keeps
// it in the setup values (params/tables/value_tables/setup_values/setup_key_trigger_values.h) and
// announces it; the store's sender marks the setup changed and sends it at once as one parameter
// change on channel 0: object 5, the zone as sub-object, address 8, the key, 0 for the destination or
// 1 for the value. Off line the stored value changes and nothing is sent.

#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"

namespace ZoneKeyTriggers {

// The key-trigger address parts of the message.
inline constexpr int kObject = New_SetupModule::kKeyTriggerObject;
inline constexpr int kAddress = New_SetupModule::kKeyTriggerAddress;
inline constexpr int kDestinationPart = New_SetupModule::kKeyTriggerDestinationPart;
inline constexpr int kValuePart = New_SetupModule::kKeyTriggerValuePart;

// The stored destination (-1 outside the zones and keys) and value (0 there).
int Destination(int zone, int key);
int Value(int zone, int key);

// Destination -1 (none) to 177 of key 0..127 of zone 0..15; false, with nothing stored or sent,
// for anything outside those ranges.
[[nodiscard]] bool SetDestination(int zone, int key, int destination);
// Value 0 to 127; likewise.
[[nodiscard]] bool SetValue(int zone, int key, int value);

}  // namespace ZoneKeyTriggers
