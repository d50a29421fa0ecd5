/*
 * Builds the field tables of a zone's common and program groups at compile time from the setup
 * parameter rows, then reads the groups' bytes into cells through them. The static asserts stop
 * the build when a field no longer fits its group. Key triggers are decoded from the same program
 * group after its fixed fields.
 */
#include "params/tables/value_tables/setup_values/setup_zone_common_program.h"

#include <algorithm>
#include <cstddef>

#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_zone_layout.h"
#include "params/tables/value_tables/setup_values/setup_key_trigger_values.h"
#include "params/tables/value_tables/setup_values/setup_zone_fields.h"

namespace New_SetupModule {

namespace {

namespace sp = setup_parameters;

namespace layout = setup_zone_layout;

// The common group's fields are the rows' own places: every zone row with a byte in the common part.
constexpr bool inCommonGroup(const sp::SetupParameter& p) {
    // Tests the first byte only: a two-byte field at byte 38 would pass here, and fitsGroup below
    // would reject it, since 38 + 2 exceeds 39.
    return !p.isBase() && p.block.byte >= 0 && !p.block.afterPads && p.block.byte < layout::kCommonLength &&
           p.block.encoding != sp::Encoding::ProgramId;
}

constexpr ZoneField fieldOf(const sp::SetupParameter& p) { return fieldOfRow(p, 0, p.number); }

constexpr std::size_t countCommon() {
    std::size_t n = 0;
    for (const sp::SetupParameter& p : sp::kSetupParameters) n += inCommonGroup(p) ? 1 : 0;
    return n;
}

// Parallel arrays: entry k of both belongs to the same row, as a ZoneField has no place for the
// flag.
struct CommonFields {
    ZoneField field[countCommon()];
    bool notNegative[countCommon()];  // a negative value is read as 0
};

constexpr CommonFields buildCommon() {
    CommonFields t{};
    std::size_t k = 0;
    for (const sp::SetupParameter& p : sp::kSetupParameters) {
        if (!inCommonGroup(p)) continue;
        // Must come before the field's line, which advances k.
        t.notNegative[k] = p.block.encoding == sp::Encoding::SignedNotNegative;
        t.field[k++] = fieldOf(p);
    }
    return t;
}

constexpr CommonFields kCommon = buildCommon();
static_assert(fitsGroup(kCommon.field, setup_zone_layout::kCommonLength));

// Bytes 4-6 are not read; the key-trigger entries follow the count.
constexpr int kTriggerCount = 39;  // no control of its own
constexpr bool inProgramGroup(const sp::SetupParameter& p) {
    return !p.isBase() && p.block.afterPads && p.block.byte >= layout::kProgramAt;
}
// Offsets count from the program id, so the id is bytes 0-1 and the trigger count byte 7.
constexpr ZoneField kProgramExtra[] = {s16(sp::kProgramAssign, 0), u8(kTriggerCount, 7)};
constexpr auto kProgramFields =
    rowFields<countRows(inProgramGroup) + std::size(kProgramExtra)>(inProgramGroup, layout::kProgramAt, 0, kProgramExtra);
static_assert(fitsGroup(kProgramFields, setup_zone_layout::kProgramLength));
static_assert(sp::at(sp::kProgramAssign).block.encoding == sp::Encoding::ProgramId);
// Keeps the count's cell from being shared with a setup parameter.
static_assert(!sp::isParameter(kTriggerCount));

}  // namespace

void Zone_Group_Common(int zone, const platform::ByteBuffer& block) {
    for (std::size_t k = 0; k < std::size(kCommon.field); ++k) {
        const ZoneField& f = kCommon.field[k];
        const auto value = readField(block, f);
        // A one-byte field of 254 reads as -2 and is stored as 0 when flagged, as -2 otherwise.
        if (value) storeCell(zone, f.cell, kCommon.notNegative[k] ? std::max<std::int64_t>(*value, 0) : *value);
    }
}

void Zone_Group_Program(int zone, const platform::ByteBuffer& block) {
    storeFields(zone, 0, block, kProgramFields);
    Zone_Group_KeyTriggers(zone, block);
}

}  // namespace New_SetupModule
