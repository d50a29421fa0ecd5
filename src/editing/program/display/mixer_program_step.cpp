/*
 * Turns a mixer record into state on one channel: the program goes either out as a program change
 * or into the setup control, chosen by ZR5_Mode, while the organ mark is only written to the edit
 * state.
 */
#include "editing/program/display/mixer_program_step.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "midi/protocol/exchange/command_messages.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_parameter_description.h"
#include "params/control/parameter_control.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"

namespace Mix_Module {

namespace {

using ObjectKinds::kChannels;
using setup_parameters::kProgramAssign;

}  // namespace

bool AssignChannelProgram(int channel, int id) {
    if (channel < 0 || channel >= kChannels || id < 1 || id > ObjectKinds::kStoreLastId) return false;
    if (editState().ZR5_Mode == 0) {
        Master_Module::COM_ChangeProgram(channel, id);
        return true;
    }
    StSVirPRGCont* assign = New_SetupModule::setupControl(kProgramAssign);
    // Without the control nothing has been stored, and false tells the caller so.
    if (assign == nullptr) return false;
    assign->PutValue(0, channel, id);
    return true;
}

void AssignChannelOrgan(int channel, bool organ) {
    if (channel >= 0 && channel < kChannels) editState().QH7_MODE[static_cast<std::size_t>(channel)] = organ;
}

}  // namespace Mix_Module
