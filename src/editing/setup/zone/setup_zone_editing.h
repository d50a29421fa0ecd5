#pragma once
// Inserting and removing zones of the setup in edit (editState().ZR5SET). The instrument's edit
// buffer is kept in step at once: every changed zone is sent, then the base with the new count;
// then the editor moves to a zone that exists. Off line the setup in edit changes the same way and
// nothing is sent or asked for. A zone that becomes current is notified as
// Change{Subject::CurrentZone, kAny, kAny, kAny, zone}: the setup editor's zone selector follows it.

#include "platform/data/byte_buffer.h"
#include "platform/dialogs/problem.h"

namespace SetupZoneEditing {

// Makes the zone current (editState().CUR_Zone) and notifies it.
void MakeZoneCurrent(int zone);

// Makes the zone current (MakeZoneCurrent) and asks the instrument for that zone of the edit buffer.
void Edit_Zone(int zone);

// Appends the block as the new last zone with the MIDI channel editState().MSC_channel, sends it
// (status 1) and the base, and makes it current. "Cannot insert more zones!" with 16 zones, or the
// problem of a block that is not a complete zone: nothing changes and nothing is sent.
[[nodiscard]] platform::Outcome Insert_Zone(const platform::ByteBuffer& block);

// Removes zone z: each moved zone is sent (status 3), then the base; the current zone stays when it
// still exists (and is asked for again, since its contents may have moved), else the new last zone
// becomes current; then the deletion is announced (Subject::SetupZoneDeleted, layer = z), which
// the spoken list interface's setup list hears. "Zone n does not exist!" or "Zone n cannot be
// removed!": nothing changes and nothing is sent.
[[nodiscard]] platform::Outcome Delete_Zone(int zone);

}  // namespace SetupZoneEditing
