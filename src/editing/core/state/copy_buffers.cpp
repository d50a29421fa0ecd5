/*
 * Turns programs, setups, effect chains, zones and common blocks into text entries and keeps them
 * in the editing state's copy buffers. The Format functions build an entry from the object in edit
 * or the stored one and return an empty string when there is nothing to copy; the Copy functions
 * put entries into a buffer and announce the change. An object in edit is first checked for
 * reading back unchanged, so a damaged one never replaces an earlier copy. The RecordText
 * functions cut the header off again when an entry is used.
 */
#include "editing/core/state/copy_buffers.h"

#include <cstddef>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "editing/core/state/edit_context.h"
#include "editing/core/state/editing_state.h"
#include "model/core/name_fields.h"
#include "model/core/object_name_field.h"
#include "model/objects/chains_in_edit/effect_chain_model.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_effect_chain.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup/stored_setup.h"
#include "platform/notices/notices.h"

namespace Copy_Module {

namespace {

// Programs, setups and effect chains: the name cut or padded with blanks.
std::string blankNameField(std::string name) {
    MacModule::NameStr(name, ObjectKinds::kNameLength);
    return name;
}

// Layers and zones: the name cut or padded with NUL bytes.
std::string nulNameField(std::string name) {
    MacModule::NameStrN(name, ObjectKinds::kNameLength);
    return name;
}

// Exactly one byte whatever the number, so the record after it starts at a fixed place; 300 would
// be kept as 44.
std::string categoryByte(int category) { return std::string(1, static_cast<char>(category & 0xFF)); }

void store(std::vector<std::string>& buffer, bool reset, std::string entry) {
    // This test comes before the clearing: a copy that found nothing leaves the earlier entries in
    // place, even with `reset`, and announces nothing.
    if (entry.empty()) return;
    if (reset) buffer.clear();
    buffer.push_back(std::move(entry));
    Win_Manage_Module::copyBuffersChanged();
}

// The order is name field, category byte, record; ProgramRecordText relies on it to find the
// record.
std::string programRecord(const ObjProgramClass& program, int id) {
    return blankNameField(program.Name()) + categoryByte(program.CatM()) + program.Format_PRG(id);
}

// The program in edit's own record under id 0, one packed part per block; a stored program reads
// it back whole.
std::string programInEditRecord(int channel) {
    if (channel < 0 || channel >= ObjectKinds::kChannels) return {};
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    // An empty DAT_C counts as no program, so the slot yields no entry.
    if (program == nullptr || program->DAT_C.empty()) return {};
    return blankNameField(program->ProgramName()) + categoryByte(program->ProgramCatM) + program->Format_PRG(0);
}

// A program in edit whose record would read back otherwise is not copied (an absent one is
// nothing to copy).
bool programInEditReadsBack(int channel) {
    // A channel out of range or an empty slot answers true, so no notice appears; the copy then
    // ends quietly because the record comes out empty.
    if (channel < 0 || channel >= ObjectKinds::kChannels) return true;
    ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    return program == nullptr || program->DAT_C.empty() || program->RecordReadsBack();
}

constexpr const char* kProgramNotCopied =
    "The program was not copied: a part of it would not read back from the copy as it is. Receive the program "
    "again.";

// An entry no longer than its header gives an empty view; without the test, substr would throw on
// a shorter one. The view points into `entry`, which must outlive it.
std::string_view after(std::string_view entry, std::size_t header) {
    return entry.size() > header ? entry.substr(header) : std::string_view{};
}

}  // namespace

// Id 0 takes the channel's program in edit and any other id a stored program, for which `channel`
// is ignored.
std::string Format_Program_Fun(int channel, int id) {
    if (id == 0) return programInEditRecord(channel);
    const ZR5Class* objects = editState().ZR5OBJ;
    // The order matters: the id is looked up only once it is known to be there, and formatted only
    // when the object is OK.
    if (objects == nullptr || !objects->Program.contains(id) || !objects->Program(id).OK()) return {};
    return programRecord(objects->Program(id), id);
}

// Has no form for the setup in edit: id 0 is looked up in the store like any other.
std::string Format_Setup_Fun(int id) {
    const ZR5Class* objects = editState().ZR5OBJ;
    if (objects == nullptr || !objects->Setup.contains(id) || !objects->Setup(id).OK()) return {};
    const ObjSetupClass& setup = objects->Setup(id);
    return blankNameField(setup.Name()) + setup.Format_STP(id);
}

// With id 0 `chain` picks the chain in edit; otherwise only `id` counts. Both forms put the name
// field first and no category byte.
std::string Format_FXChain_Fun(int chain, int id) {
    if (id == 0) {
        if (!editState().ZR5Chain.contains(chain)) return {};
        const FXChainClass& model = editState().ZR5Chain(chain);
        if (model.Chain.empty()) return {};
        return blankNameField(model.ChainName()) + model.Format_FXC(0);
    }
    const ZR5Class* objects = editState().ZR5OBJ;
    if (objects == nullptr || !objects->FXXChain.contains(id) || !objects->FXXChain(id).OK()) return {};
    const auto& stored = objects->FXXChain(id);
    return blankNameField(stored.Name()) + stored.Format_FXC(id);
}

// The block is formatted without an id, so the entry does not tell which layer or zone it came
// from.
std::string Format_Block_Fun(const std::string& name, const platform::ByteBuffer& block) {
    return nulNameField(name) + ZR5_File_Module::Format_DATA(block.toString());
}

void Copy_Program_Fun(int channel, int id, bool reset) {
    // Only the program in edit is checked. A refusal is told by a notice, since this function
    // returns nothing, and the buffer stays as it was.
    if (id == 0 && !programInEditReadsBack(channel)) {
        platform::notices().add(kProgramNotCopied);
        return;
    }
    store(editingState().Copy_Program, reset, Format_Program_Fun(channel, id));
}

void Copy_Setup_Fun(int id, bool reset) { store(editingState().Copy_Setup, reset, Format_Setup_Fun(id)); }

platform::Outcome Copy_FXChain_Fun(int chain, int id, bool reset) {
    // A chain that is absent in edit is not a refusal: it goes on to an empty entry, which store
    // ignores, and no failure is returned.
    const bool inEdit = id == 0 && editState().ZR5Chain.contains(chain);
    if (inEdit && !editState().ZR5Chain(chain).RecordReadsBack()) {
        return platform::Outcome::failed("The effect chain cannot be copied whole: receive it again.");
    }
    store(editingState().Copy_FXChain, reset, Format_FXChain_Fun(chain, id));
    return {};
}

// The zone buffer holds a single entry, so a new copy replaces the last one instead of joining a
// list.
void Copy_Zone_Fun(const std::string& name, const platform::ByteBuffer& block) {
    editingState().Copy_Zone = Format_Block_Fun(name, block);
    Win_Manage_Module::copyBuffersChanged();
}

void Copy_Zone_Fun(int zone) {
    const ZR5SetupClass& setup = editState().ZR5SET;
    if (zone < 0 || zone >= ObjectKinds::kZones) return;
    const platform::ByteBuffer& block = setup.DAT_Z[static_cast<std::size_t>(zone)];
    // A zone without data leaves the previous zone copy untouched.
    if (block.empty()) return;
    Copy_Zone_Fun(setup.ZoneName(zone), block);
}

// The text is kept as given, without a name field, and an empty text empties the buffer.
void Copy_ProgCom_Fun(const std::string& text) {
    editingState().Copy_ProgCom = text;
    Win_Manage_Module::copyBuffersChanged();
}

// Despite its name this fills no buffer: it returns the packed effects of the setup in edit for
// the caller to keep.
std::string Copy_SetFX_Fun() { return editState().ZR5SET.PackFX().toString(); }

std::string_view ProgramRecordText(std::string_view entry) { return after(entry, ObjectKinds::kNameLength + kCategoryBytes); }

// Setup entries have no category byte, so the record starts right after the 20-byte name; using
// the program form here would cut into the record.
std::string_view SetupRecordText(std::string_view entry) { return after(entry, ObjectKinds::kNameLength); }

}  // namespace Copy_Module
