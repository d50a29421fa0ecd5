// One edited value of the setup in edit written into its block, where the setup parameter and
// effect descriptions place it.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "codec/object_kinds.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_parameter_fields.h"
#include "model/setup/setup_zone_layout.h"

namespace {

namespace sp = setup_parameters;
namespace fields = setup_parameter_fields;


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

bool derivedPart(sp::Encoding e) {
    return e == sp::Encoding::RiffBar || e == sp::Encoding::RiffBeat || e == sp::Encoding::RiffTick;
}

// A riff position in ticks: the unsigned 32 bits at the place.
std::int64_t ticksAt(const platform::ByteBuffer& block, const ZonePlace& place) {
    std::int64_t ticks = 0;
    for (int i = 0; i < 4; ++i) ticks = ticks << 8 | block.u8(place.at + static_cast<std::size_t>(i));
    return ticks;
}

// The value at a place, read in its encoding; a u32 position above the largest int reads as that.
int readPlace(const platform::ByteBuffer& block, const ZonePlace& place) {
    const std::int64_t ticks = place.width == 4 ? ticksAt(block, place) : 0;
    switch (place.encoding) {
        case sp::Encoding::Unsigned: return block.u8(place.at);
        case sp::Encoding::SignedNotNegative: return std::max<int>(block.s8(place.at), 0);
        case sp::Encoding::SignedWord:
        case sp::Encoding::ProgramId: return block.s16(place.at);
        case sp::Encoding::UnsignedTriple:
            return block.u8(place.at) << 16 | block.u8(place.at + 1) << 8 | block.u8(place.at + 2);
        case sp::Encoding::Unsigned32: return static_cast<int>(std::min<std::int64_t>(ticks, std::numeric_limits<int>::max()));
        case sp::Encoding::RiffBar: return static_cast<int>(ticks / sp::kTicksPerBar + 1);
        case sp::Encoding::RiffBeat: return static_cast<int>(ticks % sp::kTicksPerBar / sp::kTicksPerBeat + 1);
        case sp::Encoding::RiffTick: return static_cast<int>(ticks % sp::kTicksPerBeat);
        default: return block.s8(place.at);
    }
}

// The bytes' value of `value` at a place: for a bar, beat or tick, the position the place holds with
// that part made `value` (held to what 32 bits hold).
std::int64_t placeValue(const platform::ByteBuffer& block, const ZonePlace& place, int value) {
    if (!derivedPart(place.encoding)) return value;
    const std::int64_t ticks = ticksAt(block, place);
    std::int64_t bar = ticks / sp::kTicksPerBar + 1;
    std::int64_t beat = ticks % sp::kTicksPerBar / sp::kTicksPerBeat + 1;
    std::int64_t tick = ticks % sp::kTicksPerBeat;
    if (place.encoding == sp::Encoding::RiffBar) bar = value;
    if (place.encoding == sp::Encoding::RiffBeat) beat = value;
    if (place.encoding == sp::Encoding::RiffTick) tick = value;
    const std::int64_t position = tick + sp::kTicksPerBeat * (beat - 1) + sp::kTicksPerBar * (bar - 1);
    return std::clamp<std::int64_t>(position, 0, std::numeric_limits<std::uint32_t>::max());
}

}  // namespace

bool ZR5SetupClass::StoreZoneValue(value_write_keys::SetupBlocks, int zone, int parameter, int value) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return false;
    platform::ByteBuffer& block = zones()[static_cast<std::size_t>(zone)];
    const std::optional<ZonePlace> place = zonePlace(block, parameter);
    if (!place) return false;
    const std::int64_t bytes = placeValue(block, *place, value);
    // High byte first; a signed value in two's complement.
    for (int b = place->width - 1, shift = 0; b >= 0; --b, shift += 8) {
        block.setU8(place->at + static_cast<std::size_t>(b), static_cast<std::uint8_t>((bytes >> shift) & 0xFF));
    }
    return true;
}

std::optional<int> ZR5SetupClass::ZoneValue(int zone, int parameter) const {
    if (zone < 0 || zone >= kMaxZones) return std::nullopt;
    const platform::ByteBuffer& block = DAT_Z[static_cast<std::size_t>(zone)];
    const std::optional<ZonePlace> place = zonePlace(block, parameter);
    if (!place) return std::nullopt;
    return readPlace(block, *place);
}

std::optional<int> ZR5SetupClass::StoreBaseValue(value_write_keys::SetupBlocks, int parameter, int value) {
    const std::optional<fields::BaseField> field = fields::baseField(parameter);
    if (!field || DAT_B.size() <= field->baseByte) return std::nullopt;
    return fields::storeBase(base(), 0, parameter, value);
}

std::optional<int> ZR5SetupClass::StoreEffectValue(int position, int value) {
    if (DAT_F.size() < static_cast<std::size_t>(kEffectsLength)) return std::nullopt;
    return fields::storeEffect(effects(), 0, position, value);
}
