#include "midi/protocol/exchange/dump_requests.h"

#include "codec/codec_state.h"
#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/object_messages.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/windows/transfer_windows.h"
#include "model/objects/edit_state.h"
#include "model/objects/store/object_store.h"

namespace DumpReq_Module {

namespace {

using namespace DumpFrame;

// Mode byte: a stored object, or the edit buffer of a channel.
int modeFor(int id, int channel) { return id != 0 ? kModeStored : channel; }

// Requests for a stored object name it by id; those for an edit buffer carry id 0.
platform::ByteBuffer ask(int id, int domain, int channel, int segment, int instance) {
    return Dump_Request(id, domain, modeFor(id, channel), segment, instance);
}

}  // namespace

int GET_BANK_N(int id) { return id / 128; }

int GET_PROG_N(int id) { return id - 128 * GET_BANK_N(id); }

platform::ByteBuffer Dump_Request(int id, int domain, int mode, int segment, int instance) {
    platform::ByteBuffer frame = Model_Module::Dump_Print(id, domain, mode, segment, instance, {}, kFunctionRequest);
    frame.append(0xF7);
    MIDI_Module::Send_sysex(true, frame);
    return frame;
}

platform::ByteBuffer ASK_MASTER_MIDI() { return AskSection({kMasterMidiEdits, 0, 0}); }

platform::ByteBuffer ASK_MASTER_FX() { return AskSection({kMasterEffectsEdits, 0, 0}); }

platform::ByteBuffer ASK_MASTER_VOLP() { return Dump_Request(0, kDomainMaster, 0, 3, 0); }

platform::ByteBuffer ASK_PROGRAM_COMM(int id, int channel) {
    if (id == ObjectKinds::kEditBuffer) return AskSection({kProgramCommonEdits, channel, 0});
    return ask(id, kDomainProgram, channel, 0, 0);
}

platform::ByteBuffer ASK_PROGRAM_LAYER(int id, int channel, int layer) {
    return ask(id, kDomainProgram, channel, 1, layer);
}

platform::ByteBuffer ASK_PROGRAM_QH7(int id, int channel) {
    if (id == ObjectKinds::kEditBuffer) return AskSection({kOrganEdits, channel, 0});
    return ask(id, kDomainProgram, channel, 2, 0);
}

platform::ByteBuffer ASK_SUMMARY_PROGRAM(int id, int channel) {
    if (id == ObjectKinds::kEditBuffer) LayerSummary::NoteSummaryAsked(channel);
    return ask(id, kDomainProgram, channel, 3, 0);
}

platform::ByteBuffer ASK_PROGRAM_INFO(int id, int channel) { return ask(id, kDomainProgram, channel, 4, 0); }

platform::ByteBuffer ASK_PROGRAM_VPT(int id, int channel) { return ask(id, kDomainProgram, channel, 5, 0); }

platform::ByteBuffer ASK_SETUP_BASE(int id) {
    if (id == ObjectKinds::kEditBuffer) return AskSection({kSetupBaseEdits, 0, 0});
    return ask(id, kDomainSetup, 0, 0, 0);
}

platform::ByteBuffer ASK_SETUP_FX(int id) {
    if (id == ObjectKinds::kEditBuffer) return AskSection({kSetupEffectsEdits, 0, 0});
    return ask(id, kDomainSetup, 0, 1, 0);
}

platform::ByteBuffer ASK_SETUP_ZONE(int id, int zone) {
    if (id == ObjectKinds::kEditBuffer) return AskSection({kSetupZoneEdits, 0, zone});
    return ask(id, kDomainSetup, 0, 2, zone);
}

platform::ByteBuffer ASK_SUMMARY_SETUP(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (id != 0 && codecState().OFF_LINE && store != nullptr && store->Setup.contains(id)) {
        TransferWindows::view().ShowStoredSetupSummary(id);
    }
    return ask(id, kDomainSetup, 0, 3, 0);
}

platform::ByteBuffer ASK_ALG(int id, int channel, int layer) {
    if (id != 0) return Dump_Request(id, kDomainAlgorithm, kModeStored, 0, 0);
    return Dump_Request(0, kDomainAlgorithm, channel, 1, layer);
}

platform::ByteBuffer ASK_FX_CHAIN(int id, int channel, int chain) {
    if (id != 0) return Dump_Request(id, kDomainEffectChain, kModeStored, 0, 0);
    return Dump_Request(0, kDomainEffectChain, channel, 0, chain);
}

platform::ByteBuffer ASK_FX_CHAINBOX(int id, int channel, int box, int chain) {
    if (id != 0) return Dump_Request(id, kDomainEffectChain, kModeStored, 16 + box, 0);
    return Dump_Request(0, kDomainEffectChain, channel, 16 + box, chain);
}

platform::ByteBuffer ASK_FX_PRESET(int id, int /*a*/, int /*b*/) {
    if (id == 0) return {};
    return Dump_Request(id, kDomainEffectPreset, kModeStored, 2, 0);
}

namespace {

void readWholeObject(int code, int id) {
    if (id < 1) return;
    TransferWindows::view().ShowRecR(code, -1, 0, 0, id);
}

}  // namespace

void ASK_ROM_ALG(int id) { readWholeObject(TransferWindows::kReadAlgorithm, id); }

void ASK_ROM_FXCHAIN(int id) { readWholeObject(TransferWindows::kReadEffectChain, id); }

void ASK_ROM_PROGRAM(int id) { readWholeObject(TransferWindows::kReadProgram, id); }

void ASK_ROM_SETUP(int id) { readWholeObject(TransferWindows::kReadSetup, id); }

void ASK_ROM_FXCHAIN_WRITE(int id) {
    if (id < 1) return;
    TransferWindows::View& dialog = TransferWindows::view();
    dialog.SetWriteFXStatus("Receiving FX Chain...");
    dialog.ReadIntoWriteFX(ObjectMessages::kKindEffectChain, id);
}

platform::ByteBuffer WRITE_MASTER() {
    constexpr int kFunctionStore = 0x11;
    platform::ByteBuffer frame = Model_Module::Dump_Print(0, kDomainMaster, 0, 0, 0, {}, kFunctionStore);
    frame.append(0xF7);
    MIDI_Module::Send_sysex(true, frame);
    return frame;
}

namespace {

// The request of a section, as it goes out.
platform::ByteBuffer sendSectionRequest(const EditedSection& section) {
    const int channel = section.channel;
    switch (section.object) {
    case kProgramCommonEdits: return Dump_Request(0, kDomainProgram, channel, 0, 0);
    case kLayerEdits: return ASK_PROGRAM_LAYER(0, channel, section.sub);
    case kOrganEdits: return Dump_Request(0, kDomainProgram, channel, 2, 0);
    case kSetupBaseEdits: return Dump_Request(0, kDomainSetup, 0, 0, 0);
    case kSetupZoneEdits: return Dump_Request(0, kDomainSetup, 0, 2, section.sub);
    case kSetupEffectsEdits: return Dump_Request(0, kDomainSetup, 0, 1, 0);
    case kMasterMidiEdits: return Dump_Request(0, kDomainMaster, 0, 0, 0);
    case kMasterEffectsEdits: return Dump_Request(0, kDomainMaster, 0, 1, 0);
    default: return {};
    }
}

}  // namespace

platform::ByteBuffer AskSection(const EditedSection& section) {
    platform::ByteBuffer sent = sendSectionRequest(section);
    if (!sent.empty()) protocolState().sectionsAsked.try_emplace(section, false);
    return sent;
}

void EditSent(int channel, int object, int sub) {
    auto asked = protocolState().sectionsAsked.find({object, channel, sub});
    if (asked != protocolState().sectionsAsked.end()) asked->second = true;
}

bool AnswerTaken(const EditedSection& section) {
    auto& asked = protocolState().sectionsAsked;
    auto found = asked.find(section);
    if (found == asked.end()) return true;
    if (!found->second) {
        asked.erase(found);
        return true;
    }
    found->second = false;  // the request sent again is answered after the edit
    (void)sendSectionRequest(section);
    return false;
}

}  // namespace DumpReq_Module
