/*
 * Builds copy-buffer entries from the program, setup, zone or effect chain asked for and puts them
 * in editingState(). An object's name field is joined to its record; store then appends programs,
 * setups and chains, while a zone replaces its buffer. For these kinds the attached menu view is
 * told after the buffer has changed, so it reads the new contents.
 */
#include "editing/core/copy_buffers.h"

#include <cstddef>
#include <string>
#include <vector>

#include "codec/object_kinds.h"
#include "codec/tagged_records.h"
#include "editing/core/edit_context.h"
#include "editing/core/editing_state.h"
#include "model/edit_state.h"
#include "model/object_store.h"
#include "model/program_in_edit.h"
#include "model/effect_chain_model.h"
#include "model/setup_in_edit.h"
#include "model/stored_program.h"
#include "model/stored_effect_chain.h"
#include "model/stored_setup.h"

namespace Copy_Module {

namespace {

constexpr std::size_t kNameField = 20;

// The field is always 20 bytes, so a reader can split name and record by position: a 5-byte name
// gets 15 NUL bytes, a 25-byte name loses its last 5.
std::string nameField(const std::string& name) {
    std::string field = name.substr(0, kNameField);
    field.resize(kNameField, '\0');
    return field;
}

// The buffer is emptied only here, after the callers' checks have passed, so a copy with reset
// that finds no object keeps the old entries.
void store(std::vector<std::string>& buffer, bool reset, std::string entry) {
    if (reset) buffer.clear();
    buffer.push_back(std::move(entry));
    Win_Manage_Module::copyBuffersChanged();
}

// The stored program's record behind its name.
std::string programEntry(const ObjProgramClass& program, int id) {
    return nameField(program.Name()) + program.Format_PRG(id);
}

}  // namespace

// Id 0 selects the program in edit of `channel`; for a stored program `channel` is not looked at.
void Copy_Program_Fun(int channel, int id, bool reset) {
    if (id == 0) {
        if (channel < 0 || channel >= ObjectKinds::kChannels) return;
        const ZR5ProgClass* program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
        if (program == nullptr || program->DAT_C.empty()) return;
        // The program in edit in its stored form, so that every entry has one form.
        ObjProgramClass rendered;
        rendered.CopyFrom(program->Render_Obj());
        store(editingState().Copy_Program, reset, programEntry(rendered, 0));
        return;
    }
    const ZR5Class* objects = editState().ZR5OBJ;
    // contains() comes before the cell is read, and OK() then turns away an empty cell.
    if (objects == nullptr || !objects->Program.contains(id) || !objects->Program(id).OK()) return;
    store(editingState().Copy_Program, reset, programEntry(objects->Program(id), id));
}

void Copy_Setup_Fun(int id, bool reset) {
    const ZR5Class* objects = editState().ZR5OBJ;
    if (objects == nullptr || !objects->Setup.contains(id) || !objects->Setup(id).OK()) return;
    const ObjSetupClass& setup = objects->Setup(id);
    store(editingState().Copy_Setup, reset, nameField(setup.Name()) + setup.Format_STP(id));
}

void Copy_Zone_Fun(int zone) {
    const ZR5SetupClass& setup = editState().ZR5SET;
    if (zone < 0 || zone >= ZR5SetupClass::kMaxZones) return;
    const platform::ByteBuffer& block = setup.DAT_Z[static_cast<std::size_t>(zone)];
    if (block.empty()) return;
    // A zone buffer holds one entry, so it is assigned directly and the view is told here instead
    // of through store.
    editingState().Copy_Zone = nameField(setup.ZoneName(zone)) + ZR5_File_Module::Format_DATA(block.toString());
    Win_Manage_Module::copyBuffersChanged();
}

// Id 0 takes the chain in edit `chain`, provided it exists and holds data; any other id takes the
// stored chain and ignores `chain`.
void Copy_FXChain_Fun(int chain, int id, bool reset) {
    if (id == 0) {
        if (!editState().ZR5Chain.contains(chain)) return;
        const FXChainClass& model = editState().ZR5Chain(chain);
        if (model.Chain.empty()) return;
        store(editingState().Copy_FXChain, reset, nameField(model.ChainName()) + model.Format_FXC(0));
        return;
    }
    const ZR5Class* objects = editState().ZR5OBJ;
    if (objects == nullptr || !objects->FXXChain.contains(id) || !objects->FXXChain(id).OK()) return;
    const auto& stored = objects->FXXChain(id);
    store(editingState().Copy_FXChain, reset, nameField(stored.Name()) + stored.Format_FXC(id));
}

void Copy_ProgCom_Fun(const std::string& text) { editingState().Copy_ProgCom = text; }

}  // namespace Copy_Module
