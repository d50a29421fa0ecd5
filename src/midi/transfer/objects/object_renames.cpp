// Renaming and recategorising programs, setups and layers, in edit and stored, with the change
// sent to the instrument at once.

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/requests/dump_send.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/core/name_fields.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_in_edit.h"

// Holds the key to the store's cells (model/core/value_write_keys.h), a stored program's among
// them, the key of the setup's blocks, that of the layers' values and that of the program in edit's
// blocks: a stored object, the setup in edit, a program in edit or a layer of it renamed.
class value_writers::ObjectRenames {
public:
    static value_write_keys::StoredObjects key() { return {}; }
    static value_write_keys::SetupBlocks setupKey() { return {}; }
    static value_write_keys::LayerValues layerKey() { return {}; }
    static value_write_keys::ProgramBlocks programKey() { return {}; }
};

using platform::ByteBuffer;

namespace Write_Module {

namespace {
using ObjectKinds::kTypeSetup;
using ObjectKinds::kLayers;

ZR5ProgClass* editProgram(int channel) {
    if (channel < 0 || channel >= Program_Banks_Module::kEditChannels) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

// The stored object of an array at `id` (an id the instrument can store under), when the store
// holds it.
template <class Object>
Object* storedObject(ObjectArray<Object> ZR5Class::*array, int id) {
    ZR5Class* store = editState().ZR5OBJ;
    if (store == nullptr || !(store->*array).contains(id)) return nullptr;
    Object& object = (store->*array).write(value_writers::ObjectRenames::key(), id);
    return object.OK() ? &object : nullptr;
}

ByteBuffer nameBytes(const std::string& name) { return ByteBuffer::fromString(MacModule::SendableName(name)); }

}  // namespace

void Change_ProgNameEdit(int channel, const std::string& name) {
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return;
    program->Rename(value_writers::ObjectRenames::programKey(), MacModule::SendableName(MacModule::FixName(name)));
    // The section is packed from the model itself, so the model never refuses it.
    (void)Sent_Module::Send_Edit_ProgCom(channel, {}, DumpFrame::kStatusEdit, true);
}

void Change_ProgCatMEdit(int channel, int category) {
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return;
    program->SetCategory(value_writers::ObjectRenames::programKey(), category);
    // The section is packed from the model itself, so the model never refuses it.
    (void)Sent_Module::Send_Edit_ProgCom(channel, {}, DumpFrame::kStatusEdit, true);
}

platform::Outcome Change_ProgLayerNameEdit(int channel, int layer, const std::string& name) {
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || layer < 0 || layer >= kLayers) return {};
    LayerIntClass* target = program->LAY_X[static_cast<std::size_t>(layer)].get();
    if (target == nullptr || !target->RenameLayer(value_writers::ObjectRenames::layerKey(), MacModule::SendableName(name))) return {};
    return Sent_Module::Send_Edit_Layer(channel, layer, {}, DumpFrame::kStatusEdit);
}

void Change_SetupNameEdit(const std::string& name) {
    ZR5SetupClass& setup = editState().ZR5SET;
    setup.Rename(value_writers::ObjectRenames::setupKey(), MacModule::SendableName(name));
    editState().SetupHasChanged = 1;
    const ByteBuffer payload = setup.PackBase();
    if (payload.empty()) return;  // no base block has arrived yet: nothing to send
    if (MIDI_Module::OnLine()) Model_Module::Dump_Send(0, kTypeSetup, 0, 0, 0, payload, DumpFrame::kStatusEdit);
    setup.Display_Base();
}

platform::Outcome Change_ProgNameRom(int id, const std::string& name) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    ObjProgramClass* program = storedObject(&ZR5Class::Program, id);
    if (program == nullptr) return {};
    program->ReName(nameBytes(name));
    return Write_ProgCom(id, program->EXPORT_Common(), true);
}

platform::Outcome Change_SetupNameRom(int id, const std::string& name) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    ObjSetupClass* setup = storedObject(&ZR5Class::Setup, id);
    if (setup == nullptr) return {};
    setup->ReName(nameBytes(name));
    return Write_SetupBase(id, setup->EXPORT_Base(), true);
}

}  // namespace Write_Module
