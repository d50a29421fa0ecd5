// The section receivers: each puts one received section into the editor's mirror of the
// instrument's edit buffers (the program in edit of a channel, the setup in edit, the master
// settings) and then has the windows show it. A section the mirror refuses (too short for its
// block) leaves the mirror unchanged and is not shown; the receiver answers the problem, and the
// caller tells it. A section a window asked for, edited since, is not taken: it is asked again
// (midi/protocol/exchange/dump_requests.h).

#include "codec/midi_codec.h"
#include "codec/object_kinds.h"
#include "midi/protocol/exchange/command_messages.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "midi/protocol/exchange/receive_hooks.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "midi/protocol/receivers/fifo_receivers.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_banks.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/setup/setup_eq_send_hold.h"
#include "model/setup/setup_in_edit.h"
#include "model/setup_fields/master_object.h"

using platform::ByteBuffer;
using platform::Outcome;

// Holds the key to the program in edit's blocks (model/core/value_write_keys.h).
class value_writers::ProgramSectionReceivers {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
    static value_write_keys::SetupBlocks setupKey() { return {}; }
};

namespace {

// The program in edit of a channel, or the problem why there is none.
Outcome editProgram(int channel, ZR5ProgClass*& program) {
    program = nullptr;
    if (channel < 0 || channel >= ObjectKinds::kChannels) {
        return Outcome::failed(RequestTransaction::OutOfRangeText("channel", channel));
    }
    program = editState().ZR5EDIT[static_cast<std::size_t>(channel)].get();
    if (!program) return Outcome::failed("No program in edit on channel " + std::to_string(channel + 1));
    return {};
}

Outcome master(MasterClass*& settings) {
    settings = editState().ZR5MASTER;
    if (!settings) return Outcome::failed("No master settings to receive into");
    return {};
}

// The setup the instrument last used becomes the setup in edit: selected on the instrument, then
// its base and zone summary are asked for. Answers the selection's problem.
Outcome selectLastSetup(int id) {
    Outcome selected = Master_Module::COM_ChangeSetup(id);
    (void)DumpReq_Module::ASK_SETUP_BASE(0);     // sent at once; the frame is not kept
    (void)DumpReq_Module::ASK_SUMMARY_SETUP(0);  // sent at once; the frame is not kept
    return selected;
}

}  // namespace

