#include "params/tables/value_tables/setup_values/setup_zone_groups.h"

#include "model/setup/setup_parameter_description.h"
#include "model/setup/setup_zone_layout.h"
#include "params/tables/value_tables/setup_values/setup_zone_fields.h"

namespace New_SetupModule {

namespace {

namespace sp = setup_parameters;

namespace layout = setup_zone_layout;

// Cells count from the block's base: each member row of the first block at the place the description
// gives it; bytes 14 and 15 (no control of their own) go behind the curve. Bytes 2-9 and 19 are not read.
constexpr bool inFirstController(const sp::SetupParameter& p) {
    return p.number >= sp::controllerControl(0, 0) && p.number < sp::controllerControl(0, sp::kControllerRows);
}
constexpr bool inFirstSwitch(const sp::SetupParameter& p) {
    return p.number >= sp::switchControl(0, 0) && p.number < sp::switchControl(0, sp::kSwitchRows);
}
constexpr ZoneField kControllerExtra[] = {s8(7, 14), s8(8, 15)};
constexpr auto kControllerFields = rowFields<countRows(inFirstController) + std::size(kControllerExtra)>(
    inFirstController, layout::kControllersAt, sp::controllerControl(0, 0), kControllerExtra);
// Bytes 2-9, 12-19 and 25 are not read.
constexpr auto kSwitchFields =
    rowFields<countRows(inFirstSwitch)>(inFirstSwitch, layout::kSwitchesAt, sp::switchControl(0, 0));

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
