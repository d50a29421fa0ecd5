/*
 * Unpacks a zone's key trigger list, which is a count followed by four-byte entries after the
 * program id, into two per-key runs of the shared STP_PAR table. Stp_Key_Trig then answers from
 * the destination run through SetupValue.
 */
#include "params/tables/setup_key_trigger_values.h"

#include <cstddef>

#include "model/setup_zone_layout.h"
#include "params/tables/setup_value_array.h"
#include "params/tables/tables_state.h"

namespace New_SetupModule {

namespace {

constexpr int kCountFromProgram = 7;    // the trigger count byte, after the program id's bytes
constexpr int kEntriesFromProgram = 8;  // the first entry
constexpr int kEntryLength = 4;

// Does no range check; callers test the zone and key first.
int& cell(int zone, int parameter) {
    return tablesState().STP_PAR[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)];
}

}  // namespace

void APL_Zone_KeyTriggers(int zone, const platform::ByteBuffer& block) {
    if (zone < 0 || zone >= kSetupValueRows || !setup_zone_layout::isComplete(block)) return;
    // Clears every key first, since the list names only keys that have a trigger and old ones
    // would otherwise survive a reload.
    for (int k = 0; k < kKeyTriggerKeys; ++k) {
        cell(zone, kKeyTriggerDestinations + k) = kNoKeyTrigger;
        cell(zone, kKeyTriggerValues + k) = 0;
    }
    const auto program = static_cast<std::size_t>(setup_zone_layout::programPosition(block));
    const std::size_t countAt = program + kCountFromProgram;
    if (countAt >= block.size()) return;
    const int count = block.u8(countAt);
    for (int j = 0; j < count; ++j) {
        const std::size_t at = program + kEntriesFromProgram + static_cast<std::size_t>(kEntryLength * j);
        // A list cut short ends here, and the entries already read stay in place.
        if (at + kEntryLength > block.size()) return;
        const int key = block.u8(at);
        if (key >= kKeyTriggerKeys) continue;
        const int word = block.u8(at + 1) * 256 + block.u8(at + 2);
        // The word is signed, high byte first: 255, 255 gives 65535 - 65536 = -1. If a key occurs
        // twice, the later entry wins.
        cell(zone, kKeyTriggerDestinations + key) = word >= 32768 ? word - 65536 : word;
        cell(zone, kKeyTriggerValues + key) = block.u8(at + 3);
    }
}

bool Stp_Key_Trig(int zone, int key) {
    if (key < 0 || key >= kKeyTriggerKeys) return false;
    return SetupValue(zone, kKeyTriggerDestinations + key) >= 0;
}

}  // namespace New_SetupModule
