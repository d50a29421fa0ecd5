// What the program browser shows when the common block of a stored program arrives: the reply is
// only the signal, the texts come from the store's copy of the program, as the bank grid beside it.

#include <string>
#include <vector>

#include "editing/program/program_display.h"
#include "codec/object_kinds.h"
#include "editing/program/program_selection_display.h"
#include "files/record_readers.h"
#include "model/change_hub.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "model/stored_program.h"

namespace ProgramDisplay {

namespace {

const std::string kOrganMark = "-QH7-";

}  // namespace

void Receive_ROM_Prog_Comm_Cur(int id) {
    Load_Obj_from_File_Module::RepaintBankGrid(ObjectKinds::kKindProgram);
    const int channel = editState().CUR_CHANNEL;
    if (id != editState().CUR_Prg[static_cast<std::size_t>(channel)]) return;
    const ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Program.contains(id) || !store->Program[id].OK()) return;
    const ObjProgramClass& program = store->Program[id];
    const std::vector<std::string> captions = ZR5_Program_Setup_Module::programCaptions(id, program);
    std::string button = captions[0];
    if (program.QH7on()) button += "     " + kOrganMark;
    changeHub().notify({Subject::ProgramBrowserShown, channel, kAny, kAny, id});
    SetChannelCaption(channel, button);
}

}  // namespace ProgramDisplay
