/*
 * Packs the info pages, the table and the common block of a program object, checks them together
 * and then sends them to a channel's edit buffer or to a stored program. Both routes share
 * sectionsOf and sendable, so a refusal from sendable comes before the first send. The edit-buffer
 * route also has ProgramDisplay take the common section before it sends. SendEntryChange stands
 * apart and passes a single table change straight on.
 */
#include "editing/program/commands/info_window_sends.h"

#include "codec/object_kinds.h"
#include "codec/sysex_frame.h"
#include "editing/program/display/program_display.h"
#include "midi/ports/midi_send.h"
#include "midi/ports/midi_status.h"
#include "midi/transfer/objects/object_writes.h"
#include "midi/transfer/objects/write_checks.h"
#include "midi/transfer/sections/virtual_parameter_sends.h"
#include "midi/transfer/spool/edit_buffer_sends.h"
#include "model/objects/programs_in_edit/program_in_edit.h"
#include "model/objects/store/object_store.h"
#include "model/parameters/program_sections.h"

namespace InfoWindowSends {

namespace {

constexpr const char* kChangesStay = "The changes stay in the editor.";
constexpr const char* kNothingSent = " Nothing was sent; the instrument is unchanged.";

// The three sections as they go out, packed once for the check and the sends alike.
struct Sections {
    platform::ByteBuffer info;
    platform::ByteBuffer table;
    platform::ByteBuffer common;
};

Sections sectionsOf(const ZR5ProgClass& program) {
    return {program.Pack_Info(), program.Pack_VPS(), program.PackCommon()};
}

// Whether every section can go out whole; the first one that cannot says why, and that nothing went.
platform::Outcome sendable(const ZR5ProgClass& program, const Sections& sections) {
    // Tested first, so off line the answer is the off-line text even when a section is damaged as
    // well.
    if (!MIDI_Module::OnLine()) return platform::Outcome::failed(MIDI_OSX_Module::offLineText(kChangesStay));
    // The length is that of the object's own block, DAT_C, not of the packed section; a longer
    // block passes.
    if (program.DAT_C.size() < ProgramSections::kCommonBlockLength) {
        return platform::Outcome::failed("The program's common block holds " + std::to_string(program.DAT_C.size()) +
                                         " bytes instead of " + std::to_string(ProgramSections::kCommonBlockLength) +
                                         ": the program cannot be sent." + kNothingSent);
    }
    for (const platform::Outcome& checked :
         {ZR5ProgClass::CheckInfoSection(sections.info), ZR5ProgClass::CheckVPSSection(sections.table)}) {
        if (!checked.ok()) return platform::Outcome::failed(checked.text() + "." + kNothingSent);
    }
    return {};
}

}  // namespace

bool OnLine() { return MIDI_Module::OnLine(); }

platform::Outcome SendToEditBuffer(int channel, const ZR5ProgClass& program) {
    // Keeps a bad channel from reaching TakeCommonSection and the sends. The message counts
    // channels from 1, so channel 16 is refused as "channel 17".
    if (channel < 0 || channel >= ObjectKinds::kChannels) {
        return platform::Outcome::failed("No edit buffer on channel " + std::to_string(channel + 1) + ".");
    }
    const Sections sections = sectionsOf(program);
    if (platform::Outcome checked = sendable(program, sections); !checked) return checked;
    // The program in edit takes the common section through the store first, so that every copy of
    // its values and the windows follow; a section it refuses is not sent either.
    if (platform::Outcome taken = ProgramDisplay::TakeCommonSection(channel, sections.common); !taken) return taken;
    Sent_Module::Send_Edit_Prog_Info(channel, sections.info, DumpFrame::kStatusStored, false);
    Sent_Module::Send_Edit_Prog_VPS(channel, sections.table, DumpFrame::kStatusStored, false);
    return Sent_Module::Send_Edit_ProgCom(channel, sections.common, DumpFrame::kStatusEdit, false);
}

platform::Outcome WriteToStoredProgram(int id, const ZR5ProgClass& program) {
    // The id is tested before anything is packed, so a refused id is the reason given even while
    // off line.
    if (platform::Outcome accepted = WriteChecks::IdAccepted(id, ZR5Class::kLastId); !accepted) return accepted;
    const Sections sections = sectionsOf(program);
    if (platform::Outcome checked = sendable(program, sections); !checked) return checked;
    // Once begun, the sequence is not cut short: the table and common writes run whatever the info
    // write answered, and the outcomes are gathered in `written`.
    platform::Outcome written = Write_Module::Write_Prog_Info(id, sections.info, false);
    written += Write_Module::Write_Prog_VPS(id, sections.table, false);
    written += Write_Module::Write_ProgCom(id, sections.common, false);
    return written;
}

void SendEntryChange(const VP_Module::VPTClass& holder, int channel, int control, int value, int field) {
    VP_Module::Send_NRPN_VPT(holder, channel, control, value, field);
}

}  // namespace InfoWindowSends
