#include "midi/transfer/spool/edit_buffer_sends.h"

#include <algorithm>
#include <cstdint>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/inbound/receive_declarations.h"
#include "midi/protocol/requests/dump_send.h"
#include "model/objects/chains_in_edit/effect_chain_slots.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/layer_object.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup_fields/master_object.h"

// Holds the keys to the program in edit's blocks, the setup in edit's, the layers' values and the
// chains in edit (model/core/value_write_keys.h).
class value_writers::EditBufferSends {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
    static value_write_keys::SetupBlocks setupKey() { return {}; }
    static value_write_keys::LayerValues layerKey() { return {}; }
    static value_write_keys::ChainsInEdit chainKey() { return {}; }
};

namespace Sent_Module {

namespace {

using platform::ByteBuffer;
using namespace DumpFrame;
constexpr int kSectionParameterTable = 5;
constexpr int kSectionAlgorithmOfLayer = 1;
constexpr int kSectionChainBase = 0;
using ObjectKinds::kLayers;

// A packed section: at least one data byte (0..127), then F7 as its last byte.
bool isSectionPayload(const platform::ByteBuffer& payload) {
    if (payload.size() < 2 || payload.u8(payload.size() - 1) != 0xF7) return false;
    return std::all_of(payload.begin(), payload.end() - 1, [](std::uint8_t byte) { return byte < 0x80; });
}

// One section into an edit copy (id 0); false for a payload that is not a section. Off line the
// section stays the editor's own: nothing goes out, and the callers go on as if it had.
bool sendSection(int type, int c, int d, int e, const platform::ByteBuffer& payload, int op) {
    if (!isSectionPayload(payload)) return false;
    if (MIDI_Module::OnLine()) Model_Module::Dump_Send(0, type, c, d, e, payload, op);
    return true;
}

ZR5ProgClass* editProgram(int channel) {
    if (channel < 0 || channel > 15) return nullptr;
    return editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
}

FIFOClass* receiver() { return protocolState().FIFO.get(); }

bool validChain(int chain) {
    return chain >= 0 && chain <= 127 && editState().ZR5Chain.contains(chain);
}

}  // namespace

platform::Outcome Send_Edit_ProgCom(int channel, const platform::ByteBuffer& data, int op, bool echo) {
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr) return {};
    ByteBuffer payload = data;
    if (payload.empty()) {
        if (program->DAT_C.empty()) return {};  // no common block to send yet
        program->CollectCommon();
        payload = program->PackCommon();
    } else if (!isSectionPayload(payload)) {
        return {};
    } else if (platform::Outcome taken = program->Unpack_Common(value_writers::EditBufferSends::key(), payload); !taken) {
        return taken;
    }
    if (!sendSection(kDomainProgram, channel, DumpFrame::kSegmentProgramCommon, 0, payload, op)) return {};
    if (echo && receiver() != nullptr) (void)receiver()->Receive_Edit_Prog_Comm(channel, payload);
    return {};
}

// The echoes below give the receivers a section that the model has just taken, so they cannot refuse
// it; their results do not matter.
platform::Outcome Send_Edit_Layer(int channel, int layer, const platform::ByteBuffer& data, int op) {
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || layer < 0 || layer >= kLayers) return {};
    LayerIntClass& object = *program->LAY_X[static_cast<std::size_t>(layer)];
    const ByteBuffer block = data.empty() ? object.Collect_Layer(layer) : data;
    if (platform::Outcome taken = program->Set_Layer(value_writers::EditBufferSends::key(), layer, block); !taken) return taken;
    const ByteBuffer payload = program->PackLayer(layer);
    if (!sendSection(kDomainProgram, channel, DumpFrame::kSegmentLayer, layer, payload, op)) return {};
    // The editors show the layer through its receive routine, given the section just sent; the
    // message itself is not fed back as if the instrument had sent it.
    if (receiver() != nullptr) (void)receiver()->Receive_Edit_Layer(channel, layer, payload);
    return {};
}

void Send_Edit_Prog_Info(int channel, const ByteBuffer& block, int op, bool /*flag*/) {
    ZR5ProgClass* program = editProgram(channel);
    // A damaged section is neither sent nor taken.
    if (program == nullptr || block.empty() || !ZR5ProgClass::CheckInfoSection(block)) return;
    if (!sendSection(kDomainProgram, channel, DumpFrame::kSegmentInfo, 0, block, op)) return;
    (void)program->Unpack_Info(value_writers::EditBufferSends::key(), block);  // checked above, so it is taken
}

void Send_Edit_Prog_VPS(int channel, const ByteBuffer& block, int op, bool /*flag*/) {
    ZR5ProgClass* program = editProgram(channel);
    // A damaged section is neither sent nor taken.
    if (program == nullptr || block.empty() || !ZR5ProgClass::CheckVPSSection(block)) return;
    if (!sendSection(kDomainProgram, channel, kSectionParameterTable, 0, block, op)) return;
    (void)program->Unpack_VPTB(value_writers::EditBufferSends::key(), block);  // checked above, so it is taken
}

