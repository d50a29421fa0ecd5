/*
 * Turns a kind and id, or a channel, into a request to the instrument. Stored objects pass a range
 * check and then the on-line check before their request function is called. The program in edit is
 * named by its channel and goes through the installed wait window instead. Off line a valid
 * request still counts as success, so the caller carries on.
 */
#include "editing/arrangement/arrangement_requests.h"

#include <string>

#include "codec/decimal_text.h"
#include "codec/object_kinds.h"
#include "editing/program/commands/wait_transaction.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/dump_requests.h"
#include "model/core/installed_pointer.h"
#include "model/objects/edit_state.h"
#include "model/setup/setup_summary_values.h"

namespace Arrangement {

namespace {

// The last stored id of an object kind the panels ask for.
int lastIdOf(int kind) {
    return kind == kReloadEffectChain ? ObjectKinds::kChainStoreLastId : ObjectKinds::kStoreLastId;
}

platform::Outcome noSuchId(int id) {
    return platform::Outcome::failed("Cannot ask the instrument for ID# " + DecimalText::padded(id, 4) + "!");
}

// Asks for stored object `id` through `ask` when on line; an id outside 1 to the kind's last id
// asks nothing.
template <class Ask>
platform::Outcome askStored(int kind, int id, Ask&& ask) {
    // The range is tested before the line, so a bad id is refused off line too: chain 7000 passes,
    // chain 7001 is refused, and so is program 5121.
    if (id < 1 || id > lastIdOf(kind)) return noSuchId(id);
    if (MIDI_Module::OnLine()) ask(id);
    return {};
}

}  // namespace

platform::Outcome ReloadObj(int kind, int id) {
    if (id == 0) return {};
    platform::Outcome asked;
    switch (kind) {
        case kReloadAlgorithm: asked = askStored(kind, id, DumpReq_Module::ASK_ROM_ALG); break;
        case kReloadEffectChain: asked = askStored(kind, id, DumpReq_Module::ASK_ROM_FXCHAIN); break;
        case kReloadProgram: asked = askStored(kind, id, DumpReq_Module::ASK_ROM_PROGRAM); break;
        default: break;
    }
    // A kind outside the switch leaves the outcome at its default success, so the summary is drawn
    // for it as well, and also off line; a refused id skips the drawing.
    if (asked.ok()) Off_Line_Module::SetV_SetupSum(editState().ZR5SET);
    return asked;
}

platform::Outcome RequestProgram(int id) {
    if (id == 0) return {};
    return askStored(kReloadProgram, id, DumpReq_Module::ASK_ROM_PROGRAM);
}

platform::Outcome RequestSetup(int id) {
    if (id == 0) return {};
    return askStored(ObjectKinds::kKindSetup, id, DumpReq_Module::ASK_ROM_SETUP);
}

void installProgramInEditReader(ProgramInEditReader* reader) { InstalledPointer<ProgramInEditReader>::install(reader); }

platform::Outcome RequestProgramInEdit(int channel) {
    // Channels count from 0 here and from 1 in the message: channel 16 is refused as MIDI channel
    // 17.
    if (channel < 0 || channel >= ObjectKinds::kChannels) {
        return platform::Outcome::failed("There is no MIDI channel " + std::to_string(channel + 1) + "!");
    }
    if (!MIDI_Module::OnLine()) return {};
    if (ProgramInEditReader* reader = InstalledPointer<ProgramInEditReader>::get()) {
        reader->ShowMeModal(WaitTransaction::kLoadToProgramLoader, kProgramInEditRecord, channel);
    }
    return {};
}

}  // namespace Arrangement
