#include "editing/setup/zone/zone_channel.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/base/setup_page_refresh.h"
#include "editing/setup/zone/zone_program.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/control/parameter_domains.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"

namespace New_SetupModule {

namespace {

using New_SetupModule::kCommonPage;

int storedValue(int zone, int parameter) { return tablesState().STP_PAR(zone, parameter); }

// The zone's program goes out again on its new channel, when the zone holds a program id.
void resendProgram(int zone) {
    const StSVirPRGCont* program = setupControl(setup_parameters::kProgramAssign);
    if (program == nullptr) return;
    const int id = storedValue(zone, setup_parameters::kProgramAssign);
    (void)Multi_Program_ValueChanged(*program, zone, setup_parameters::kProgramAssign, id);  // refused without an id
}

// The AUX FX Channel moves to `channel` (counted from 0) with the zone it followed.
void moveAuxChannel(int channel) {
    changeHub().notify({Subject::SetupEditorPage, kAny, kAny, kAny, kCommonPage});
    // Stored, sent and redrawn (the common page follows its announcement) by the base edit; base 22 is
    // always taken.
    (void)SetupInEditDispatch::ApplySetupBaseValue(kAuxFxChannel - setup_parameters::kFirstBaseNumber, channel);
    if (MIDI_Module::OnLine()) (void)DumpReq_Module::ASK_SETUP_BASE(ObjectKinds::kEditBuffer);  // the reply redraws the base
}

}  // namespace

Subscription Listen(SetupEditorPages& pages) {
    return changeHub().subscribe({Subject::SetupEditorPage}, [&pages](const Change& c) { pages.DisplayCon(c.value); });
}

bool Multi_Channel_ValueChanged(const StSVirPRGCont& /*control*/, int zone, int parameter, int value) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return false;
    // The AUX FX Channel counts from 0, the zone's channel from 1; the stored value, not a control's
    // last shown one, says which channel it is.
    const bool auxFollows = storedValue(0, kAuxFxChannel) == storedValue(zone, parameter) - 1;
    if (!SetupInEditDispatch::EditZoneValue(zone, parameter, value)) return false;
    resendProgram(zone);
    if (auxFollows) moveAuxChannel(value - 1);
    return true;
}

}  // namespace New_SetupModule

namespace Setup_Module {

bool PutZoneParameter(int zone, int parameter, int value) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return false;
    StSVirPRGCont* control = New_SetupModule::setupControl(parameter);
    if (control != nullptr && !SetupInEditDispatch::InZoneRange(zone, parameter, value)) return false;
    if (control != nullptr && HandlerTakesZoneEdit(parameter)) {
        control->PutValue(0, zone, value);
        return true;
    }
    return SetupInEditDispatch::ApplySetupZoneValue(zone, parameter, value);
}

bool HandlerTakesZoneEdit(int parameter) {
    return New_SetupModule::setupControl(parameter) != nullptr &&
           ParameterDomains::pageOf(ParameterDomains::kSetup) != nullptr;
}

void Set_Zone_Channel(int zone, int channel) {
    (void)PutZoneParameter(zone, setup_parameters::kChannel, channel);  // a refused channel changes nothing
}

}  // namespace Setup_Module
