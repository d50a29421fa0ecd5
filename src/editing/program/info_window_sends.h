#pragma once
// What the program info window sends: the info pages, the virtual parameter table and the common
// block of its program object into a channel's edit buffer, the info pages and the table into a
// stored program, and a change of one table entry. Windows reach these sends only through here.

#include <string>

#include "platform/problem.h"

class ZR5ProgClass;

namespace VP_Module {
class VPTClass;
}

namespace InfoWindowSends {

// The three edit-buffer sections of `channel` from `program`, in this order: info pages (op 3), the
// table (op 3), the common section (op 1, not applied locally). Refused, with nothing sent, while
// no instrument answers or for a channel outside 0..15.
[[nodiscard]] platform::Outcome SendToEditBuffer(int channel, const ZR5ProgClass& program);

// The info pages, then the table, of `program` into stored program `id` (the common block is not
// written). Refused, with nothing sent, while no instrument answers or for an id the store does not
// have.
[[nodiscard]] platform::Outcome WriteToStoredProgram(int id, const ZR5ProgClass& program);

// A change of field `field` (1 the value, 2 the MIDI controller) of the entry of entry control
// `control` (200 + entry) of `holder`, the table of `channel`'s program in edit. Nothing goes out
// off line or for a value its field cannot carry.
void SendEntryChange(const VP_Module::VPTClass& holder, int channel, int control, int value, int field);

// Whether an instrument is known to answer.
bool OnLine();

}  // namespace InfoWindowSends
