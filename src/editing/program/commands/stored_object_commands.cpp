/*
 * Serves the write, info, copy and paste commands for programs and setups, working on the shared
 * edit state. Editor_ROM_Functions filters kind and id, then branches on the operation. Copy and
 * paste meet in the copy buffers: a copy fills a buffer, and a later paste reads its front entry,
 * asks the user and then writes the store or sends to the instrument. The write dialogs take their
 * name from the program or setup in edit, not from the stored object at the id.
 */
#include "editing/program/commands/stored_object_commands.h"

#include <cstddef>
#include <string>
#include <vector>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/core/progress_reads.h"
#include "editing/core/state/copy_buffers.h"
#include "editing/core/state/editing_state.h"
#include "editing/files/stored_object_sending.h"
#include "editing/program/commands/navigation_commands.h"
#include "midi/ports/midi_send.h"
#include "model/core/window_openers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"
#include "platform/data/byte_buffer.h"
#include "platform/dialogs/dialogs.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them: a copied object pasted off line.
class value_writers::StoredObjectCommands {
public:
    static value_write_keys::StoredObjects key() { return {}; }
};

namespace Win_Manage_Module {

namespace {

constexpr int kSongMode = 2;

// Returned by reference so that Write_Program can change the channel's id in place.
int& shownProgramId() { return editState().CUR_Prg[static_cast<std::size_t>(editState().CUR_CHANNEL)]; }

// Null for a channel out of range as well as for a channel whose slot holds no program, so callers
// test the pointer before use.
ZR5ProgClass* currentProgramInEdit() {
    const int channel = editState().CUR_CHANNEL;
    if (channel < 0 || channel >= ObjectKinds::kChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

void openWriteProgram(int id) {
    const ZR5ProgClass* program = currentProgramInEdit();
    if (program == nullptr) return;
    openWindows(&WindowOpeners::WritePRG_ShowMe, id, kWriteProgramToInstrument, program->ProgramName(),
                program->ProgramCatM);
}

void openWriteSetup(int id) {
    openWindows(&WindowOpeners::WriteSTP_ShowMe, id, kWriteSetupToInstrument, editState().ZR5SET.SetupName(), 0);
}

// Op 1: read afresh through the progress window when it can, else from the editor's own store.
void copyStored(int kind, int id) {
    if (kind == kKindProgram) {
        // A true answer leaves the copy to the progress window; the direct copy runs only on
        // false, so the two never both run here.
        if (!ProgressReads::ShowRecR(kCopyStoredProgram, -1, 0, 0, id)) Copy_Module::Copy_Program_Fun(0, id, true);
    } else {
        if (!ProgressReads::ShowRecR(kCopyStoredSetup, -1, 0, 0, id)) Copy_Module::Copy_Setup_Fun(id, true);
    }
}

// Cuts at the first NUL, so "Piano" followed by three NULs gives "Piano". Without a NUL, find
// answers npos and substr keeps the whole name.
std::string shownName(const std::string& name) { return name.substr(0, name.find('\0')); }

bool pasteConfirmed(const std::string& word, int id, const std::string& copied, const std::string& stored) {
    const std::string question = "Paste " + shownName(copied) + " over " + word + " ID# " + DecimalText::padded(id, 4) +
                                 "   " + shownName(stored) + "?";
    // The answer is compared with the position of "Yes" in the button list, counted from 0.
    // Changing the order of the buttons means changing the 1 too; each other answer counts as a
    // refusal.
    return platform::dialogs().question(question, {"Cancel", "Yes"}) == 1;
}

// The two overloads give pasteStored one name for both kinds; false means the entry could not be
// read into the object.
bool readInto(ObjProgramClass& object, const std::string& entry) {
    return object.U_Format_PRG(Copy_Module::ProgramRecordText(entry));
}
bool readInto(ObjSetupClass& object, const std::string& entry) {
    return static_cast<bool>(object.U_Format_STP(Copy_Module::SetupRecordText(entry)));
}

// The factory programs are never overwritten.
bool factoryProgram(int kind, int id) {
    // Both ends of the range belong to the factory bank. A setup never matches, whatever its id.
    return kind == kKindProgram && id >= Loader_declar::Bank_ROM_Prg_start() && id <= Loader_declar::Bank_ROM_Prg_end();
}

// Op 2 for one kind: the copy is read into a copy of the stored object, which the store takes only
// off line (at once) or once the instrument has acknowledged it.
template <class Object>
platform::Outcome pasteStored(ObjectArray<Object>& array, const std::vector<std::string>& buffer, int kind,
                              const std::string& word, int id) {
    if (buffer.empty() || buffer.front().empty()) return {};
    // Must come before array(id) is used below, which relies on the id being one the store holds.
    if (!array.contains(id)) return platform::Outcome::failed("Cannot send an object to ID# " + std::to_string(id) + "!");
    if (factoryProgram(kind, id)) {
        return platform::Outcome::failed("Program ID# " + DecimalText::padded(id, 4) +
                                         " is a factory program: nothing was pasted over it.");
    }
    // Reading into a local copy keeps the store untouched when the entry turns out unreadable or
    // the user cancels.
    Object copy = array(id);
    if (!readInto(copy, buffer.front()))
        return platform::Outcome::failed("Nothing was pasted: the copied " + word + " could not be read.");
    // A refusal answers the same empty outcome as a finished paste, so the caller sees no problem
    // in either case.
    if (!pasteConfirmed(word, id, copy.Name(), array(id).Name())) return {};
    // Asked after the dialog closes, so the connection as it stands when the user agrees decides
    // between writing and sending.
    if (!MIDI_Module::OnLine()) {
        array.write(value_writers::StoredObjectCommands::key(), id).CopyFrom(copy.DATA);
        return {};
    }
    return StoredObjectSending::Send_ROM(copy, id, true);
}

platform::Outcome pasteStored(int kind, int id) {
    ZR5Class* objects = editState().ZR5OBJ;
    if (objects == nullptr) return {};
    const EditingState& buffers = editingState();
    // The array type picks the template's Object. Whatever is not a program is taken as a setup,
    // which holds because Editor_ROM_Functions lets only these two kinds through.
    if (kind == kKindProgram) return pasteStored(objects->Program, buffers.Copy_Program, kind, "program", id);
    return pasteStored(objects->Setup, buffers.Copy_Setup, kind, "setup", id);
}

}  // namespace

void Write_Program() {
    if (editState().ZR5_Mode == kSongMode) return;
    int& id = shownProgramId();
    // Since id is a reference, this changes the channel's current program id itself, and the 1
    // stays even if no dialog opens.
    if (id == 0) id = 1;
    openWriteProgram(id);
}

platform::Outcome Program_Info() {
    platform::Outcome selected;
    if (!editState().Loaded_PN) {
        selected = CommandModule::Select_Program(editState().CUR_CHANNEL, 1, false);
        // Set whatever the selection answered, so a failed first selection is not repeated by the
        // next call.
        editState().Loaded_PN = true;
    }
    const int id = shownProgramId();
    if (id == 0) return selected;
    reopenInfoPage(id);
    return selected;
}

platform::Outcome Editor_ROM_Functions(int kind, int op, int id) {
    // copyStored and pasteStored rely on this filter, as they treat each kind other than a program
    // as a setup. An unknown kind, id or operation answers no problem.
    if (id < 1 || (kind != kKindProgram && kind != kKindSetup)) return {};
    switch (op) {
        case kOpCopy:
            copyStored(kind, id);
            return {};
        case kOpPaste:
            return pasteStored(kind, id);
        case kOpWrite:
            // Each kind gets its own write dialog (a program is never offered the setup writer).
            if (kind == kKindProgram) {
                openWriteProgram(id);
            } else {
                openWriteSetup(id);
            }
            return {};
        default:
            return {};
    }
}

}  // namespace Win_Manage_Module
