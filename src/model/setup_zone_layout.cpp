#include "model/setup_zone_layout.h"

namespace setup_zone_layout {

int padEntryLength(int typeByte) {
    if (typeByte < 0 || typeByte >= static_cast<int>(kPadEntryLength.size())) return 0;
    return kPadEntryLength[static_cast<std::size_t>(typeByte)];
}

int padLength(const platform::ByteBuffer& zone) {
    int position = kPadStart;
    int total = 0;
    for (int entry = 0; entry < kPadEntries; ++entry) {
        const auto at = static_cast<std::size_t>(position);
        const int length = at < zone.size() ? padEntryLength(zone.u8(at)) : 0;
        // An unknown type does not move the position, so every later entry reads the same byte.
        total += length;
        position += length;
    }
    return total;
}

int zoneLength(const platform::ByteBuffer& zone) { return kFixedLength + padLength(zone); }

int programPosition(const platform::ByteBuffer& zone) { return zoneLength(zone) - kProgramFromEnd; }

bool isComplete(const platform::ByteBuffer& zone) {
    return zone.size() >= static_cast<std::size_t>(zoneLength(zone));
}

}  // namespace setup_zone_layout
