#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"

#include <cstddef>

#include "model/setup/setup_zone_layout.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/setup_values/setup_zone_fields.h"

namespace New_SetupModule {

namespace {

constexpr ZoneField kCount = u8(0, 7);  // behind the program id and the bend ranges
constexpr int kEntriesAt = 8;           // the first entry
constexpr int kEntryLength = 4;
static_assert(kEntriesAt == setup_zone_layout::kProgramLength);

// Within an entry: the key, its destination (signed, -1 for none) and its value (unsigned).
constexpr ZoneField kKey = u8(0, 0);
constexpr ZoneField kDestination = s16(0, 1);
constexpr ZoneField kValue = u8(0, 3);

ZoneField inEntry(ZoneField f, int entry) {
    f.offset += kEntriesAt + kEntryLength * entry;
    return f;
}

}  // namespace

void Zone_Group_KeyTriggers(int zone, const platform::ByteBuffer& programGroup) {
    const auto count = readField(programGroup, kCount);
    if (zone < 0 || zone >= kSetupValueRows || !count) return;
    for (int k = 0; k < kKeyTriggerKeys; ++k) {
        storeCell(zone, kKeyTriggerDestinations + k, kNoKeyTrigger);
        storeCell(zone, kKeyTriggerValues + k, 0);
    }
    for (int j = 0; j < *count; ++j) {
        const auto key = readField(programGroup, inEntry(kKey, j));
        const auto destination = readField(programGroup, inEntry(kDestination, j));
        const auto value = readField(programGroup, inEntry(kValue, j));
        if (!key || !destination || !value) return;  // the group ends inside this entry
        if (*key >= kKeyTriggerKeys) continue;          // no such key: its cells would be another key's
        storeCell(zone, kKeyTriggerDestinations + static_cast<int>(*key), *destination);
        storeCell(zone, kKeyTriggerValues + static_cast<int>(*key), *value);
    }
}

void APL_Zone_KeyTriggers(int zone, const platform::ByteBuffer& block) {
    Zone_Group_KeyTriggers(zone, cutGroup(block, setup_zone_layout::programPosition(block), -1));
}

bool Stp_Key_Trig(int zone, int key) {
    if (key < 0 || key >= kKeyTriggerKeys) return false;
    return SetupValue(zone, kKeyTriggerDestinations + key) >= 0;
}

}  // namespace New_SetupModule