void Send_Edit_Alg(int channel, int layer, const platform::ByteBuffer& data, int op, bool echo) {
    ZR5ProgClass* program = editProgram(channel);
    if (program == nullptr || layer < 0 || layer >= kLayers) return;
    const auto slot = static_cast<std::size_t>(layer);
    const ByteBuffer payload = data.empty() ? program->LAY_X[slot]->MakeAlg(value_writers::EditBufferSends::layerKey()) : data;
    if (!isSectionPayload(payload)) return;
    program->Alg_Data.write(value_writers::EditBufferSends::key())[slot] = payload;
    sendSection(kDomainAlgorithm, channel, kSectionAlgorithmOfLayer, layer, program->Alg_Data[slot], op);
    if (echo) ReceiveHooks::replyReceivers().Receive_Edit_Alg(channel, layer, payload);
}

platform::Outcome Send_Edit_SetupFX(const platform::ByteBuffer& data, int op, bool echo) {
    ZR5SetupClass& setup = editState().ZR5SET;
    ByteBuffer payload = data;
    if (payload.empty()) {
        payload = setup.PackFX();
    } else if (!isSectionPayload(payload)) {
        return {};
    } else if (platform::Outcome taken = setup.Unpack_FX(value_writers::EditBufferSends::setupKey(), payload); !taken) {
        return taken;
    }
    if (!sendSection(kDomainSetup, 0, DumpFrame::kSegmentSetupEffects, 0, payload, op)) return {};
    if (echo && receiver() != nullptr) (void)receiver()->Receive_Edit_Setup_FX(payload);
    return {};
}

platform::Outcome Send_Edit_MasterFX(const platform::ByteBuffer& data, int op, bool echo) {
    MasterClass* master = editState().ZR5MASTER;
    if (master == nullptr) return {};
    ByteBuffer payload = data;
    if (payload.empty()) {
        payload = master->PackFX();
    } else if (!isSectionPayload(payload)) {
        return {};
    } else if (platform::Outcome taken = master->SetFX(payload); !taken) {
        return taken;
    }
    if (!sendSection(kDomainMaster, 0, DumpFrame::kSegmentSetupEffects, 0, payload, op)) return {};
    if (echo && receiver() != nullptr) (void)receiver()->Receive_Edit_Master_FX(payload);
    return {};
}

// The chain echoes show a section the model has just taken: what they meet is what the model
// answered above, which is told once.
platform::Outcome Send_Edit_FXBase(int chain, const platform::ByteBuffer& data, int op, bool echo) {
    if (!isSectionPayload(data) || !validChain(chain)) return {};
    // The chain model takes the base and becomes the chain in edit; a damaged base changes nothing.
    FXChainClass& model = editState().ZR5Chain.write(value_writers::EditBufferSends::chainKey(), chain);
    Taken taken = model.SetChain(value_writers::EditBufferSends::chainKey(), data, chain);
    if (!taken) return taken.problems;
    editState().Cur_Chain = chain;
    if (!sendSection(kDomainEffectChain, 0, kSectionChainBase, chain, model.Chain, op)) return taken.problems;
    if (echo) (void)ReceiveHooks::replyReceivers().Receive_Edit_FX_Chain(data, chain);
    return taken.problems;
}

platform::Outcome Send_Edit_FXChainBox(int chain, int box, const platform::ByteBuffer& data, int op, bool echo) {
    if (!isSectionPayload(data) || !validChain(chain) || box < 0 || box >= ObjectKinds::kEffectBoxes) return {};
    FXChainClass& model = editState().ZR5Chain.write(value_writers::EditBufferSends::chainKey(), chain);
    if (platform::Outcome taken = model.SetChainBox(value_writers::EditBufferSends::chainKey(), data, box); !taken)
        return taken;
    editState().Cur_Chain = chain;
    const platform::ByteBuffer& payload = model.ChainBox[static_cast<std::size_t>(box)];
    if (!sendSection(kDomainEffectChain, 0, DumpFrame::kSegmentFirstBox + box, chain, payload, op)) return {};
    if (echo) (void)ReceiveHooks::replyReceivers().Receive_Edit_FX_ChainBox(data, box);
    return {};
}

void Send_Edit_FXBase_JS(int chain, const platform::ByteBuffer& data, int op) {
    if (data.empty() || chain < 0 || chain > 127) return;
    sendSection(kDomainEffectChain, 0, kSectionChainBase, chain, data, op);
}

void Send_Edit_FXChainBox_JS(int chain, int box, const platform::ByteBuffer& data, int op) {
    if (!isSectionPayload(data) || chain < 0 || chain > 127 || box < 0 || box >= ObjectKinds::kEffectBoxes) return;
    editState().Cur_Chain = chain;
    sendSection(kDomainEffectChain, 0, DumpFrame::kSegmentFirstBox + box, chain, data, op);
}

}  // namespace Sent_Module
