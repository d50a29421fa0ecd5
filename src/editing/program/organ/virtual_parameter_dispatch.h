#pragma once
// The page of the virtual-parameter entries (domain 799): an edit of an entry control (program-common
// control 200 + entry) is the parameter store's set of the entry's key (parameter_keys::entryKey,
// virtual_parameter_entries_in_store.h): the value is kept in the edited channel's table and goes
// to the instrument at once as a change of the entry's value (EntryValueChanged, the domain's
// sender). The control reads its value and range from the store.

namespace VP_Module {

// Whether an edit of entry control `control` (200 + entry) on `channel` has a table entry to go out
// through: false for a channel outside 0..15, one without a table holder, or an entry outside the
// table the holder decoded (a table not yet received has none).
bool HasEntry(int channel, int control);

// Sends an edit of entry control `control` = `value` on `channel`, unless GONOT is set or the edit
// has no entry to go out through (HasEntry): the sender of the entries' values in the store.
void EntryValueChanged(int channel, int control, int value);

// Attaches the page to the change hub at domain 799, so that the entry controls reach it; Remove
// undoes it (for tests).
void InstallVirtualParameterDispatch();
void RemoveVirtualParameterDispatch();

}  // namespace VP_Module
