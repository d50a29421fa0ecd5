#pragma once
// Sending a whole program in edit (a ZR5ProgClass: a channel's, or one read from a copy or a file)
// to the instrument: into the edit buffer of a MIDI channel (id 0) or under a stored program id, as
// section messages on the send spool (program_section_queue.h), in this order:
//   info pages (when DAT_I holds bytes), the virtual parameter table (always to an edit buffer; to
//   a stored id when DAT_VPS holds bytes; captions " Virrual Par Table " and
//   " Virtual Parameter Table  "), then
//   a standard program: the zeroed organ block, layers 0 to ProgramLayerNo - 1, and a zeroed layer
//   ProgramLayerNo when below 32;
//   an organ-mode program: layer 0 alone, a zeroed layer 1, the organ-mode block;
//   and the common section, always last.
// The messages are built when queued; later edits of the program do not change them. The channel's
// program in edit takes the common, layer and organ sections sent to its edit buffer (the zeroed
// ones too) when the instrument acknowledges each (send_spool.h), so a transfer that fails leaves it
// as it was; off line nothing is sent and it takes them at once.
//
// A send is refused, with the reason and nothing queued: a stored id outside 1..5120, a channel
// outside 0..15, more than 32 layers, or a program that lacks its common block, one of the layers it
// counts or, in organ mode, its organ-mode block (the instrument never gets a short section).

#include "platform/dialogs/problem.h"

class ZR5ProgClass;

namespace ProgramInEditSends {

// Queues the program's messages for stored id `id`, or (id 0) the edit buffer of `channel`, on the
// current spool without starting it. Note the order: the id comes first.
[[nodiscard]] platform::Outcome Spool(ZR5ProgClass& program, int id, int channel);
// Spool(id, channel) on a new spool (fresh) or the current one, which then starts with the small
// progress window (SectionSpooling::Send: a new spool is refused while a transfer runs).
[[nodiscard]] platform::Outcome Send(ZR5ProgClass& program, int channel, int id, bool fresh);

}  // namespace ProgramInEditSends
