#include "params/tables/setup_value_array.h"

#include <optional>

#include "model/setup_parameter_description.h"
#include "model/setup_zone_layout.h"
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

// The effects block's signed pair: the low byte at `at`, less 256 when the byte before is not 0.
std::optional<int> signedPair(const ByteBuffer& b, int at) {
    const auto high = u8(b, at - 1);
    const auto low = u8(b, at);
    if (!high || !low) return std::nullopt;
    return *high == 0 ? *low : *low - 256;
}

// A marker pair: -1 when the byte at `at` is 128 or more, else the byte after it.
std::optional<int> markedPair(const ByteBuffer& b, int at) {
    const auto marker = u8(b, at);
    const auto value = u8(b, at + 1);
    if (!marker || !value) return std::nullopt;
    return *marker >= 128 ? -1 : *value;
}

std::optional<int> word(const ByteBuffer& b, int at) {
    const auto high = u8(b, at);
    const auto low = u8(b, at + 1);
    if (!high || !low) return std::nullopt;
    return *high * 256 + *low;
}

// The effect allocation of channel k: 0 when byte 2 + k is 0, else that byte plus byte 18 + k.
std::optional<int> allocation(const ByteBuffer& b, int k) {
    const auto first = u8(b, 2 + k);
    if (!first) return std::nullopt;
    if (*first == 0) return 0;
    const auto second = u8(b, 18 + k);
    if (!second) return std::nullopt;
    return *first + *second;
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
    store(0, 2284, u8(block, 284));
    store(0, 2282, u8(block, 282));
    store(0, 2283, u8(block, 283));
    for (int i : {189, 231, 233, 235, 239}) store(0, 2000 + i, u8(block, i));
    for (int i = 191; i <= 217; i += 2) store(0, 2000 + i, signedPair(block, i));
    store(0, 2237, signedPair(block, 237));
    for (int i = 241; i <= 279; i += 2) store(0, 2000 + i, signedPair(block, i));
    for (int k = 0; k < 16; ++k) store(0, 3000 + k, allocation(block, k));
    store(0, 3167, u8(block, 167));
    store(0, 3169, u8(block, 169));
    store(0, 3162, word(block, 162));
    store(0, 3164, word(block, 164));
    for (int i : {171, 173, 174, 175}) store(0, 3000 + i, u8(block, i));
    for (int c = 0; c < 16; ++c) {
        store(0, 3100 + c, u8(block, 99 + 2 * c));
        store(0, 3200 + c, u8(block, 131 + 2 * c));
        store(0, 3300 + c, markedPair(block, 34 + 2 * c));
        store(0, 3400 + c, markedPair(block, 66 + 2 * c));
    }
    for (int c = 0; c < 16; ++c) store(0, 3700 + c, u8(block, 286 + 2 * c));
}

void APL_Setup_Zone(int zone, const ByteBuffer& block) {
    if (!isZone(zone)) return;
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (inCommonPart(p)) store(zone, p.number, read(block, p.block));
    }
    if (!setup_zone_layout::isComplete(block)) return;
    store(zone, sp::kProgramAssign, s16(block, setup_zone_layout::programPosition(block)));
}

}  // namespace New_SetupModule
