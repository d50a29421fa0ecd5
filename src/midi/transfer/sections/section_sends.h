#pragma once
// Section sends of the stored objects: a stored program (ObjProgramClass) travels as its section
// messages, whole through the send spool (Spool_PRG, Send_EDIT) or one section at once, and a
// stored setup (ObjSetupClass) sends its effects section at once. The object comes first.
//
// Spool_PRG queues, for stored id `id` or (id 0) the edit buffer of `channel`, in this order
// (program_section_queue.h; table caption " Virtual Param Table "):
//   a standard program: the zeroed organ block, each layer 0 .. FUN_Layer_Count() - 1, and a
//   zeroed layer at the layer count when below 32;
//   an organ-mode program: layer 0, a zeroed layer 1, the organ-mode block;
//   then the info pages, the virtual parameter table and the common section, always last.
// What goes to an edit buffer is taken by the channel's program in edit once the instrument has
// acknowledged it; off line nothing is sent and it is taken at once (section_spooling.h).
//
// Off line (MIDI_Module::OnLine() false) the single-section operations change what they change
// locally (this program, the object store, the channel's program in edit) and send nothing.
// A write to a stored id below 1 is refused with "Cannot save object with ID# 0!" (above the
// store's last id, with that id), before anything changes. Each answers its refusal, for the caller
// to tell once.

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

class ObjProgramClass;
class ObjSetupClass;

namespace SectionSends {

// Queues the program on the current spool without starting it. Refused, nothing queued: a stored
// id outside 1..5120, a channel outside 0..15, or a program that does not hold every block up to
// its pad block, or more than 32 layers.
[[nodiscard]] platform::Outcome Spool_PRG(const ObjProgramClass& program, int id, int channel);
// Spool_PRG(0, channel) on a new spool, which then starts with the small progress window; refused
// with Write_Module::kSpoolBusyText while another transfer runs, so that it is never cut off.
[[nodiscard]] platform::Outcome Send_EDIT(const ObjProgramClass& program, int channel);

// The common section to stored id `id` at once (op 1). The store is unchanged. `flag` has no effect.
[[nodiscard]] platform::Outcome Write_ProgCom(const ObjProgramClass& program, int id, bool flag);
// The organ-mode section to stored id `id` at once (op 3); the store's program at the id takes the
// same block. Nothing for a program without data. `flag` has no effect.
[[nodiscard]] platform::Outcome Write_QH7(const ObjProgramClass& program, int id, bool flag);
// `block` (info pages in transmission form) becomes this program's info pages, the store's program
// at the id takes them, and the block goes to stored id `id` (op 3). Info pages that do not hold
// what they count are refused: nothing changes and nothing is sent.
[[nodiscard]] platform::Outcome Write_Prog_Info(ObjProgramClass& program, int id, const platform::ByteBuffer& block);
// The common section into the edit buffer of `channel` with the caller's op; the channel's program
// in edit takes it (and, with echo, shows it as if the instrument had sent it). Nothing for a
// program without data or a channel outside 0..15.
[[nodiscard]] platform::Outcome Send_Edit_ProgCom(const ObjProgramClass& program, int channel, int op, bool echo);
// `block` becomes this program's info pages, then goes into the edit buffer of `channel` with the
// caller's op (the channel's program in edit takes it). Refused as Write_Prog_Info refuses.
[[nodiscard]] platform::Outcome Send_Edit_Prog_Info(ObjProgramClass& program, int channel, int op,
                                                    const platform::ByteBuffer& block);

// The setup's effects section to stored id `id` at once (op 3). Nothing for a setup without data;
// the store is unchanged.
[[nodiscard]] platform::Outcome Write_SetupFX(const ObjSetupClass& setup, int id);

}  // namespace SectionSends
