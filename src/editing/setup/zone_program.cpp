#include "editing/setup/zone_program.h"

#include <cstddef>
#include <cstdint>

#include "codec/object_kinds.h"
#include "editing/setup/setup_in_edit_dispatch.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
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
        if (id < control->Min || id > control->Max) return;
        control->mValue = id;
    }
    ZR5SetupClass& setup = editState().ZR5SET;
    platform::ByteBuffer& block = setup.DAT_Z[static_cast<std::size_t>(zone)];
    const auto at = static_cast<std::size_t>(setup.x_Of_Zone_Program(zone));
    if (block.size() >= at + 2) block.setU16(at, static_cast<std::uint16_t>(id));
    // A zone parameter the tables do not describe sends nothing; the block keeps the value.
    (void)SetupInEditDispatch::Upd_Zone(zone, kParameter, id);
}

}  // namespace ZoneProgram
