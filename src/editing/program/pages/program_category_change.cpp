#include "editing/program/pages/program_category_change.h"

#include "editing/files/stored_object_sending.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/objects/write_checks.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them: a stored program's category changed.
class value_writers::ProgramCategoryChange {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace Write_Module {

platform::Outcome Change_ProgCatMRom(int id, int category) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !store->Program.contains(id)) return {};
    ObjProgramClass& program = store->Program.write(value_writers::ProgramCategoryChange::key(), id);
    if (!program.OK()) return {};
    const int previous = program.CatM();
    program.ReCatM(category);
    if (!MIDI_Module::OnLine()) return {};  // off line the store keeps the change and nothing is sent
    // Refused while another transfer runs: the category stays as it was.
    platform::Outcome sent = StoredObjectSending::Send_ROM(program, id, true);
    if (!sent) program.ReCatM(previous);
    return sent;
}

}  // namespace Write_Module
