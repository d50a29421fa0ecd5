#pragma once
// The values of the virtual-parameter entries (domain 799) in the parameter store. A key is
// (domain, channel 0..15, layer 0, entry control 200 + entry), made by parameter_keys::entryKey. Its
// place is entry `entry` of the channel's own table holder (parameterState().INFOVP[channel],
// vp_Value), present only while the holder's decoded table has that entry and the entry has a
// control (entries 0..100); the range is the entry row's (New_ProgramModule::entryRow(), -1 for no
// value up to 127). An entry without a value reads as -1, and -1 is written as 255, the table's byte
// for none. A value written also goes into the entry's value byte of the program in edit's table
// block (DAT_VPS) where the block holds the entry, since the instrument's edit buffer takes the
// edit and a save or copy of the program in edit writes that block. The hub announces a value as a
// Subject::VirtualParameterEntry change (channel, parameter = the entry control); the domain's one
// listener is the sender, EntryValueChanged.
//
// The program in edit's table block (and its info pages) is written here alone: by an entry's
// write, and as a whole by TakeCollectedBlocks.

#include "model/core/value_write_keys.h"
#include "platform/data/byte_buffer.h"

namespace VP_Module {

// Binds the entries' values to the run's store with their sender; the composition root binds them
// once, at the run's start.
void BindEntryValues();

// The program in edit on `channel` (0..15) takes the info pages and the table a holder collected
// (the info window's step before a send or a write): its DAT_I and DAT_VPS are replaced whole, and
// the store announces each entry the channel's holder holds; nothing is sent. Nothing for a channel
// outside 0..15 or without a program in edit. With the key of the program's blocks
// (model/core/value_write_keys.h), which the info window holds.
void TakeCollectedBlocks(value_write_keys::ProgramBlocks, int channel, const platform::ByteBuffer& info,
                         const platform::ByteBuffer& table);

}  // namespace VP_Module
