/*
 * Builds dump requests, sends them and returns the bytes sent; an empty buffer means nothing went
 * out. Sections asked for through AskSection are noted in protocolState().sectionsAsked until
 * their answer is taken. EditSent marks a noted section when an edit of it goes out meanwhile, and
 * AnswerTaken then turns the outdated answer away and asks again. Reads of whole objects are
 * handed to the transfer windows instead of being sent from here.
 */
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
    // The id decides the mode byte as well: id 300 gives kModeStored and the channel is ignored,
    // while id 0 on channel 5 gives mode 5.
    return Dump_Request(id, domain, modeFor(id, channel), segment, instance);
}

// The domain and segment of each section a window asks for (EditedSection::object).
struct SectionRequest {
    int object;
    int domain;
    int segment;
};
// Rows are found by their object value, so their order is free. A section kind without a row
// cannot be asked for.
constexpr SectionRequest kSectionRequests[] = {
    {kProgramCommonEdits, kDomainProgram, 0}, {kLayerEdits, kDomainProgram, 1},
    {kOrganEdits, kDomainProgram, 2},         {kSetupBaseEdits, kDomainSetup, 0},
    {kSetupZoneEdits, kDomainSetup, 2},       {kSetupEffectsEdits, kDomainSetup, 1},
    {kMasterMidiEdits, kDomainMaster, 0},     {kMasterEffectsEdits, kDomainMaster, 1},
};

const SectionRequest* requestOf(int object) {
    for (const SectionRequest& row : kSectionRequests) {
        if (row.object == object) return &row;
    }
    return nullptr;
}

// The request of the section of object `id` (the edit copy's for id 0), as it goes out.
platform::ByteBuffer sendSectionRequest(const EditedSection& section, int id = ObjectKinds::kEditBuffer) {
    // Zone 3 of setup 300, for example, becomes the setup domain, stored mode, segment 2, instance
    // 3.
    const SectionRequest* row = requestOf(section.object);
    // AskSection relies on this empty result to avoid noting a section that was never requested.
    if (row == nullptr) return {};
    return ask(id, row->domain, section.channel, row->segment, section.sub);
}

// A section of a stored object, or the edit copy's, which is remembered until its answer comes.
platform::ByteBuffer askFor(const EditedSection& section, int id) {
    // The key in sectionsAsked holds no object id, so a stored object's request noted there could
    // not be told from the edit copy's.
    return id == ObjectKinds::kEditBuffer ? AskSection(section) : sendSectionRequest(section, id);
}

}  // namespace

// Id 300 gives bank 2 here and number 44 in GET_PROG_N. Neither function limits its result: id -1
// gives bank 0 and number -1, so callers that need data bytes must check.
int GET_BANK_N(int id) { return id / 128; }

int GET_PROG_N(int id) { return id - 128 * GET_BANK_N(id); }

// The request carries no data, and the closing F7 is appended here before sending.
platform::ByteBuffer Dump_Request(int id, int domain, int mode, int segment, int instance) {
    platform::ByteBuffer frame = Model_Module::Dump_Print(id, domain, mode, segment, instance, {}, kFunctionRequest);
    frame.append(0xF7);
    MIDI_Module::Send_sysex(true, frame);
    return frame;
}

platform::ByteBuffer ASK_MASTER_MIDI() { return AskSection({kMasterMidiEdits, 0, 0}); }

platform::ByteBuffer ASK_MASTER_FX() { return AskSection({kMasterEffectsEdits, 0, 0}); }

// This segment has no row in kSectionRequests, so it is requested directly and not noted as asked.
platform::ByteBuffer ASK_MASTER_VOLP() { return Dump_Request(0, kDomainMaster, 0, 3, 0); }

platform::ByteBuffer ASK_PROGRAM_COMM(int id, int channel) { return askFor({kProgramCommonEdits, channel, 0}, id); }

platform::ByteBuffer ASK_PROGRAM_LAYER(int id, int channel, int layer) {
    return sendSectionRequest({kLayerEdits, channel, layer}, id);
}

platform::ByteBuffer ASK_PROGRAM_QH7(int id, int channel) { return askFor({kOrganEdits, channel, 0}, id); }

// Only the edit buffer's summary is noted with LayerSummary, and that happens before the request
// goes out.
platform::ByteBuffer ASK_SUMMARY_PROGRAM(int id, int channel) {
    if (id == ObjectKinds::kEditBuffer) LayerSummary::NoteSummaryAsked(channel);
    return ask(id, kDomainProgram, channel, 3, 0);
}

platform::ByteBuffer ASK_PROGRAM_INFO(int id, int channel) { return ask(id, kDomainProgram, channel, 4, 0); }

