/*
 * Makes a program the current one of a channel and brings the attached views in line with it. The
 * choice is recorded in the edit state first; the display and the grid are then looked up in the
 * change hub, and either may be absent without affecting the other. The override at the end lets
 * callers of the transfer windows' view reach the same routine.
 */
#include "editing/program_selection_display.h"

#include <cstddef>

#include "codec/object_kinds.h"
#include "editing/program_display.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "model/program_categories.h"
#include "model/stored_program.h"
#include "params/labels/bank_number_text.h"

namespace ZR5_Program_Setup_Module {

namespace {
const std::string kOrganMark = "-QH7-";
}  // namespace

std::vector<std::string> programCaptions(int id, const ObjProgramClass& program) {
    std::vector<std::string> captions{BANKNOPROGNO(id) + program.Name(),
                                      Program_Banks_Module::CategoryPrg_M(program.CatM()),
                                      Program_Banks_Module::CategoryPrg_S(program.CatM(), program.CatS()), ""};
    captions[3] = program.QH7on() ? kOrganMark : "Layers: " + std::to_string(program.FUN_Layer_Count());
    return captions;
}

void Select_Prg_Program(int channel, int id) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return;
    editState().CUR_Prg[static_cast<std::size_t>(channel)] = id;
    ChangeHub& hub = changeHub();
    if (auto* lcd = hub.view<ProgramDisplay::ProgramBrowserLcd>()) {
        const ZR5Class* store = editState().ZR5OBJ;
        // The order matters: the id is tested with contains before it indexes the store, and a
        // slot that is not OK is treated like an id not held.
        if (store != nullptr && store->Program.contains(id) && store->Program[id].OK()) {
            const ObjProgramClass& program = store->Program[id];
            lcd->setNameCap(program.Name());
            lcd->SetCaptions(programCaptions(id, program));
        } else {
            lcd->setNameCap("");
            lcd->SetCaptions({BANKNOPROGNO(id), "", "", ""});
        }
    }
    if (auto* grid = hub.view<ProgramRowSelection>()) grid->SelectProgramRow(id);
}

void ProgramSelectionDisplay::Select_Prg_Program(int channel, int id) {
    // The qualified name picks the free function; unqualified, the call would find this method
    // again and recurse without end.
    ZR5_Program_Setup_Module::Select_Prg_Program(channel, id);
}

}  // namespace ZR5_Program_Setup_Module
