#pragma once
// Sending the setup in edit (editState().ZR5SET) to the instrument: the whole setup through the
// send spool, section by section, or one section into the edit buffer at once.
//
// A setup section frame: F0 07 model device 11 bank number mode section zone status payload, with
// mode 32 for a stored id and 0 for the edit buffer (id 0), section 0 base, 1 effects, 2 zone, and
// the packed section ending in F7. Name bytes travel as printable ASCII ("?" for any other).

#include "codec/sysex_frame.h"
#include "platform/dialogs/problem.h"

namespace SetupInEditSends {
using DumpFrame::kStatusEdit;
using DumpFrame::kStatusStored;

// Queues the setup's messages on the current spool without starting it: each zone 0..NoOfZones-1
// (status 3, an empty zone skipped when it goes to the edit buffer), the effects (status 1 to the
// edit buffer, only when not empty; status 3 to a stored id), then the base (status 1). A stored
// id outside the store, a setup without a base, or, for a stored id, without its effects or any of
// its zones, is refused with the problem and nothing is queued: the instrument never stores an
// incomplete setup.
[[nodiscard]] platform::Outcome Spool(int id);
// Spool(id) on a new spool (fresh) or the current one, then starts it with the small progress
// window. Refused, with nothing queued, while another transfer runs and fresh is asked for. Off line
// a send to the edit buffer sends nothing (SectionSpooling::Send).
[[nodiscard]] platform::Outcome Send(int id, bool fresh);
// The base (with the current zone count) into the edit buffer at once, then Display_Base. Nothing
// is sent before a base block has arrived, nor while off line (the display still follows).
void Send_Edit_SetupBase();
// Zone z into the edit buffer at once with the given status byte, then Display_Zone(z). Nothing is
// sent for a zone outside 0..15 or an empty one, nor while off line (the display still follows).
void Send_Edit_SetupZone(int zone, int status);

}  // namespace SetupInEditSends
