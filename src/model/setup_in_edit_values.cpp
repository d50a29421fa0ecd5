// One edited value of the setup in edit written into its block, where the setup parameter and
// effect descriptions place it.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/setup_in_edit.h"
#include "model/setup_parameter_description.h"
#include "model/setup_parameter_fields.h"
#include "model/setup_zone_layout.h"

namespace {

namespace sp = setup_parameters;
namespace fields = setup_parameter_fields;

std::uint8_t low8(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

}  // namespace

namespace {

// Where a zone parameter's value lies in a zone block: its first byte, its width and encoding.
struct ZonePlace {
    std::size_t at;
    int width;
    sp::Encoding encoding;
};

// The place of zone parameter n in `block`; nothing for a number without a place in the zone block or
// a block that does not reach the place.
std::optional<ZonePlace> zonePlace(const platform::ByteBuffer& block, int parameter) {
    const sp::SetupParameter* row = sp::find(parameter);
    if (row == nullptr || row->isBase() || !row->block.exists()) return std::nullopt;
    const sp::BytePlace& place = row->block;
    int at = place.byte;
    if (place.encoding == sp::Encoding::ProgramId) {
        at = setup_zone_layout::programPosition(block);
    } else if (place.afterPads) {
        at += setup_zone_layout::padLength(block);
    }
    if (at < 0 || block.size() < static_cast<std::size_t>(at + place.width())) return std::nullopt;
    return ZonePlace{static_cast<std::size_t>(at), place.width(), place.encoding};
}

}  // namespace

bool ZR5SetupClass::StoreZoneValue(int zone, int parameter, int value) {
    if (zone < 0 || zone >= kMaxZones) return false;
    platform::ByteBuffer& block = DAT_Z[static_cast<std::size_t>(zone)];
    const std::optional<ZonePlace> place = zonePlace(block, parameter);
    if (!place) return false;
    // High byte first; a signed value in two's complement.
    for (int b = place->width - 1, shift = 0; b >= 0; --b, shift += 8) {
        block.setU8(place->at + static_cast<std::size_t>(b), low8(value >> shift));
    }
    return true;
}

std::optional<int> ZR5SetupClass::ZoneValue(int zone, int parameter) const {
    if (zone < 0 || zone >= kMaxZones) return std::nullopt;
    const platform::ByteBuffer& block = DAT_Z[static_cast<std::size_t>(zone)];
    const std::optional<ZonePlace> place = zonePlace(block, parameter);
    if (!place) return std::nullopt;
    switch (place->encoding) {
        case sp::Encoding::Unsigned: return block.u8(place->at);
        case sp::Encoding::SignedNotNegative: return std::max<int>(block.s8(place->at), 0);
        case sp::Encoding::SignedWord:
        case sp::Encoding::ProgramId: return block.s16(place->at);
        case sp::Encoding::UnsignedTriple:
            return (block.u8(place->at) << 16) | (block.u8(place->at + 1) << 8) | block.u8(place->at + 2);
        default: return block.s8(place->at);
    }
}

std::optional<int> ZR5SetupClass::StoreBaseValue(int parameter, int value) {
    const std::optional<fields::BaseField> field = fields::baseField(parameter);
    if (!field || DAT_B.size() <= field->baseByte) return std::nullopt;
    return fields::storeBase(DAT_B, 0, parameter, value);
}

std::optional<int> ZR5SetupClass::StoreEffectValue(int position, int value) {
    if (DAT_F.size() < static_cast<std::size_t>(kEffectsLength)) return std::nullopt;
    return fields::storeEffect(DAT_F, 0, position, value);
}
