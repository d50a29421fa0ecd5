// Section writes into stored objects, store commands and the algorithm save.

#include "midi/transfer/objects/object_writes.h"

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/protocol/requests/dump_send.h"
#include "midi/transfer/objects/write_checks.h"
#include "model/core/change_hub.h"
#include "model/core/name_fields.h"
#include "model/core/object_name_field.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "params/tables/value_tables/program/layer_parameter_table.h"

// Holds the key to the layers' values and the key to the store's cells
// (model/core/value_write_keys.h): a layer's algorithm built from the algorithm editor's wiring and
// stored off line, a setup's base stored before its send.
class value_writers::ObjectWrites {
public:
    static value_write_keys::LayerValues layerKey() { return {}; }
    static value_write_keys::StoredObjects key() { return {}; }
};

using platform::ByteBuffer;

namespace Write_Module {

namespace {

using ObjectKinds::kTypeEffectChain;
using ObjectKinds::kTypeProgram;
using ObjectKinds::kTypeSetup;
constexpr int kOpStore = 0x11;
constexpr int kLayerAlgorithmControl = 300;

// Off line nothing stores the algorithm on the instrument and nothing would answer a request: the
// store takes the layer's algorithm under the id and the layer takes the id, in the local copy only
// (a layer whose algorithm does not unpack to one leaves the store as it was).
void storeLayerAlgorithm(int channel, int layer, int id) {
    const auto cell = [](int n) { return static_cast<std::size_t>(n); };
    const auto& programs = editState().ZR5EDIT;
    if (channel < 0 || cell(channel) >= programs.size() || !programs[cell(channel)]) return;
    const auto& layers = programs[cell(channel)]->LAY_X;
    if (layer < 0 || cell(layer) >= layers.size() || !layers[cell(layer)] || editState().ZR5OBJ == nullptr) return;
    const platform::ByteBuffer algorithm =
        MIDI_codec_Module::Data_Unpack(layers[cell(layer)]->MakeAlg(value_writers::ObjectWrites::layerKey()));
    (void)editState().ZR5OBJ->Alg.write(value_writers::ObjectWrites::key(), id).CopyFrom(algorithm);
    if (StSVirPRGCont* control = New_ProgramModule::layerControl(kLayerAlgorithmControl)) {
        control->PutValue(channel, layer, id);
    }
}


// The store-command payload: the name cut to 16 bytes and padded with NUL to 18, then F7.
platform::ByteBuffer storePayload(const std::string& name) {
    platform::ByteBuffer payload = platform::ByteBuffer::fromString(MacModule::SendableName(MacModule::FixName(name)));
    payload.append(0xF7);
    return payload;
}

void writeStored(int id, int type, int section, const platform::ByteBuffer& payload, int op) {
    Model_Module::Dump_Send(id, type, DumpFrame::kModeStored, section, 0, payload, op);
}

}  // namespace

platform::Outcome Write_ProgCom(int id, const platform::ByteBuffer& data, bool /*flag*/) {
    if (data.empty()) return {};
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    if (!MIDI_Module::OnLine()) return {};
    writeStored(id, kTypeProgram, DumpFrame::kSegmentProgramCommon, WriteChecks::WithSendableName(data, ObjectKinds::kNameLength), DumpFrame::kStatusEdit);
    return {};
}

platform::Outcome Write_SetupBase(int id, const platform::ByteBuffer& data, bool /*flag*/) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted || data.empty()) return accepted;
    // A section the store refuses as damaged is not sent either.
    ZR5Class* store = editState().ZR5OBJ;
    if (store != nullptr && !store->Setup.write(value_writers::ObjectWrites::key(), id).IMPORT_Base(data)) return {};
    if (!MIDI_Module::OnLine()) return {};
    writeStored(id, kTypeSetup, DumpFrame::kSegmentSetupBase, data, DumpFrame::kStatusEdit);
    return {};
}

platform::Outcome Write_Prog_Info(int id, const ByteBuffer& block, bool /*flag*/) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    writeStored(id, kTypeProgram, DumpFrame::kSegmentInfo, block, DumpFrame::kStatusStored);
    return {};
}

platform::Outcome Write_Prog_VPS(int id, const ByteBuffer& block, bool /*flag*/) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    writeStored(id, kTypeProgram, DumpFrame::kSegmentTable, block, DumpFrame::kStatusStored);
    return {};
}

platform::Outcome Write_Prog_Obj(const std::string& name, int channel, int id) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    Model_Module::Dump_Send(id, kTypeProgram, channel, 0, 0, storePayload(name), kOpStore);
    return {};
}

platform::Outcome Write_Setup_Obj(const std::string& name, int id) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    Model_Module::Dump_Send(id, kTypeSetup, 0, 0, 0, storePayload(name), kOpStore);
    // Off line nothing was stored, so the edits are still unsaved.
    if (MIDI_Module::OnLine()) editState().SetupHasChanged = 0;
    return {};
}

platform::Outcome Write_FXChain_Obj(const std::string& name, int id, int chain) {
    if (auto accepted = WriteChecks::IdAccepted(id, Loader_declar::OBJrange_Fxc()); !accepted) return accepted;
    Model_Module::Dump_Send(id, kTypeEffectChain, 0, 0, chain, storePayload(name), kOpStore);
    Master_Module::COM_FXBOXleave(editState().Cur_Chain);
    changeHub().notify({Subject::WriteEffectChainStored});
    return {};
}

platform::Outcome Write_Alg_As(int channel, int layer, int id) {
    if (auto accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    if (!MIDI_Module::OnLine()) {
        storeLayerAlgorithm(channel, layer, id);
        return {};
    }
    Master_Module::COM_ALGSave(channel, layer, id);
    // The layer now uses the algorithm under `id`, as after any choice of it: the edit of its
    // algorithm control stores and sends that and asks once for the stored algorithm, the layer and
    // the layer's algorithm. A control that does not take the id (none, or one whose range the id
    // is outside of) leaves the stored algorithm to be asked for here.
    StSVirPRGCont* control = New_ProgramModule::layerControl(kLayerAlgorithmControl);
    if (control != nullptr && id >= control->Min && id <= control->Max) {
        control->PutValue(channel, layer, id);
    } else if (protocolState().FIFO) {
        protocolState().FIFO->RequestOne(RequestTransaction::kStoredAlgorithm, id);
    }
    return {};
}

ByteBuffer IPVP_Header(const ByteBuffer& block) {
    const std::size_t size = block.size();
    return ByteBuffer{0, 0, static_cast<std::uint8_t>((size / 256) & 0xFF), static_cast<std::uint8_t>(size % 256)};
}


}  // namespace Write_Module
