/*
 * Resets a holder's info-page block and stores a received virtual-parameter table, from which
 * subsystems are read on demand.
 */
#include "params/tables/info_page_holders.h"

#include <cstddef>

namespace VP_Module {

namespace {

constexpr std::size_t kShortestTable = 6;
constexpr std::size_t kCountAt = 2;
constexpr std::size_t kEntriesAt = 4;
constexpr std::size_t kEntryBytes = 4;

}  // namespace

void VPTClass::Constructor() {
    Data_IP = platform::ByteBuffer{};
}

void VPTClass::Decode_VP(const platform::ByteBuffer& block) {
    Data_VP = block;
    // Cleared first, so that a short block does not keep the previous table's count.
    Item_Count_VP = 0;
    if (block.size() < kShortestTable) return;
    Item_Count_VP = 256 * block.u8(kCountAt) + block.u8(kCountAt + 1);
}

std::optional<int> VPTClass::vp_subsystem(int entry) const {
    if (!Data_VP || entry < 0 || entry >= Item_Count_VP) return std::nullopt;
    // Entry 3 starts at byte 4 + 4 x 3 = 16.
    const std::size_t at = kEntriesAt + kEntryBytes * static_cast<std::size_t>(entry);
    if (at >= Data_VP->size()) return std::nullopt;
    return Data_VP->u8(at);
}

}  // namespace VP_Module
