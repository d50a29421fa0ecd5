/*
 * Routes a new program id for a zone through the Program Assign control when the setup page is
 * attached, and otherwise applies it directly to the zone.
 */
#include "editing/setup/zone_program.h"

#include "codec/object_kinds.h"
#include "editing/setup/setup_in_edit_dispatch.h"
#include "model/change_hub.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/tables/setup_control_table.h"

namespace ZoneProgram {

void PutProgram(int zone, int id) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return;
    StSVirPRGCont* control = New_SetupModule::setupControl(kParameter);
    if (control != nullptr && changeHub().view<ParameterDomains::DomainPage>(ParameterDomains::kSetup) != nullptr) {
        control->PutValue(0, zone, id);
        return;
    }
    if (control != nullptr) {
        // The range test precedes the assignment, so a refused id leaves the control's value as it
        // was.
        if (id < control->Min || id > control->Max) return;
        control->mValue = id;
    }
    // The zone and Program Assign are always a zone parameter's: the edit is taken.
    (void)SetupInEditDispatch::ApplySetupZoneValue(zone, kParameter, id);
}

}  // namespace ZoneProgram
