#include "params/tables/setup_zone_groups.h"

#include "model/setup_parameter_description.h"
#include "model/setup_zone_layout.h"
#include "params/tables/setup_zone_fields.h"

namespace New_SetupModule {

namespace {

namespace sp = setup_parameters;

// Cells count from the block's base. The cells do not follow the byte order: the destination type
// comes from the last byte, and bytes 14 and 15 (no control of their own) go behind the curve.
// Bytes 2-9 and 19 are not read.
constexpr ZoneField kControllerFields[] = {
    s16(0, 0),   // Destination
    s16(2, 10),  // Scale
    s16(3, 12),  // Offset
    s8(7, 14),
    s8(8, 15),
    s8(4, 16),  // Entry
    s8(5, 17),  // Exit
    s8(6, 18),  // Curve
    s8(1, 20),  // Destin. Type
};

// Bytes 2-9, 12-19 and 25 are not read.
constexpr ZoneField kSwitchFields[] = {
    s16(0, 0),   // On Control
    s16(1, 10),  // OFF Control
    s8(2, 20),   // ON Value
    s8(3, 21),   // OFF Value
    s8(4, 22),   // Entry State
    s8(5, 23),   // Exit State
    s8(6, 24),   // Type
    s8(7, 26),   // Dest. Type
};

static_assert(fitsGroup(kControllerFields, setup_zone_layout::kControllerLength));
static_assert(fitsGroup(kSwitchFields, setup_zone_layout::kSwitchLength));
// A block's cells stay inside its ten; the zone's blocks are those the rows number.
static_assert(setup_zone_layout::kControllerBlocks == sp::kControllers);
static_assert(setup_zone_layout::kSwitchBlocks <= sp::kSwitches);

}  // namespace

void Zone_Group_Controls(int zone, int base, const platform::ByteBuffer& block) {
    storeFields(zone, base, block, kControllerFields);
}

void Zone_Group_Switches(int zone, int base, const platform::ByteBuffer& block) {
    storeFields(zone, base, block, kSwitchFields);
}

}  // namespace New_SetupModule
