/*
 * Announces that a window's program-wide rows need laying out; the notice carries no switch value,
 * so ShowGlobalRows reads it through CurrentGlobalsON.
 */
#include "editing/program/pages/program_global_rows.h"

#include <cstddef>

#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"

namespace New_ProgramModule {

bool CurrentGlobalsON() {
    const EditState& state = editState();
    const int channel = state.CUR_CHANNEL;
    // Rejects a negative channel before the cast, which would turn it into a huge index.
    if (channel < 0 || static_cast<std::size_t>(channel) >= state.ZR5EDIT.size()) return false;
    const auto& program = state.ZR5EDIT[static_cast<std::size_t>(channel)];
    return program != nullptr && program->GlobalsON;
}

void PRGGLB_SET_L() { changeHub().notify({Subject::LayerPageGlobalRows}); }

void PRGGLB_SET_K() { changeHub().notify({Subject::OrganEditorGlobalRows}); }

}  // namespace New_ProgramModule
