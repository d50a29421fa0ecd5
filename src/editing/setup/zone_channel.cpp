/*
 * Carries a user-style edit of one zone parameter to either the setup page's handler or the zone
 * edit path, with the MIDI channel as one such parameter.
 */
#include "editing/setup/zone_channel.h"

#include "codec/object_kinds.h"
#include "editing/setup/setup_in_edit_dispatch.h"
#include "model/change_hub.h"
#include "model/setup_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/tables/setup_control_table.h"

namespace Setup_Module {

bool PutZoneParameter(int zone, int parameter, int value) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return false;
    StSVirPRGCont* control = New_SetupModule::setupControl(parameter);
    // Checked ahead of both paths, so the handler path can answer true without a result from
    // PutValue. A parameter without a control has no range here and goes straight to
    // ApplySetupZoneValue.
    if (control != nullptr && (value < control->Min || value > control->Max)) return false;
    if (control != nullptr && HandlerTakesZoneEdit(parameter)) {
        control->PutValue(0, zone, value);
        return true;
    }
    // PutValue is not called on this path, so the control's value is set directly.
    if (control != nullptr) control->mValue = value;
    return SetupInEditDispatch::ApplySetupZoneValue(zone, parameter, value);
}

bool HandlerTakesZoneEdit(int parameter) {
    return New_SetupModule::setupControl(parameter) != nullptr &&
           changeHub().view<ParameterDomains::DomainPage>(ParameterDomains::kSetup) != nullptr;
}

void Set_Zone_Channel(int zone, int channel) {
    (void)PutZoneParameter(zone, setup_parameters::kChannel, channel);  // a refused channel changes nothing
}

}  // namespace Setup_Module
