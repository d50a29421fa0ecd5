/*
 * Reads and writes the Status byte of one zone of the setup in edit, with a write going through
 * the setup page's handler when one is attached and straight to the zone edit path otherwise.
 */
#include "editing/setup/zone/zone_status.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "model/objects/edit_state.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace ZoneStatus {

namespace {

bool validZone(int zone) { return zone >= 0 && zone < ObjectKinds::kZones; }

}  // namespace

int StatusOf(int zone) {
    if (!validZone(zone)) return -1;
    const platform::ByteBuffer& block = editState().ZR5SET.DAT_Z[static_cast<std::size_t>(zone)];
    // The byte index must lie inside the block: with kZoneByte 2, a block of 2 bytes answers -1
    // and one of 3 bytes is read.
    if (block.size() <= static_cast<std::size_t>(kZoneByte)) return -1;
    return block.u8(kZoneByte);
}

void PutStatus(int zone, int value) {
    if (!validZone(zone)) return;
    StSVirPRGCont* control = New_SetupModule::setupControl(kParameter);
    if (control != nullptr && ParameterDomains::pageOf(ParameterDomains::kSetup) != nullptr) {
        control->PutValue(0, zone, value);
        return;
    }
    // The control's PutValue is not used on this path, so the range is checked here.
    if (!SetupInEditDispatch::InZoneRange(zone, kParameter, value)) return;
    // The zone and the Status are always a zone parameter's: the edit is taken.
    (void)SetupInEditDispatch::ApplySetupZoneValue(zone, kParameter, value);
}

}  // namespace ZoneStatus
