/*
 * Sends the pieces of a program object to the instrument, either into a channel's edit buffer or
 * into a stored program. Both routes first ask OnLine and give back the same refusal text when
 * nothing answers, and SendEntryChange hands a single table entry on to the virtual parameter
 * sender.
 */
#include "editing/program/info_window_sends.h"

#include "codec/object_kinds.h"
#include "midi/ports/midi_send.h"
#include "midi/transfer/edit_buffer_sends.h"
#include "midi/transfer/object_writes.h"
#include "midi/transfer/virtual_parameter_sends.h"
#include "model/object_store.h"
#include "model/program_in_edit.h"

namespace InfoWindowSends {

namespace {

constexpr int kOpSection = 3;  // info pages and table go with op 3, the common section with op 1
constexpr int kOpCommon = 1;

constexpr const char* kOffLine = "The instrument does not answer: nothing was sent. The changes stay in the editor.";

}  // namespace

bool OnLine() { return MIDI_Module::OnLine(); }

platform::Outcome SendToEditBuffer(int channel, const ZR5ProgClass& program) {
    if (!OnLine()) return platform::Outcome::failed(kOffLine);
    // Channels count from 0 here but from 1 in the message, so channel 16 is refused as "channel
    // 17".
    if (channel < 0 || channel >= ObjectKinds::kChannels) {
        return platform::Outcome::failed("No edit buffer on channel " + std::to_string(channel + 1) + ".");
    }
    Sent_Module::Send_Edit_Prog_Info(channel, program.Pack_Info(), kOpSection, false);
    Sent_Module::Send_Edit_Prog_VPS(channel, program.Pack_VPS(), kOpSection, false);
    return Sent_Module::Send_Edit_ProgCom(channel, program.PackCommon(), kOpCommon, false);
}

platform::Outcome WriteToStoredProgram(int id, const ZR5ProgClass& program) {
    if (!OnLine()) return platform::Outcome::failed(kOffLine);
    // A failure here returns before the table is written. The id is not checked in this function,
    // so a refusal of it arrives through this outcome.
    if (platform::Outcome written = Write_Module::Write_Prog_Info(id, program.Pack_Info(), false); !written) {
        return written;
    }
    return Write_Module::Write_Prog_VPS(id, program.Pack_VPS(), false);
}

void SendEntryChange(const VP_Module::VPTClass& holder, int channel, int control, int value, int field) {
    VP_Module::Send_NRPN_VPT(holder, channel, control, value, field);
}

}  // namespace InfoWindowSends
