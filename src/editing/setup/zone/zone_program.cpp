#include "editing/setup/zone/zone_program.h"

#include <cstddef>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/views/mixer_views.h"
#include "editing/setup/base/setup_in_edit_dispatch.h"
#include "editing/setup/base/setup_page_refresh.h"
#include "editing/setup/zone/zone_channel.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/change_hub.h"
#include "model/core/shown_name.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/program/program_categories.h"
#include "model/program/stored_object_lookup.h"
#include "params/control/parameter_control.h"
#include "params/labels/bank_number_text.h"
#include "params/tables/value_tables/setup_controls/setup_control_table.h"
#include "params/tables/value_tables/setup_values/setup_value_array.h"
#include "params/tables/value_tables/tables_state.h"

namespace {

// Whether zone `zone` may take program `id`: a zone 0..15 and an id within the Program Assign
// range (1..5120).
bool takesProgram(int zone, int id) {
    return zone >= 0 && zone < ObjectKinds::kZones && SetupInEditDispatch::InZoneRange(zone, ZoneProgram::kParameter, id);
}

}  // namespace

namespace ZoneProgram {

void PutProgram(int zone, int id) {
    // The setup page's handler follows a new program itself; without it the follow-up comes here,
    // before the id, as the handler sends them.
    if (Setup_Module::HandlerTakesZoneEdit(kParameter)) return (void)Setup_Module::PutZoneParameter(zone, kParameter, id);
    if (!takesProgram(zone, id)) return;
    (void)Setup_Menu_Module::SelectPrgForSetup(zone, id);
    (void)Setup_Module::PutZoneParameter(zone, kParameter, id);  // taken: zone and id were checked
}

}  // namespace ZoneProgram

namespace Setup_Menu_Module {

std::array<std::string, 5> ZoneProgramLines(int id, bool currentZone) {
    const ObjProgramClass* program = StoredObjects::program(id);
    const std::string name = program != nullptr ? ShownName::of(program->Name()) : std::string();
    std::array<std::string, 5> lines{};
    lines[0] = ZR5_Program_Setup_Module::BANKNOPROGNO(id) + name;
    if (!currentZone) return lines;
    const int main = program != nullptr ? program->CatM() : 0;
    const int sub = program != nullptr ? program->CatS() : 0;
    lines[1] = DecimalText::padded(id, 4);
    lines[2] = Program_Banks_Module::CategoryPrg_M(main);
    lines[3] = Program_Banks_Module::CategoryPrg_S(main, sub);
    return lines;
}

namespace {

// What the zone page's display shows, passing with Subject::ZoneProgramShown.
struct ZoneProgramShown {
    std::string name;
    std::array<std::string, 5> lines;
};

}  // namespace

Subscription Listen(ZoneProgramDisplay& display) {
    return changeHub().subscribe({Subject::ZoneProgramShown}, [&display](const Change&) {
        if (const ZoneProgramShown* shown = Passing<ZoneProgramShown>::current()) {
            display.ShowZoneProgram(shown->name, shown->lines);
        }
    });
}

std::string SelectPrgForSetup(int zone, int id) {
    // A value a control's range refuses leaves that parameter as it was; the other still follows.
    (void)Setup_Module::PutZoneParameter(zone, ZoneProgram::kMidiBank, DumpReq_Module::GET_BANK_N(id));
    (void)Setup_Module::PutZoneParameter(zone, ZoneProgram::kMidiProgram, DumpReq_Module::GET_PROG_N(id));
    const bool current = zone == editState().CUR_Zone;
    const std::array<std::string, 5> lines = ZoneProgramLines(id, current);
    const ObjProgramClass* program = StoredObjects::program(id);
    const std::string name = program != nullptr ? ShownName::of(program->Name()) : std::string();
    if (current) {
        const ZoneProgramShown shown{name, lines};
        const Passing<ZoneProgramShown> passing(shown);
        changeHub().notify({Subject::ZoneProgramShown});
    }
    // The mixer shows a zone on the strip of the channel with the zone's number.
    if (zone >= 0 && zone < ObjectKinds::kZones) Mix_Module::ShowProgram(zone, id);
    return lines[0];
}

}  // namespace Setup_Menu_Module

namespace New_SetupModule {

bool Multi_Program_ValueChanged(const StSVirPRGCont& /*control*/, int zone, int parameter, int value) {
    if (!takesProgram(zone, value)) return false;
    const std::string label = Setup_Menu_Module::SelectPrgForSetup(zone, value);
    if (StSVirPRGCont* shown = setupControl(parameter)) shown->ValueLabel = label;
    if (!SetupInEditDispatch::ApplySetupZoneValue(zone, parameter, value)) return false;
    return true;
}

}  // namespace New_SetupModule
