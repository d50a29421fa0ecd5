/*
 * Sends stored programs and setups as section messages, and applies some of the same changes to
 * the editor's own copies. Whole programs go through spoolOn, which checks the target and the
 * completeness of the data before the first message is queued. The single-section operations check
 * first, then send at once when on line; some also update the object store or, off line, the
 * channel's program in edit, using the keys held by ProgramSectionSends. An operation that finds
 * nothing to send answers success, so a good outcome does not prove that a message left.
 */
#include "midi/transfer/sections/section_sends.h"

#include <string>

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "midi/ports/midi_send.h"
#include "midi/protocol/exchange/protocol_state.h"
#include "midi/protocol/exchange/receive_dispatcher.h"
#include "midi/protocol/requests/dump_send.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transfer/sections/program_section_queue.h"
#include "midi/transfer/sections/section_spooling.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "midi/transfer/spool/send_spool.h"
#include "model/objects/edit_state.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/objects/store/stored_program.h"
#include "model/setup/stored_setup.h"

// Holds the key to the program in edit's blocks (model/core/value_write_keys.h).
class value_writers::ProgramSectionSends {
public:
    static value_write_keys::ProgramBlocks key() { return {}; }
    static value_write_keys::StoredObjects storedKey() { return {}; }
};

namespace SectionSends {

namespace {

using platform::ByteBuffer;
using ProgramSectionQueue::Queue;

using ObjectKinds::kEditBuffer;
using ObjectKinds::kLayers;
constexpr int kSectionSetupEffects = 1;
const ProgramSectionQueue::TableCaption kTableCaption{" Virtual Param Table ", " Virtual Param Table "};

// The upper limit comes from the row of the object's kind, so programs and setups share this check
// with different last ids.
platform::Outcome storedIdAccepted(int id, ObjectKinds::Kind kind) {
    return WriteChecks::IdAccepted(id, ObjectKinds::row(kind).storeLastId);
}

bool validChannel(int channel) { return channel >= 0 && channel <= 15; }

// Answers null when there is no store, the store has nothing at the id, or the program there has
// no data. Callers take null as no local copy to update, not as a refusal.
ObjProgramClass* storedProgram(int id) {
    ZR5Class* store = editState().ZR5OBJ;
    // The id is looked up before write() is called, so write access is only asked for an id the
    // store contains.
    if (store == nullptr || !store->Program.contains(id)) return nullptr;
    ObjProgramClass& program = store->Program.write(value_writers::ProgramSectionSends::storedKey(), id);
    return program.OK() ? &program : nullptr;
}

// The channel is tested before it is used as an index; null therefore means either a channel
// outside the range or no program in edit there, and callers answer both with a quiet success.
ZR5ProgClass* editProgram(int channel) {
    return validChannel(channel) ? editState().ZR5EDIT[static_cast<std::size_t>(channel)].get() : nullptr;
}

// The status is fixed to the stored one and the layer to 0, so this serves neither the common
// section, which travels with op 1, nor layers above the first.
void writeStored(int id, int type, int section, const ByteBuffer& payload) {
    Model_Module::Dump_Send(id, type, DumpFrame::kModeStored, section, 0, payload, DumpFrame::kStatusStored);
}

platform::Outcome damagedInfo() {
    return platform::Outcome::failed("The info pages do not hold the entries they count; nothing was changed or sent.");
}

// The program holds every block up to its pad block, with at most 32 layers.
bool whole(const ObjProgramClass& program) {
    // OK() is tested first, so the layer count and the block offsets are read only from a program
    // that has data.
    return program.OK() && program.FUN_Layer_Count() <= kLayers && program.DATA.size() >= program.OF_PAD() + program.Len_PAD();
}

// Expects a program that whole() has accepted. The info pages, table and common section are left
// to spoolOn.
void queueLayers(const ObjProgramClass& program, Queue& queue) {
    if (program.QH7on()) {
        if (const ByteBuffer layer = program.EXPORT_Layer(0); !layer.empty()) {
            queue.Layer(0, layer);
            // The zeroed layer follows directly after the single layer in use, just as the
            // standard branch ends its layers.
            queue.ZeroedLayer(1);
        }
        if (const ByteBuffer organ = program.EXPORT_QH7(); !organ.empty()) queue.Organ(organ);
        return;
    }
    queue.ZeroedOrgan();
    int i = 0;
    for (; i < program.FUN_Layer_Count(); ++i) {
        if (const ByteBuffer layer = program.EXPORT_Layer(i); !layer.empty()) queue.Layer(i, layer);
    }
    // After the loop i equals the layer count. With 3 layers, layers 0 to 2 are followed by a
    // zeroed layer 3; with 32, i is 32 and no zeroed layer is queued, because 31 is the highest
    // layer number.
    if (i < kLayers) queue.ZeroedLayer(i);
}

// Every refusal is answered before the Queue is made, so a refused program leaves the spool as it
// was.
platform::Outcome spoolOn(SpoolClass& spool, const ObjProgramClass& program, int id, int channel) {
    if (id != kEditBuffer) {
        if (platform::Outcome accepted = storedIdAccepted(id, ObjectKinds::Kind::Program); !accepted) return accepted;
    } else if (!validChannel(channel)) {
        // Channels are counted from 0 in the code and from 1 in the text: channel 16 is reported
        // as MIDI channel 17.
        return platform::Outcome::failed("There is no MIDI channel " + std::to_string(channel + 1) + ".");
    }
    if (!whole(program)) {
        return platform::Outcome::failed("Program \"" + program.Name() + "\" was not sent: its data are incomplete.");
    }
    Queue queue(spool, id, channel, program.Name(), kTableCaption);
    queueLayers(program, queue);
    if (const ByteBuffer info = program.PACK_Info_Data(); !info.empty()) queue.Info(info);
    if (const ByteBuffer table = program.PACK_VirTable_Data(); !table.empty()) queue.Table(table);
    queue.Common(program.EXPORT_Common());
    return {};
}

}  // namespace

platform::Outcome Spool_PRG(const ObjProgramClass& program, int id, int channel) {
    return spoolOn(Write_Module::CurrentSpool(), program, id, channel);
}

platform::Outcome Send_EDIT(const ObjProgramClass& program, int channel) {
    // The program is captured by reference, which holds because Send runs the function before it
    // returns and does not keep it.
    return SectionSpooling::Send(kEditBuffer, true,
                                 [&program, channel](SpoolClass& spool) { return spoolOn(spool, program, kEditBuffer, channel); });
}

platform::Outcome Write_ProgCom(const ObjProgramClass& program, int id, bool flag) {
    if (platform::Outcome accepted = storedIdAccepted(id, ObjectKinds::Kind::Program); !accepted) return accepted;
    return Write_Module::Write_ProgCom(id, program.EXPORT_Common(), flag);
}

platform::Outcome Write_QH7(const ObjProgramClass& program, int id, bool /*flag*/) {
    if (platform::Outcome accepted = storedIdAccepted(id, ObjectKinds::Kind::Program); !accepted) return accepted;
    const ByteBuffer organ = program.EXPORT_QH7();
    // A program without an organ block ends here with success, and neither the instrument nor the
    // store is touched.
    if (!SectionSpooling::IsSection(organ)) return {};
    if (MIDI_Module::OnLine()) writeStored(id, DumpFrame::kDomainProgram, DumpFrame::kSegmentOrgan, organ);
    // Runs off line as well, so the store's program changes even when nothing was sent.
    if (ObjProgramClass* stored = storedProgram(id)) (void)stored->IMPORT_QH7(organ);
    return {};
}

platform::Outcome Write_Prog_Info(ObjProgramClass& program, int id, const ByteBuffer& block) {
    if (platform::Outcome accepted = storedIdAccepted(id, ObjectKinds::Kind::Program); !accepted) return accepted;
    // The form of the block is tested before IMPORT_Info sees it, and the import comes before the
    // store and the instrument, so a refusal leaves both untouched.
    if (!SectionSpooling::IsSection(block) || !program.IMPORT_Info(block)) return damagedInfo();
    // The store takes the pages as this program now holds them after the import, while the
    // instrument gets the block as it was passed in.
    if (ObjProgramClass* stored = storedProgram(id)) (void)stored->SET_Info(program.GET_Info());
    if (MIDI_Module::OnLine()) writeStored(id, DumpFrame::kDomainProgram, DumpFrame::kSegmentInfo, block);
    return {};
}

platform::Outcome Send_Edit_ProgCom(const ObjProgramClass& program, int channel, int op, bool echo) {
    ZR5ProgClass* edit = editProgram(channel);
    if (!program.OK() || edit == nullptr) return {};
    const ByteBuffer common = WriteChecks::WithSendableName(program.EXPORT_Common(), ObjectKinds::kNameLength);
    // One of three routes takes the section: on line it is sent, with echo passed along; off line
    // with echo and a FIFO it goes through the receiving path as if it had arrived; otherwise it
    // is unpacked straight into the program in edit.
    if (MIDI_Module::OnLine()) return Sent_Module::Send_Edit_ProgCom(channel, common, op, echo);
    if (echo && protocolState().FIFO) return protocolState().FIFO->Receive_Edit_Prog_Comm(channel, common);
    return edit->Unpack_Common(value_writers::ProgramSectionSends::key(), common);
}

platform::Outcome Send_Edit_Prog_Info(ObjProgramClass& program, int channel, int op, const ByteBuffer& block) {
    ZR5ProgClass* edit = editProgram(channel);
    if (edit == nullptr) return {};
    // The import happens before the on line test, so the given program has the new pages on either
    // route.
    if (!SectionSpooling::IsSection(block) || !program.IMPORT_Info(block)) return damagedInfo();
    if (MIDI_Module::OnLine()) {
        Sent_Module::Send_Edit_Prog_Info(channel, block, op, false);
        return {};
    }
    // Reached only off line; the answer of the unpacking is passed on to the caller.
    return edit->Unpack_Info(value_writers::ProgramSectionSends::key(), block);
}

platform::Outcome Write_SetupFX(const ObjSetupClass& setup, int id) {
    // This test comes before the id check, so a setup without data answers success even for an id
    // that would be refused.
    if (!setup.OK()) return {};
    if (platform::Outcome accepted = storedIdAccepted(id, ObjectKinds::Kind::Setup); !accepted) return accepted;
    const ByteBuffer effects = setup.EXPORT_FXData();
    if (!SectionSpooling::IsSection(effects)) return {};
    if (MIDI_Module::OnLine()) writeStored(id, DumpFrame::kDomainSetup, kSectionSetupEffects, effects);
    return {};
}

}  // namespace SectionSends