Outcome FIFOReceivers::Receive_Edit_Prog_Comm(int channel, const ByteBuffer& text) {
    ZR5ProgClass* program = nullptr;
    if (Outcome found = editProgram(channel, program); !found) return found;
    if (!DumpReq_Module::AnswerTaken({DumpReq_Module::kProgramCommonEdits, channel, 0})) return {};  // asked again
    if (Outcome taken = program->Unpack_Common(value_writers::ProgramSectionReceivers::key(), text); !taken) return taken;
    ReceiveHooks::receiveDisplay().Display_Common(channel);
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Layer(int channel, int layer, const ByteBuffer& text) {
    ZR5ProgClass* program = nullptr;
    if (Outcome found = editProgram(channel, program); !found) return found;
    if (layer < 0 || layer >= ObjectKinds::kLayers) return Outcome::failed(RequestTransaction::OutOfRangeText("layer", layer));
    if (!DumpReq_Module::AnswerTaken({DumpReq_Module::kLayerEdits, channel, layer})) return {};  // asked again
    if (Outcome taken = program->Unpack_Layer(value_writers::ProgramSectionReceivers::key(), layer, text); !taken) return taken;
    ReceiveHooks::receiveDisplay().Display_Layer(channel, layer);
    return {};
}

Outcome FIFOReceivers::Receive_Edit_QH7(int channel, const ByteBuffer& text) {
    ZR5ProgClass* program = nullptr;
    if (Outcome found = editProgram(channel, program); !found) return found;
    if (!DumpReq_Module::AnswerTaken({DumpReq_Module::kOrganEdits, channel, 0})) return {};  // asked again
    if (Outcome taken = program->Unpack_QH7(value_writers::ProgramSectionReceivers::key(), text); !taken) return taken;
    ReceiveHooks::receiveDisplay().Display_QH7(channel);
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Prog_INFO(int channel, const ByteBuffer& text) {
    ZR5ProgClass* program = nullptr;
    if (Outcome found = editProgram(channel, program); !found) return found;
    if (Outcome taken = program->Unpack_Info(value_writers::ProgramSectionReceivers::key(), text); !taken) return taken;
    ReceiveHooks::receiveDisplay().Decode_IP(channel, program->DAT_I);
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Prog_VPT(int channel, const ByteBuffer& text) {
    ZR5ProgClass* program = nullptr;
    if (Outcome found = editProgram(channel, program); !found) return found;
    if (Outcome taken = program->Unpack_VPTB(value_writers::ProgramSectionReceivers::key(), text); !taken) return taken;
    auto& display = ReceiveHooks::receiveDisplay();
    display.Decode_VP(channel, program->DAT_VPS);
    display.Display_VPT(channel);
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Setup_Base(const ByteBuffer& text) {
    if (!DumpReq_Module::AnswerTaken({DumpReq_Module::kSetupBaseEdits, 0, 0})) return {};  // asked again
    const Taken base = editState().ZR5SET.Unpack_Base(value_writers::ProgramSectionReceivers::setupKey(), text);
    if (!base) return base.problems;
    editState().ZR5SET.Display_Base();
    // The base is taken and the read goes on: what was held to a limit is a problem of the reply.
    if (!base.problems) ReportProblem(base.problems.text());
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Setup_Zone(int zone, const ByteBuffer& text) {
    if (zone < 0 || zone >= ObjectKinds::kZones) return Outcome::failed(RequestTransaction::OutOfRangeText("zone", zone));
    if (!DumpReq_Module::AnswerTaken({DumpReq_Module::kSetupZoneEdits, 0, zone})) return {};  // asked again
    if (Outcome taken = editState().ZR5SET.Unpack_Zone(value_writers::ProgramSectionReceivers::setupKey(), zone, text); !taken) return taken;
    editState().ZR5SET.Display_Zone(zone);
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Setup_FX(const ByteBuffer& text) {
    if (!DumpReq_Module::AnswerTaken({DumpReq_Module::kSetupEffectsEdits, 0, 0})) return {};  // asked again
    ZR5SetupClass& setup = editState().ZR5SET;
    const ByteBuffer edited = setup.DAT_F;
    if (Outcome taken = setup.Unpack_FX(value_writers::ProgramSectionReceivers::setupKey(), text); !taken) return taken;
    // While the editor's own send of the block waits, the EQ as edited is what the instrument gets.
    if (SetupEqSendHold::waiting()) SetupEqSendHold::keepEditedBytes(setup.DAT_F.write(value_writers::ProgramSectionReceivers::setupKey()), edited);
    setup.Display_FX();
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Master_MIDI(const ByteBuffer& text) {
    MasterClass* settings = nullptr;
    if (Outcome found = master(settings); !found) return found;
    if (!DumpReq_Module::AnswerTaken({DumpReq_Module::kMasterMidiEdits, 0, 0})) return {};  // asked again
    if (Outcome taken = settings->SetMM(text); !taken) return taken;
    ReceiveHooks::receiveDisplay().Master_MIDI_Taken();
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Master_FX(const ByteBuffer& text) {
    MasterClass* settings = nullptr;
    if (Outcome found = master(settings); !found) return found;
    if (!DumpReq_Module::AnswerTaken({DumpReq_Module::kMasterEffectsEdits, 0, 0})) return {};  // asked again
    if (Outcome taken = settings->SetFX(text); !taken) return taken;
    ReceiveHooks::receiveDisplay().Master_FX_Taken();
    return {};
}

Outcome FIFOReceivers::Receive_Edit_Master_EDIT(const ByteBuffer& text) {
    MasterClass* settings = nullptr;
    if (Outcome found = master(settings); !found) return found;
    settings->setEDIT(text);
    auto& display = ReceiveHooks::receiveDisplay();
    display.Master_EDIT_Taken();
    // In setup mode the editor follows the setup the instrument last used.
    using ObjectKinds::kSetupMode;
    constexpr std::size_t kLastSetupHigh = 2;
    if (editState().ZR5_Mode != kSetupMode || settings->DAT_E.size() < kLastSetupHigh + 2) return {};
    const int id = settings->DAT_E.u8(kLastSetupHigh) * 256 + settings->DAT_E.u8(kLastSetupHigh + 1);
    if (id < 0 || id > ZR5Class::lastIdOf(ObjectKinds::Kind::Setup)) {
        return Outcome::failed(RequestTransaction::OutOfRangeText("setup id", id));
    }
    return selectLastSetup(id);
}

// Program ids outside the store are not taken, and the rest of the block is still shown; the
// answer then names those ids. In program mode the main window shows the current channel's program
// as selected the first time since start, and again whenever the block changes it.
Outcome FIFOReceivers::Receive_Edit_Master_VOLP(const ByteBuffer& text) {
    MasterClass* settings = nullptr;
    if (Outcome found = master(settings); !found) return found;
    EditState& state = editState();
    const auto channel = static_cast<std::size_t>(state.CUR_CHANNEL);
    const int before = state.CUR_Prg.at(channel);
    settings->VolpData = text;
    MasterClass::VolpTaken volp = settings->UnpackVolp();
    if (!volp.taken) return volp.taken;
    using ObjectKinds::kProgramMode;
    if (state.ZR5_Mode == kProgramMode && (!state.Loaded_PN || state.CUR_Prg[channel] != before)) {
        TransferWindows::view().Select_Prg_Program(state.CUR_CHANNEL, state.CUR_Prg[channel]);
        state.Loaded_PN = true;
    }
    ReceiveHooks::receiveDisplay().Master_VOLP_Taken();
    return volp.refusedIds;
}
