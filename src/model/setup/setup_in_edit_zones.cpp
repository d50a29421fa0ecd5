// Zones of the setup in edit as a whole: the summary values of one zone, and appending and removing
// zones so that every zone's block stays with its zone.

#include <string>

#include "codec/object_kinds.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_zone_layout.h"

using platform::ByteBuffer;

namespace {

namespace sp = setup_parameters;

using setup_parameters::kChannelByte;
using setup_parameters::kHighKeyByte;
using setup_parameters::kLowKeyByte;

std::string zoneNumber(int zone) { return "Zone " + std::to_string(zone + 1); }

}  // namespace

// Asks for the block's completeness, not whether the zone lies below the zone count.
bool ZR5SetupClass::HoldsZone(int zone) const { return setup_zone_layout::isComplete(zoneOrEmpty(zone)); }

// An incomplete block gives five zeros, so the byte reads below it need no length checks of their
// own.
std::array<int, 5> ZR5SetupClass::ZoneSumValues(int zone) const {
    const ByteBuffer& block = zoneOrEmpty(zone);
    if (!setup_zone_layout::isComplete(block)) return {0, 0, 0, 0, 0};
    // The program's place depends on the zone, as the pad entries before it vary in length; the
    // key and channel bytes are fixed.
    const auto p = static_cast<std::size_t>(x_Of_Zone_Program(zone));
    return {block.u8(p), block.u8(p + 1), block.u8(kLowKeyByte), block.u8(kHighKeyByte), block.u8(kChannelByte)};
}

// Both refusals come before the first write, so a failed append leaves the setup as it was.
platform::Outcome ZR5SetupClass::AppendZone(value_write_keys::SetupBlocks, const ByteBuffer& block, int channel) {
    if (NoOfZones >= ObjectKinds::kZones) return platform::Outcome::failed("Cannot insert more zones!");
    if (!setup_zone_layout::isComplete(block)) {
        return platform::Outcome::failed("The zone data is too short (" + std::to_string(block.size()) +
                                         " bytes) and was not inserted.");
    }
    ByteBuffer zone = block;
    // The given channel replaces the one in the block, in the copy only.
    zone.setU8(kChannelByte, static_cast<std::uint8_t>(channel & 0xFF));
    // Zones count from 0, so the old count is the new zone's index; the count must rise after this
    // write.
    zones()[static_cast<std::size_t>(NoOfZones)] = std::move(zone);
    ++NoOfZones.value_;
    return {};
}

platform::Outcome ZR5SetupClass::RemoveZone(value_write_keys::SetupBlocks, int zone) {
    if (zone < 0 || zone >= NoOfZones) return platform::Outcome::failed(zoneNumber(zone) + " does not exist!");
    if (NoOfZones == 1) return platform::Outcome::failed(zoneNumber(zone) + " cannot be removed!");
    // Ascending order copies each block before it is overwritten: removing zone 1 of 4 moves 2 to
    // 1, then 3 to 2, and the count becomes 3.
    for (int j = zone; j < NoOfZones - 1; ++j) {
        zones()[static_cast<std::size_t>(j)] = DAT_Z[static_cast<std::size_t>(j + 1)];
    }
    --NoOfZones.value_;
    return {};
}
