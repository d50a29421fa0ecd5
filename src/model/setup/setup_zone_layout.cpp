/*
 * Measures a zone whose length varies by walking its eight pad entries, each type byte giving the
 * step to the next. That sum moves every group behind the pads, so the zone length, the program
 * position and the completeness test all build on it. Only recordLengthAt also counts the
 * key-trigger entries.
 */
#include "model/setup/setup_zone_layout.h"

namespace setup_zone_layout {

int padEntryLength(int typeByte) {
    if (typeByte < 0 || typeByte >= static_cast<int>(kPadEntryLength.size())) return 0;
    return kPadEntryLength[static_cast<std::size_t>(typeByte)];
}

int padLength(const platform::ByteBuffer& zone) { return padLengthAt(zone, kPadStart); }

int padLengthAt(const platform::ByteBuffer& block, std::size_t firstTypeByte) {
    std::size_t position = firstTypeByte;
    int total = 0;
    for (int entry = 0; entry < kPadEntries; ++entry) {
        const int length = position < block.size() ? padEntryLength(block.u8(position)) : 0;
        // An unknown type does not move the position, so every later entry reads the same byte.
        total += length;
        position += static_cast<std::size_t>(length);
    }
    return total;
}

int zoneLength(const platform::ByteBuffer& zone) { return kFixedLength + padLength(zone); }

std::size_t recordLengthAt(const platform::ByteBuffer& block, std::size_t offset) {
    const auto pads = static_cast<std::size_t>(padLengthAt(block, offset + kPadStart));
    // With eight pads of type 0 (P = 80) the count is byte 1215 of the zone, and 2 triggers give
    // 1136 + 80 + 8 = 1224.
    const std::size_t countAt = offset + kFixedLength - 1 + pads;
    const std::size_t triggers = countAt < block.size() ? block.u8(countAt) : 0;
    return kFixedLength + pads + kKeyTriggerLength * triggers;
}

int programPosition(const platform::ByteBuffer& zone) { return zoneLength(zone) - kProgramFromEnd; }

bool isComplete(const platform::ByteBuffer& zone) {
    return zone.size() >= static_cast<std::size_t>(zoneLength(zone));
}

}  // namespace setup_zone_layout
