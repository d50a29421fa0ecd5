#pragma once
// A change to an entry of a channel's virtual parameter table, sent at once as one parameter change
// of the program in edit: object 1 (program common), the entry's subsystem as sub-object, address
// 9, the entry number and the field, with the value + 8192 in two 7-bit halves.

#include "params/tables/info_page_holders.h"

namespace VP_Module {

// The entry controls are the program-common controls 200 + entry.
inline constexpr int kFirstEntryControl = 200;

// What a change carries: the entry's value, or its MIDI controller number.
enum EntryField { kEntryValue = 1, kEntryController = 2 };

// Sends `value` for field `field` of the entry of entry control `control` (200 + entry) in
// `holder`, the table of `channel`'s program in edit; the subsystem is the entry's at the moment of
// sending. An entry outside the holder's table sends nothing; so does everything the sender refuses
// (off line, a channel or address part out of range). The holder is not changed.
void Send_NRPN_VPT(const VPTClass& holder, int channel, int control, int value, int field);

}  // namespace VP_Module
