#pragma once
// What the program info window sends: the info pages, the virtual parameter table and the common
// block of its program object, into a channel's edit buffer or into a stored program, and a change
// of one table entry. Windows reach these sends only through here.

#include <string>

#include "platform/dialogs/problem.h"

class ZR5ProgClass;

namespace VP_Module {
class VPTClass;
}

namespace InfoWindowSends {

// The three edit-buffer sections of `channel` from `program`, in this order: info pages (op 3), the
// table (op 3), the common section (op 1), which the program in edit takes first as the store takes
// a block (ProgramDisplay::TakeCommonSection; the receive routine's echo is not run). All three are
// checked before the first goes out: refused, with nothing sent or taken, while no instrument
// answers, for a channel outside 0..15, and when one of the sections cannot be sent whole (a common
// block shorter than the instrument's, a damaged info-page or table block).
[[nodiscard]] platform::Outcome SendToEditBuffer(int channel, const ZR5ProgClass& program);

// The same three sections, in the same order, into stored program `id` (type 2, flag 32). Refused
// as a whole, with nothing sent, for the same reasons and for an id the store does not have.
[[nodiscard]] platform::Outcome WriteToStoredProgram(int id, const ZR5ProgClass& program);

// A change of field `field` (1 the value, 2 the MIDI controller) of the entry of entry control
// `control` (200 + entry) of `holder`, the table of `channel`'s program in edit. Nothing goes out
// off line or for a value its field cannot carry.
void SendEntryChange(const VP_Module::VPTClass& holder, int channel, int control, int value, int field);

// Whether an instrument is known to answer.
bool OnLine();

}  // namespace InfoWindowSends
