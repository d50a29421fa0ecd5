#include "params/tables/setup_value_array.h"

#include <optional>

#include "model/setup_effect_values.h"
#include "model/setup_parameter_description.h"
#include "model/setup_zone_layout.h"
#include "params/tables/setup_key_trigger_values.h"
#include "params/tables/tables_state.h"

using platform::ByteBuffer;

namespace New_SetupModule {

namespace {

bool isZone(int zone) { return zone >= 0 && zone < kSetupValueRows; }

void store(int zone, int parameter, std::optional<int> value) {
    if (value) tablesState().STP_PAR[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)] = *value;
}

// Readings of a block byte or field; nothing when the block does not hold its bytes.
std::optional<int> u8(const ByteBuffer& b, int at) {
    if (at < 0 || static_cast<std::size_t>(at) >= b.size()) return std::nullopt;
    return b.u8(static_cast<std::size_t>(at));
}

std::optional<int> s8(const ByteBuffer& b, int at) {
    const auto v = u8(b, at);
    if (!v) return std::nullopt;
    return *v > 127 ? *v - 256 : *v;
}

// High byte first; a high byte of 128 or more makes it negative.
std::optional<int> s16(const ByteBuffer& b, int at) {
    const auto high = u8(b, at);
    const auto low = u8(b, at + 1);
    if (!high || !low) return std::nullopt;
    const int word = *high * 256 + *low;
    return *high >= 128 ? word - 65536 : word;
}

namespace sp = setup_parameters;

// A zone parameter's value in the zone's common part.
std::optional<int> read(const ByteBuffer& b, const sp::BytePlace& place) {
    switch (place.encoding) {
        case sp::Encoding::SignedWord: return s16(b, place.byte);
        case sp::Encoding::SignedNotNegative: {
            const auto v = s8(b, place.byte);
            if (!v) return v;
            return *v < 0 ? 0 : *v;
        }
        default: break;
    }
    return s8(b, place.byte);
}

// The zone parameters the zone page shows from the zone's common part (the program id lies after
// the pads).
bool inCommonPart(const sp::SetupParameter& p) {
    return !p.isBase() && p.block.exists() && p.block.encoding != sp::Encoding::ProgramId;
}

// Arp Sync and the tempo rows are not taken from the base block.
bool takenFromBase(const sp::SetupParameter& p) {
    return p.isBase() && p.block.exists() && p.block.encoding != sp::Encoding::WriteOnly && p.number != sp::kArpSync;
}

}  // namespace

int SetupValue(int zone, int parameter) {
    if (!isZone(zone) || parameter < 0 || parameter >= kSetupValueCells) return 0;
    return tablesState().STP_PAR[static_cast<std::size_t>(zone)][static_cast<std::size_t>(parameter)];
}

void APL_SetupBase(const ByteBuffer& block) {
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (takenFromBase(p)) store(0, p.number, u8(block, p.block.byte));
    }
}

void APL_SetupEQCOMP(const ByteBuffer& block) {
    for (const setup_effects::EffectParameter& p : setup_effects::kEffectParameters) {
        for (int c = 1; c <= p.channels; ++c) store(0, p.number + c - 1, setup_effects::readValue(block, p, c));
    }
}

void APL_Setup_Zone(int zone, const ByteBuffer& block) {
    if (!isZone(zone)) return;
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (inCommonPart(p)) store(zone, p.number, read(block, p.block));
    }
    if (!setup_zone_layout::isComplete(block)) return;
    store(zone, sp::kProgramAssign, s16(block, setup_zone_layout::programPosition(block)));
    APL_Zone_KeyTriggers(zone, block);
}

}  // namespace New_SetupModule
