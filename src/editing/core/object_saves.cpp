/*
 * Carries the windows' stores and renames to the write module, and holds the question asked before
 * a write. The stores, the layer rename and the renames by id return an Outcome the caller has to
 * show; the other renames in edit return nothing.
 */
#include "editing/core/object_saves.h"

#include "midi/transfer/objects/object_writes.h"
#include "midi/transfer/objects/write_checks.h"
#include "platform/dialogs/dialogs.h"

namespace ObjectSaves {

platform::Outcome WriteProgram(const std::string& name, int channel, int id) {
    return Write_Module::Write_Prog_Obj(name, channel, id);
}
platform::Outcome WriteSetup(const std::string& name, int id) { return Write_Module::Write_Setup_Obj(name, id); }
// Unlike the program and setup stores, this takes no name.
platform::Outcome WriteAlgorithm(int channel, int layer, int id) { return Write_Module::Write_Alg_As(channel, layer, id); }

void RenameProgramInEdit(int channel, const std::string& name) { Write_Module::Change_ProgNameEdit(channel, name); }
void ChangeProgramCategoryInEdit(int channel, int category) { Write_Module::Change_ProgCatMEdit(channel, category); }
platform::Outcome RenameLayerInEdit(int channel, int layer, const std::string& name) {
    return Write_Module::Change_ProgLayerNameEdit(channel, layer, name);
}
void RenameSetupInEdit(const std::string& name) { Write_Module::Change_SetupNameEdit(name); }
platform::Outcome RenameStoredProgram(int id, const std::string& name) { return Write_Module::Change_ProgNameRom(id, name); }
platform::Outcome RenameStoredSetup(int id, const std::string& name) { return Write_Module::Change_SetupNameRom(id, name); }

std::string TypedName(const std::string& utf8) { return WriteChecks::TypedName(utf8); }

bool ConfirmWrite(const std::string& question) {
    // The answer is the button's index in the list below, counted from 0, so reordering the
    // buttons means changing this too. Any other answer counts as not writing.
    constexpr int kWrite = 1;  // the second button
    return platform::dialogs().question(question, {"Cancel", "Write"}) == kWrite;
}

}  // namespace ObjectSaves
