#include "editing/banks/librarian_program_sends.h"

#include <utility>

#include "codec/object_kinds.h"
#include "editing/files/stored_object_sending.h"
#include "editing/program/commands/navigation_commands.h"
#include "files/records/file_state.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transfer/sections/program_in_edit_sends.h"
#include "midi/transfer/sections/section_sends.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/program/librarian_program_record.h"
#include "model/program/program_library.h"

// Holds the key to the program in edit's blocks (model/core/value_write_keys.h).
class value_writers::LibrarianProgramSends {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
    static value_write_keys::StoredObjects storedKey() { return {}; }
};

namespace LibrarianProgramSends {

namespace {

platform::ByteBuffer nameBytes(const std::string& typed) {
    const std::string name = WriteChecks::TypedName(typed);
    return platform::ByteBuffer(std::vector<std::uint8_t>(name.begin(), name.end()));
}

// The store's program at id, or nullptr when the store holds none there.
ObjProgramClass* storedProgram(int id) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || id < 1 || !store->Program.contains(id)) return nullptr;
    return &store->Program.write(value_writers::LibrarianProgramSends::storedKey(), id);
}

platform::Outcome slotAccepted(int bank, int slot) {
    if (slot < 0 || slot >= kSlotsPerBank || bank < 0)
        return platform::Outcome::failed("There is no slot " + std::to_string(slot) + " in bank " + std::to_string(bank) + ".");
    return WriteChecks::IdAccepted(bank * kSlotsPerBank + slot + 1, ObjectKinds::kStoreLastId);
}

// The record parsed into a program in edit; refused when it holds no program.
platform::Outcome parsed(const Patch_Obj& record, ZR5ProgClass& program) {
    Taken taken = program.U_Format_PRG(value_writers::LibrarianProgramSends::key(), record.Data);
    if (!taken) {
        platform::Outcome refused = platform::Outcome::failed("The librarian program holds no program to send.");
        refused += taken.problems;
        return refused;
    }
    return taken.problems;
}

}  // namespace

std::string FactoryRenameRefusal(int id) { return "Factory program ID# " + std::to_string(id) + " cannot be renamed."; }

std::string FactoryWriteRefusal(int id) {
    return "Factory program ID# " + std::to_string(id) + " cannot be overwritten.";
}

Result RenameBankProgram(int id, const std::string& name) {
    if (id >= 1 && id < Loader_declar::Bank_USER_Prg_start()) return {platform::Outcome::failed(FactoryRenameRefusal(id))};
    ObjProgramClass* stored = storedProgram(id);
    if (stored == nullptr || !stored->OK()) return {};
    ObjProgramClass renamed = *stored;
    renamed.ReName(nameBytes(name));
    if (!MIDI_Module::OnLine()) {
        *stored = std::move(renamed);
        return {{}, true};
    }
    return {StoredObjectSending::Send_ROM(renamed, id, true)};
}

platform::Outcome RenameLibraryProgram(int category, int index, const std::string& name) {
    Lib_Prg_Module::ProgramLibrary& library = fileState().Library;
    if (category < 0 || category >= Lib_Prg_Module::kRows) return {};
    auto& programs = library.LIB_PRG[static_cast<std::size_t>(category)];
    if (index < 0 || index >= static_cast<int>(programs.size())) return {};
    ObjProgramClass& program = programs[static_cast<std::size_t>(index)];
    if (!program.OK()) return {};
    ObjProgramClass renamed = program;
    renamed.ReName(nameBytes(name));
    if (platform::Outcome refused = Lib_Prg_Module::renameRefusal(program, renamed); !refused) return refused;
    program = std::move(renamed);
    library.LIB_PRG_On = true;
    return {};
}

Result Edit_BankProg(int id, int channel) {
    const ObjProgramClass* stored = storedProgram(id);
    if (stored == nullptr || !stored->OK()) return {};
    Result result = Edit_LibProg(*stored, channel);
    if (!result.outcome) return result;
    result.outcome = CommandModule::Edit_Program(channel, true);
    return result;
}

Result Edit_LibProg(const ObjProgramClass& program, int channel) {
    if (!program.OK()) return {};
    const bool online = MIDI_Module::OnLine();
    return {SectionSends::Send_EDIT(program, channel), !online};
}

Result LibSend_Write_Patch(const Patch_Obj& record, int bank, int slot) {
    if (record.Data.empty()) return {};
    if (platform::Outcome accepted = slotAccepted(bank, slot); !accepted) return {accepted};
    const int id = bank * kSlotsPerBank + slot + 1;
    if (id < Loader_declar::Bank_USER_Prg_start()) return {platform::Outcome::failed(FactoryWriteRefusal(id))};
    ZR5ProgClass program;
    if (platform::Outcome read = parsed(record, program); !read) return {read};
    if (!MIDI_Module::OnLine()) {
        if (ObjProgramClass* stored = storedProgram(id)) stored->CopyFrom(program.Render_Obj());
        return {{}, true};
    }
    return {ProgramInEditSends::Send(program, 0, id, true)};
}

Result LibSend_Edit_Patch(const Patch_Obj& record, bool /*flag*/) {
    if (record.Data.empty()) return {};
    ZR5ProgClass program;
    if (platform::Outcome read = parsed(record, program); !read) return {read};
    const bool online = MIDI_Module::OnLine();
    return {ProgramInEditSends::Send(program, editState().CUR_CHANNEL, 0, true), !online};
}

platform::Outcome LSelectPrg(int bank, int slot) {
    if (platform::Outcome accepted = slotAccepted(bank, slot); !accepted) return accepted;
    return CommandModule::Select_Program(editState().CUR_CHANNEL, bank * kSlotsPerBank + slot + 1, false);
}

}  // namespace LibrarianProgramSends
