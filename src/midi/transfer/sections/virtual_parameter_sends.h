#pragma once
// A change to an entry of a channel's virtual parameter table, sent at once as one parameter change
// of the program in edit: object 1 (program common), the entry's subsystem as sub-object, address
// 9, the entry number and the field, with the value + 8192 in two 7-bit halves. And the plain
// controller message of an entry's value on the entry's own MIDI controller.

#include <optional>

#include "model/parameters/program_common_description.h"
#include "params/tables/value_tables/program/info_page_holders.h"

namespace VP_Module {

// The entry controls are the program-common controls 200 + entry.
using program_common_parameters::kFirstEntryControl;

// What a change carries: the entry's value, or its MIDI controller number.
enum EntryField { kEntryValue = 1, kEntryController = 2 };

// The values a field takes: an entry's value -1 (no value) to 127, a controller number 0 to 127.
inline constexpr int kNoEntryValue = -1;
inline constexpr int kHighestDataValue = 127;

// Sends `value` for field `field` of the entry of entry control `control` (200 + entry) in
// `holder`, the table of `channel`'s program in edit; the subsystem is the entry's at the moment of
// sending. An entry outside the holder's table sends nothing, and so do a field other than the two
// above, a value outside its field's range and everything the sender refuses (off line, a channel
// or address part out of range). The holder is not changed.
void Send_NRPN_VPT(const VPTClass& holder, int channel, int control, int value, int field);

// Sends `value` as one controller message on `channel` with the entry's controller number
// `controller` (nothing for an entry outside the table), only when `flag` is 1, the controller is
// 1..127, the value 0..127, the channel 0..15 and the program on line.
void Send_VP_CC(int channel, std::optional<int> controller, int value, int flag);

// The same for the entry of entry control `control` (200 + entry) in `holder`.
void Send_VP_CC(const VPTClass& holder, int channel, int control, int value, int flag);

// The MIDI controller number of entry `entry`, or nothing for an entry outside the decoded table.
std::optional<int> vp_midi_cc(const VPTClass& holder, int entry);

}  // namespace VP_Module