platform::ByteBuffer ASK_PROGRAM_VPT(int id, int channel) { return ask(id, kDomainProgram, channel, 5, 0); }

platform::ByteBuffer ASK_SETUP_BASE(int id) { return askFor({kSetupBaseEdits, 0, 0}, id); }

platform::ByteBuffer ASK_SETUP_FX(int id) { return askFor({kSetupEffectsEdits, 0, 0}, id); }

platform::ByteBuffer ASK_SETUP_ZONE(int id, int zone) { return askFor({kSetupZoneEdits, 0, zone}, id); }

// Off line, a summary held in the local store is shown at once; the request is sent in either
// case.
platform::ByteBuffer ASK_SUMMARY_SETUP(int id) {
    const ZR5Class* store = editState().ZR5OBJ;
    if (id != 0 && codecState().OFF_LINE && store != nullptr && store->Setup.contains(id)) {
        TransferWindows::view().ShowStoredSetupSummary(id);
    }
    return ask(id, kDomainSetup, 0, 3, 0);
}

// A stored algorithm is segment 0 with no instance. The edit buffer's is segment 1 with the layer
// as instance, so layer 3 on channel 2 goes out as mode 2, segment 1, instance 3.
platform::ByteBuffer ASK_ALG(int id, int channel, int layer) {
    if (id != 0) return Dump_Request(id, kDomainAlgorithm, kModeStored, 0, 0);
    return Dump_Request(0, kDomainAlgorithm, channel, 1, layer);
}

platform::ByteBuffer ASK_FX_CHAIN(int id, int channel, int chain) {
    if (id != 0) return Dump_Request(id, kDomainEffectChain, kModeStored, 0, 0);
    return Dump_Request(0, kDomainEffectChain, channel, 0, chain);
}

// Boxes follow the chain's own segment from 16 up: box 5 is segment 21. The chain number counts
// only for the edit buffer, since a stored chain is named by its id.
platform::ByteBuffer ASK_FX_CHAINBOX(int id, int channel, int box, int chain) {
    if (id != 0) return Dump_Request(id, kDomainEffectChain, kModeStored, 16 + box, 0);
    return Dump_Request(0, kDomainEffectChain, channel, 16 + box, chain);
}

// Presets are requested only as stored objects, so id 0 sends nothing and returns an empty buffer.
platform::ByteBuffer ASK_FX_PRESET(int id, int /*a*/, int /*b*/) {
    if (id == 0) return {};
    return Dump_Request(id, kDomainEffectPreset, kModeStored, 2, 0);
}

namespace {

// Ids below 1, the edit buffer's 0 among them, open no transfer.
void readWholeObject(int code, int id) {
    if (id < 1) return;
    TransferWindows::view().ShowRecR(code, -1, 0, 0, id);
}

}  // namespace

void ASK_ROM_ALG(int id) { readWholeObject(TransferWindows::kReadAlgorithm, id); }

void ASK_ROM_FXCHAIN(int id) { readWholeObject(TransferWindows::kReadEffectChain, id); }

void ASK_ROM_PROGRAM(int id) { readWholeObject(TransferWindows::kReadProgram, id); }

void ASK_ROM_SETUP(int id) { readWholeObject(TransferWindows::kReadSetup, id); }

// The status text is set before the read starts, so it cannot overwrite a status the read sets
// itself.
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

// try_emplace leaves an existing entry alone: asking again must not clear the mark of an edit sent
// since the first request, whose answer may still be on its way.
platform::ByteBuffer AskSection(const EditedSection& section) {
    platform::ByteBuffer sent = sendSectionRequest(section);
    if (!sent.empty()) protocolState().sectionsAsked.try_emplace(section, false);
    return sent;
}

// Does nothing when no answer is awaited for the section, as there is then no older answer to
// guard against.
void EditSent(int channel, int object, int sub) {
    auto asked = protocolState().sectionsAsked.find({object, channel, sub});
    if (asked != protocolState().sectionsAsked.end()) asked->second = true;
}

// True means the caller may use the answer. Ask, edit, answer: the entry goes from false to true,
// this returns false and asks again; the second answer finds false, removes the entry and is used.
// A further edit in between repeats the round. An answer to a section not noted is accepted.
bool AnswerTaken(const EditedSection& section) {
    auto& asked = protocolState().sectionsAsked;
    auto found = asked.find(section);
    if (found == asked.end()) return true;
    if (!found->second) {
        asked.erase(found);
        return true;
    }
    // The entry is kept and only its mark cleared, so the request can go out through
    // sendSectionRequest without being noted anew.
    found->second = false;  // the request sent again is answered after the edit
    (void)sendSectionRequest(section);
    return false;
}

}  // namespace DumpReq_Module
